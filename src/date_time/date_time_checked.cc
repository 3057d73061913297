// Copyright (C) 2026 The octave-boost developers
//
// This file is part of the boost package for Octave.
//
// This program is free software: you can redistribute it and/or modify it
// under the terms of the GNU General Public License as published by the
// Free Software Foundation, either version 3 of the License, or (at your
// option) any later version.
//
// This program is distributed in the hope that it will be useful, but
// WITHOUT ANY WARRANTY; without even the implied warranty of
// MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
// General Public License for more details.
//
// You should have received a copy of the GNU General Public License along
// with this program.  If not, see <https://www.gnu.org/licenses/>.


#include "date_time_checked.h"

#include <cmath>
#include <limits>

namespace gr = boost::gregorian;
namespace pt = boost::posix_time;

namespace boost_oct
{
  namespace dates
  {
    namespace
    {
      // Boost keeps the special points in time at the ends of the 64-bit
      // tick count: -infinity at its minimum, not-a-date-time and
      // +infinity at its two largest values.
      const std::int64_t min_ordinary_ticks
        = std::numeric_limits<std::int64_t>::min () + 1;
      const std::int64_t max_ordinary_ticks
        = std::numeric_limits<std::int64_t>::max () - 2;

      const char out_of_range[] = "point in time out of range";
      const char invalid_date[] = "invalid date";
    }

    gr::date
    date_of_tm (double tm_year, double tm_mon, double tm_mday)
    {
      const gr::greg_year y = calendar_year (std::trunc (tm_year) + 1900);
      const gr::greg_month m = calendar_month (std::trunc (tm_mon) + 1);
      const gr::greg_day d = calendar_day (tm_mday);
      return gr::date (y, m, d);
    }

    outcome<gr::date>
    date_of_day_number (double x)
    {
      const double n = std::trunc (x);
      // Boost's own day number of the not-a-date-time date.
      if (n == 4294967294.0)
        return outcome<gr::date>::failure (invalid_date);
      if (! (n >= first_day_number && n <= last_day_number))
        throw gr::bad_year ();
      return gr::date (gr::gregorian_calendar::from_day_number
                         (static_cast<std::uint32_t> (n)));
    }

    outcome<std::int64_t>
    time_of_day_ticks (double hours, double minutes, double seconds)
    {
      const double h = std::trunc (hours);
      const double m = std::trunc (minutes);
      const double s = std::trunc (seconds);
      const bool negative = h < 0 || m < 0 || s < 0;

      // Whole seconds: the sum is exact as long as it stays below 2^53,
      // far above the bound, and the bound keeps the ticks within 64 bits.
      const double total = std::fabs (h) * 3600 + std::fabs (m) * 60
                           + std::fabs (s);
      if (! (total <= 9223372036854.0))
        return outcome<std::int64_t>::failure (out_of_range);
      const std::int64_t t = static_cast<std::int64_t> (total) * 1000000;
      return negative ? -t : t;
    }

    outcome<pt::ptime>
    ptime_after (const gr::date& day, std::int64_t offset)
    {
      std::int64_t start, ticks;
      if (__builtin_mul_overflow (std::int64_t (day.day_number ()),
                                  ticks_per_day, &start)
          || __builtin_add_overflow (start, offset, &ticks)
          || ticks < min_ordinary_ticks || ticks > max_ordinary_ticks)
        return outcome<pt::ptime>::failure (out_of_range);
      return pt::ptime (pt::ptime::time_rep_type (ticks));
    }

    outcome<pt::ptime>
    ptime_from_seconds (double seconds)
    {
      // Seconds whose ticks fit in 64 bits; the points themselves are
      // tested against the calendar's years when the record is built.
      const double s = std::trunc (seconds);
      if (! (std::fabs (s) <= 9223372036854.0))
        return outcome<pt::ptime>::failure (out_of_range);
      static const gr::date epoch (1970, 1, 1);
      return ptime_after (epoch, static_cast<std::int64_t> (s) * 1000000);
    }
  }
}
