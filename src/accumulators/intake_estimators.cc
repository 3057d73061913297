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

// Quantile and distribution estimators: the probability list's count and
// the sizes of the estimators that hold a cache, bins or cells.

#include "sample_intake.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <unistd.h>

namespace boost_oct
{
  namespace intake
  {
    void
    require_probability_count (const char *who, octave_idx_type m)
    {
      if (m == 0)
        fail (who, "PROBABILITIES must contain at least one probability");
      if (m > 20)
        fail (who, "at most 20 probabilities are supported");
    }

    probability_list
    ascending_probabilities (const NDArray& p)
    {
      const double *v = p.data ();
      probability_list list;
      list.position.resize (p.numel ());
      std::iota (list.position.begin (), list.position.end (), 0);
      // A strict weak order also with NaN among the values.
      std::stable_sort (list.position.begin (), list.position.end (),
                        [v] (octave_idx_type a, octave_idx_type b)
                        {
                          return (! std::isnan (v[a])
                                  && (std::isnan (v[b]) || v[a] < v[b]));
                        });
      list.ascending.reserve (p.numel ());
      for (octave_idx_type i : list.position)
        list.ascending.push_back (v[i]);
      return list;
    }

    std::uint64_t
    cache_entries (std::uint64_t cache_size, const NDArray& data)
    {
      const std::uint64_t most = static_cast<std::uint64_t> (data.numel ()) + 1;
      return cache_size < most ? cache_size : most;
    }

    // The machine's physical memory in bytes; 2^40 where the system does
    // not tell.
    static double
    physical_memory ()
    {
#if defined (_SC_PHYS_PAGES) && defined (_SC_PAGESIZE)
      const long pages = sysconf (_SC_PHYS_PAGES);
      const long page = sysconf (_SC_PAGESIZE);
      if (pages > 0 && page > 0)
        return static_cast<double> (pages) * static_cast<double> (page);
#endif
      return 1099511627776.0;
    }

    void
    require_memory (const char *who, const char *option,
                    std::uint64_t entries, std::uint64_t extra,
                    std::uint64_t bytes)
    {
      // In doubles: ENTRIES + EXTRA may pass 2^64, and an estimate to a
      // few digits is all the comparison needs.
      const double need = ((static_cast<double> (entries)
                            + static_cast<double> (extra))
                           * static_cast<double> (bytes));
      if (! (need <= physical_memory ()))
        fail (who, "%s is too large for the memory of this machine", option);
    }
  }
}
