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

// Argument reading of the statistics functions: DATA and WEIGHTS converted
// and checked, the options (one number, a method or side name, a list of
// probabilities) read with the function's own messages, and the memory
// check of the caches and bins an option asks for.

#ifndef BOCT_INTAKE_ARGS_H
#define BOCT_INTAKE_ARGS_H

#include "../frame/frame.h"
#include "intake_arrays.h"
#include "intake_numbers.h"
#include "intake_options.h"
#include "intake_words.h"

#include <cstdint>
#include <vector>

namespace boost_oct
{
  namespace intake
  {
    inline bool in_open_unit_interval (double p)
    {
      return p > 0 && p < 1;
    }

    // ---- Quantile and distribution estimators ------------------------

    // The checks of a list P of probabilities: 1 to 20 of them, each in
    // the open interval (0, 1) (NaN and the infinities are outside).
    void require_probabilities (const char *who, const NDArray& p);

    // The probabilities of P in ascending order, the order in which the
    // extended P^2 estimators need them (their markers are placed in the
    // order of the list), and for each of them its position in P.  Equal
    // values keep their order.  P must have passed require_probabilities.
    struct probability_list
    {
      std::vector<double> ascending;
      std::vector<octave_idx_type> position;
    };
    probability_list ascending_probabilities (const NDArray& p);

    // The 1xm row of the estimates of RANGE (one per element of LIST's
    // ascending list) put back in the order of the request.
    template <typename Range>
    NDArray row_in_request_order (const Range& range,
                                  const probability_list& list)
    {
      NDArray row (dim_vector (1, list.position.size ()));
      double *p = row.fortran_vec ();
      std::size_t k = 0;
      for (auto it = range.begin (); it != range.end ()
             && k < list.position.size (); ++it, ++k)
        p[list.position[k]] = *it;
      return row;
    }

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

    // Raises "OPTION is too large for the memory of this machine" when
    // ENTRIES (+ EXTRA) entries of BYTES bytes each would not fit, with a
    // margin, into the memory the machine has available: what the
    // estimator and the result of an option of that size need.  Checked
    // before the set is built, so that no huge count reaches Boost (whose
    // sizes wrap around near 2^64).
    void require_memory (const char *who, const char *option,
                         std::uint64_t entries, std::uint64_t extra,
                         std::uint64_t bytes);
  }
}

#endif
