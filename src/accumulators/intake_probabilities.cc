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

// The probability list: its checks and its ascending order.

#include "intake_probabilities.h"

#include <algorithm>
#include <numeric>

namespace boost_oct
{
  namespace intake
  {
    void
    require_probabilities (const char *who, const NDArray& p)
    {
      const octave_idx_type m = p.numel ();
      if (m == 0)
        fail (who, "PROBABILITIES must contain at least one probability");
      if (m > 20)
        fail (who, "at most 20 probabilities are supported");
      for (octave_idx_type i = 0; i < m; i++)
        if (! in_open_unit_interval (p(i)))
          fail (who, "PROBABILITIES must be in the range (0, 1)");
    }

    probability_list
    ascending_probabilities (const NDArray& p)
    {
      const double *v = p.data ();
      probability_list list;
      list.position.resize (p.numel ());
      std::iota (list.position.begin (), list.position.end (), 0);
      std::stable_sort (list.position.begin (), list.position.end (),
                        [v] (octave_idx_type a, octave_idx_type b)
                        {
                          return v[a] < v[b];
                        });
      list.ascending.reserve (p.numel ());
      for (octave_idx_type i : list.position)
        list.ascending.push_back (v[i]);
      return list;
    }
  }
}
