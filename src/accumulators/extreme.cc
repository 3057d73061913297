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

#include "extreme.h"

#include <cmath>
#include <limits>

namespace boost_oct
{
  namespace intake
  {
    static double
    start_value (double worst)
    {
      return std::copysign (std::numeric_limits<double>::max (), worst);
    }

    void
    watch_extremes (const NDArray& data, double result, double worst,
                    extreme_watch& watch)
    {
      const double start = start_value (worst);
      if (result != start || watch.seen_start)
        return;
      const double *x = data.data ();
      bool kept = watch.kept;
      bool seen_start = false;
      in_slices (data.numel (), [&] (octave_idx_type b, octave_idx_type e)
      {
        for (octave_idx_type i = b; i < e && ! seen_start; i++)
          {
            kept = kept || ! std::isnan (x[i]);
            seen_start = (x[i] == start);
          }
      });
      watch.kept = kept;
      watch.seen_start = seen_start;
    }

    double
    settle_extreme (double result, double worst, const extreme_watch& watch)
    {
      if (result != start_value (worst))
        return result;
      // Every kept sample was the start value or WORST, or none was kept.
      return watch.kept && ! watch.seen_start ? worst : result;
    }
  }
}
