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

#include "date_time_record.h"

#include "../time_duration/time_duration_record.h"

#include <limits>

namespace gr = boost::gregorian;
namespace pt = boost::posix_time;

namespace
{
  const int64_t ticks_per_day = int64_t (86400) * 1000000;

  // Day numbers of 1400-01-01 and 9999-12-31, the calendar's first and
  // last days.
  const int64_t first_day = 2232400;
  const int64_t last_day = 5373484;

  // Boost keeps the special points in time at the ends of the 64-bit tick
  // count: -infinity at its minimum, not-a-date-time and +infinity at its
  // two largest values.
  const int64_t min_ordinary_ticks = std::numeric_limits<int64_t>::min () + 1;
  const int64_t max_ordinary_ticks = std::numeric_limits<int64_t>::max () - 2;
}

octave_scalar_map
date_to_struct (const gr::date& d)
{
  const gr::date::ymd_type ymd = d.year_month_day ();
  octave_scalar_map m;
  m.setfield ("year", double (ymd.year));
  m.setfield ("month", double (ymd.month));
  m.setfield ("day", double (ymd.day));
  return m;
}

octave_scalar_map
ptime_to_struct (const pt::ptime& p)
{
  octave_scalar_map m;
  if (p.is_special ())
    {
      const char *name = p.is_not_a_date_time () ? "not_a_date_time"
                         : p.is_neg_infinity () ? "-infinity" : "+infinity";
      m.setfield ("date", octave_value (name, '\''));
      return m;
    }

  // The point's own tick count, its distance from the point at count 0:
  // Boost's date () would first reduce the day count to 32 bits and the
  // year to 16, and so wrap far points into valid years.
  const pt::ptime tick_zero (pt::ptime::time_rep_type (int64_t (0)));
  const int64_t ticks = (p - tick_zero).ticks ();
  if (ticks < first_day * ticks_per_day
      || ticks >= (last_day + 1) * ticks_per_day)
    throw gr::bad_year ();

  m.setfield ("date", date_to_struct (p.date ()));
  m.setfield ("time_of_day", time_duration_to_struct (p.time_of_day ()));
  return m;
}

bool
ptime_after (const gr::date& day, int64_t offset, pt::ptime *p)
{
  int64_t start, ticks;
  if (__builtin_mul_overflow (int64_t (day.day_number ()), ticks_per_day,
                              &start)
      || __builtin_add_overflow (start, offset, &ticks)
      || ticks < min_ordinary_ticks || ticks > max_ordinary_ticks)
    return false;
  *p = pt::ptime (pt::ptime::time_rep_type (ticks));
  return true;
}
