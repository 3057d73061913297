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

#include "long_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include <unistd.h>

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

    // The number of elements I of DATA (and WEIGHTS, when not null) that
    // are kept, counted up to LIMIT.
    static std::uint64_t
    kept_up_to (std::uint64_t limit, const NDArray& data,
                const NDArray *weights)
    {
      const double *x = data.data ();
      const double *w = weights ? weights->data () : nullptr;
      const octave_idx_type n = data.numel ();
      const octave_idx_type step = poll_interval (1);
      std::uint64_t kept = 0;
      for (octave_idx_type b = 0; b < n && kept < limit; b += step)
        {
          const octave_idx_type e = n - b > step ? b + step : n;
          for (octave_idx_type i = b; i < e; i++)
            kept += ! std::isnan (x[i]) && ! (w && std::isnan (w[i]));
          octave_quit ();
        }
      return kept < limit ? kept : limit;
    }

    density_options
    read_density_options (const char *who, const octave_value_list& args,
                          std::uint64_t bins, std::uint64_t bytes_per_bin)
    {
      density_options o;
      o.cache = counted (who, args, 0, 10000,
                         "CACHE_SIZE must be a positive integer", 1);
      o.bins = counted (who, args, 1, bins,
                        "NUM_BINS must be a positive integer", 1);
      require_memory (who, "NUM_BINS", o.bins, 2, bytes_per_bin);
      return o;
    }

    std::uint64_t
    density_cache (std::uint64_t cache_size, const NDArray& data)
    {
      return kept_up_to (cache_size, data, nullptr);
    }

    std::uint64_t
    density_cache (std::uint64_t cache_size, const NDArray& data,
                   const NDArray& weights)
    {
      return kept_up_to (cache_size, data, &weights);
    }

    // The memory a call may take, in bytes: three quarters of what the
    // system reports as available (Linux: MemAvailable in /proc/meminfo),
    // the rest left to the session and to everything else that runs.
    // Where the system does not tell, the physical memory; 2^40 where it
    // does not tell that either.
    static double
    usable_memory ()
    {
      if (std::FILE *f = std::fopen ("/proc/meminfo", "r"))
        {
          char line[256];
          double kb = -1;
          while (std::fgets (line, sizeof line, f))
            if (std::sscanf (line, "MemAvailable: %lf kB", &kb) == 1)
              break;
          std::fclose (f);
          if (kb >= 0)
            return 0.75 * kb * 1024;
        }
#if defined (_SC_PHYS_PAGES) && defined (_SC_PAGESIZE)
      const long pages = sysconf (_SC_PHYS_PAGES);
      const long page = sysconf (_SC_PAGESIZE);
      if (pages > 0 && page > 0)
        return static_cast<double> (pages) * static_cast<double> (page);
#endif
      return 1099511627776.0;
    }

    bool
    scratch_fits (double bytes)
    {
      return bytes <= usable_memory ();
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
      if (! (need <= usable_memory ()))
        fail (who, "%s is too large for the memory of this machine", option);
    }
  }
}
