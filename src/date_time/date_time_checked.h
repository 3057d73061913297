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


// Checked calendar operations.  Years, months and days are tested as the
// numbers they are, before Boost would reduce them to the 16 bits it keeps
// them in: a value outside the calendar throws Boost's own exception
// (bad_year, bad_month, bad_day_of_month, with Boost's message), exactly
// as Boost's constructors do for the values they see.  Tick counts of
// points in time are checked so that they never wrap or become a special
// value: such an operation fails instead (boost_oct::outcome).

#ifndef BOCT_DATE_TIME_CHECKED_H
#define BOCT_DATE_TIME_CHECKED_H

#include "../frame/elementwise.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cmath>
#include <cstdint>

namespace boost_oct
{
  namespace dates
  {
    // Microsecond ticks of a day.
    const std::int64_t ticks_per_day = std::int64_t (86400) * 1000000;

    // Day numbers of 1400-01-01 and 9999-12-31, the calendar's first and
    // last days.
    const std::int64_t first_day_number = 2232400;
    const std::int64_t last_day_number = 5373484;

    // Boost's year, month and day of month from X truncated toward zero.
    // A value outside 1400..9999, 1..12 or 1..31 throws Boost's bad_year,
    // bad_month or bad_day_of_month.  The tests compare the truncated
    // number itself with the range, so that 67536 is no year 2000 and
    // 65538 no February.  (Inline: the calendar functions run them for
    // every element.)
    inline boost::gregorian::greg_year
    calendar_year (double x)
    {
      const double y = std::trunc (x);
      if (! (y >= 1400 && y <= 9999))
        throw boost::gregorian::bad_year ();
      return boost::gregorian::greg_year (static_cast<unsigned short> (y));
    }

    inline boost::gregorian::greg_month
    calendar_month (double x)
    {
      const double m = std::trunc (x);
      if (! (m >= 1 && m <= 12))
        throw boost::gregorian::bad_month ();
      return boost::gregorian::greg_month (static_cast<unsigned short> (m));
    }

    inline boost::gregorian::greg_day
    calendar_day (double x)
    {
      const double d = std::trunc (x);
      if (! (d >= 1 && d <= 31))
        throw boost::gregorian::bad_day_of_month ();
      return boost::gregorian::greg_day (static_cast<unsigned short> (d));
    }

    // The date of a C broken-down time: year TM_YEAR + 1900, month TM_MON
    // + 1, day TM_MDAY, each truncated toward zero.  Tests the year, the
    // month, the day's range and then the day against the month's length,
    // and throws Boost's exception for the first that fails.
    boost::gregorian::date date_of_tm (double tm_year, double tm_mon,
                                       double tm_mday);

    // The date of day number N (Boost's Julian day number), truncated
    // toward zero: outside 1400-01-01 to 9999-12-31 throws bad_year.  The
    // number of Boost's not-a-date-time day fails instead ("invalid date").
    outcome<boost::gregorian::date> date_of_day_number (double n);

    // The microsecond ticks of Boost's time_duration (HOURS, MINUTES,
    // SECONDS), each truncated toward zero; any negative part makes the
    // whole duration negative.  Fails where the ticks leave the 64-bit
    // range.
    outcome<std::int64_t> time_of_day_ticks (double hours, double minutes,
                                             double seconds);

    // The point OFFSET ticks (microseconds) after the start of the
    // ordinary date DAY.  Fails when that point's tick count would leave
    // the range of Boost's ordinary points in time.
    outcome<boost::posix_time::ptime>
    ptime_after (const boost::gregorian::date& day, std::int64_t offset);

    // The point SECONDS (truncated toward zero) after 1970-01-01 00:00:00,
    // as Boost's from_time_t; fails where its ticks leave the range above.
    outcome<boost::posix_time::ptime> ptime_from_seconds (double seconds);
  }
}

#endif
