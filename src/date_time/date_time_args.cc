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


#include "date_time_args.h"

namespace boost_oct
{
  namespace dates
  {
    broken_down_times::broken_down_times (const char *who,
                                          const octave_value& v,
                                          bool with_time_of_day,
                                          common_size& size)
    {
      if (! v.isstruct ())
        fail (who, "argument must be a struct with fields "
              "'tm_year', 'tm_mon', 'tm_mday'");
      const octave_map m = v.map_value ();
      for (const char *name : { "tm_year", "tm_mon", "tm_mday" })
        if (! m.isfield (name))
          fail (who, "struct must have fields 'tm_year', 'tm_mon', 'tm_mday'");

      static const char *const keys[6]
        = { "tm_year", "tm_mon", "tm_mday", "tm_hour", "tm_min", "tm_sec" };
      static const char *const names[6]
        = { "field 'tm_year'", "field 'tm_mon'", "field 'tm_mday'",
            "field 'tm_hour'", "field 'tm_min'", "field 'tm_sec'" };
      const int n = with_time_of_day ? 6 : 3;
      m_fields.reserve (n);
      for (int k = 0; k < n; k++)
        {
          m_fields.emplace_back (who, v, keys[k], names[k]);
          size.take (m_fields.back ());
        }
    }
  }
}
