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

// The density options and the cache size of a density estimator.

#include "intake_density.h"
#include "intake_memory.h"
#include "intake_numbers.h"
#include "intake_passes.h"

#include <cmath>

namespace boost_oct
{
  namespace intake
  {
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
  }
}
