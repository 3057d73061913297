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

// The options of the density estimators and the cache size they are built
// with.

#ifndef BOCT_INTAKE_DENSITY_H
#define BOCT_INTAKE_DENSITY_H

#include "../frame/frame.h"

#include <cstdint>

namespace boost_oct
{
  namespace intake
  {
    // The options of a density estimator: CACHE_SIZE at position 0 (10000
    // when not supplied) and NUM_BINS at position 1 (BINS when not
    // supplied), read as counted options of at least 1 ("CACHE_SIZE must be
    // a positive integer", "NUM_BINS must be a positive integer": a cache
    // of 0 would never form the bins, 0 bins have no width); NUM_BINS bins (and
    // 2 more) of BYTES_PER_BIN bytes each must fit into memory (see
    // require_memory).
    struct density_options
    {
      std::uint64_t cache;
      std::uint64_t bins;
    };
    density_options read_density_options (const char *who,
                                          const octave_value_list& args,
                                          std::uint64_t bins,
                                          std::uint64_t bytes_per_bin);

    // The cache size a density estimator of CACHE_SIZE samples is built
    // with for the kept samples of DATA: CACHE_SIZE, or the number of kept
    // samples where that is smaller.  The estimator forms its bins when its
    // cache is full: from the first CACHE_SIZE samples, or from all of them
    // when they are fewer, instead of never.  (It depends on the whole of
    // DATA, so it is taken before the pass.)
    std::uint64_t density_cache (std::uint64_t cache_size,
                                 const NDArray& data);

    // The same for the kept pairs of DATA and WEIGHTS.
    std::uint64_t density_cache (std::uint64_t cache_size,
                                 const NDArray& data, const NDArray& weights);
  }
}

#endif
