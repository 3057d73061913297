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


// Reading the arguments of the calendar functions, element by element:
// years, months, day numbers and seconds since 1970 as numbers (each may
// be an array), and the C broken-down time as a struct whose fields may be
// arrays, or as a struct array.  Each number must be finite and is then
// taken as the number it is: a value beyond a calendar range is out of
// range, never reduced to the 16 or 32 bits Boost stores it in.

#ifndef BOCT_DATE_TIME_ARGS_H
#define BOCT_DATE_TIME_ARGS_H

#include "../frame/elementwise.h"

#include <vector>

namespace boost_oct
{
  namespace dates
  {
    // The fields of one C broken-down time.
    struct broken_down_time
    {
      double tm_year, tm_mon, tm_mday, tm_hour, tm_min, tm_sec;
    };

    // The broken-down time struct V, element by element: "tm_year",
    // "tm_mon" and "tm_mday", which it must have, then, WITH_TIME_OF_DAY,
    // "tm_hour", "tm_min" and "tm_sec", each 0 where absent.  Other fields
    // are ignored.  Raises "WHO: argument must be a struct with fields ..."
    // for anything but a struct and "WHO: struct must have fields ..." for
    // a missing date field; SIZE takes the fields' sizes.
    class broken_down_times
    {
    public:
      broken_down_times (const char *who, const octave_value& v,
                         bool with_time_of_day, common_size& size);

      // Element I, its fields read in the order above; a field that is not
      // finite raises "WHO: field 'NAME' must be a finite value, got %g".
      broken_down_time operator() (octave_idx_type i) const
      {
        broken_down_time tm = { 0, 0, 0, 0, 0, 0 };
        double *f[6] = { &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                         &tm.tm_hour, &tm.tm_min, &tm.tm_sec };
        for (std::size_t k = 0; k < m_fields.size (); k++)
          *f[k] = m_fields[k].finite (i);
        return tm;
      }

    private:
      std::vector<number_field> m_fields;
    };
  }
}

#endif
