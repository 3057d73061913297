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

// The tail side and the tail cache size of the tail statistics: the
// TAIL_TYPE and CACHE_SIZE options, the cache a Boost tail is built with
// for a pass or a stream, and the warning where a tail too small for its
// samples is why a quantity is NaN.

#ifndef BOCT_INTAKE_TAIL_H
#define BOCT_INTAKE_TAIL_H

#include "intake_memory.h"
#include "intake_options.h"

#include <boost/accumulators/statistics_fwd.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace boost_oct
{
  namespace intake
  {
    // Right: the largest values; left: the smallest.
    enum class tail_side { right, left };

    // TAIL_TYPE at position I: exactly 'right' or 'left', right when not
    // supplied.  Anything else raises "TAIL_TYPE must be 'right' or 'left'"
    // (with conversion::host, a value the host cannot turn into a text
    // fails with the host's own error).
    tail_side side (const char *who, const octave_value_list& args, int i,
                    conversion conv);

    // 'right' or 'left'.
    const char *side_name (tail_side s);

    // CACHE_SIZE at position I, read as a counted option (see counted).  A
    // number too large for an unsigned 64-bit count raises MSG too rather
    // than being clipped.
    std::uint64_t cache_size (const char *who, const octave_value_list& args,
                              int i, std::uint64_t dflt, const char *msg,
                              std::uint64_t lower_bound, conversion conv);

    // The cache size to build a Boost tail with, for a pass over at most
    // N samples.  A tail never holds more entries than it was fed samples,
    // and what it reports depends only on what it holds, so a cache of
    // min (SIZE, N) gives the same results as one of SIZE while Boost's
    // up-front allocation stays within the size of the input.  Never 0:
    // Boost's tail reads its first entry when full.
    inline std::size_t tail_cache (std::uint64_t size, octave_idx_type n)
    {
      const std::uint64_t cap = n > 1 ? static_cast<std::uint64_t> (n) : 1;
      return static_cast<std::size_t> (size < cap ? size : cap);
    }

    // The cache size of a Boost tail in a stream, which does not know how
    // many samples will come: SIZE itself.  Boost allocates the cache at
    // once (a sample and an index per entry, and as much again for a
    // read-out, which works on a copy); SETS tails of SIZE entries that
    // would not fit into memory raise "CACHE_SIZE is too large for the
    // memory of this machine".
    inline std::size_t stream_tail_cache (const char *who, std::uint64_t size,
                                          std::uint64_t sets = 1)
    {
      require_memory (who, "CACHE_SIZE", size, 0, 32 * sets);
      return static_cast<std::size_t> (size);
    }

    // Fixed probabilities of the tail quantities: 0.95 for the right tail,
    // 0.05 for the left.
    template <typename LeftRight>
    constexpr double tail_probability ()
    {
      return std::is_same<LeftRight, boost::accumulators::left>::value
             ? 0.05 : 0.95;
    }

    // Boost's count of the most extreme samples that the tail quantile and
    // the tail means of side LR read, of CNT samples: ceil (CNT * 0.05),
    // with Boost's own expression.
    template <typename LeftRight>
    inline std::size_t tail_reads (std::size_t cnt)
    {
      const double p = tail_probability<LeftRight> ();
      return static_cast<std::size_t>
        (std::ceil (cnt * (std::is_same<LeftRight,
                                        boost::accumulators::left>::value
                           ? p : 1. - p)));
    }

    // Where a tail quantity of CNT samples came out NaN, warns (id
    // "boost:tail-cache") when the tail, HELD entries, is why: when it
    // holds fewer than the CNT samples (its cache is full) and fewer than
    // NEED, the entries it takes to answer; NEED 0 where that count is not
    // known (the weighted tail quantile, whose reads depend on the
    // weights).  The warning names the CACHE_SIZE that answers.
    void warn_tail_cache (const char *who, std::uint64_t cnt,
                          std::uint64_t held, std::uint64_t need);

    // The same for the record REC of both tails' fields: warns when one of
    // them is NaN, for CNT samples and tails of HELD entries, of which the
    // right side needs NR and the left NL.
    void warn_tail_nan (const char *who, const octave_value& rec,
                        std::uint64_t cnt, std::uint64_t held,
                        std::uint64_t nr, std::uint64_t nl);

    // The CACHE_SIZE default of the tail quantiles and the tail means for
    // DATA: DFLT, or DATA's element count where that is larger, so that
    // the 5% tail of any number of samples fits into the cache.  (It
    // depends on the whole of DATA, so it is taken before the pass.)
    inline std::uint64_t tail_cache_default (std::uint64_t dflt,
                                             const NDArray& data)
    {
      const std::uint64_t n = static_cast<std::uint64_t> (data.numel ());
      return n > dflt ? n : dflt;
    }

    // CACHE_SIZE at position I of the tail quantiles and the tail means:
    // at least 2, "CACHE_SIZE must be a positive integer >= 2" otherwise;
    // by default 10000, or for the function's DATA (WHOLE, null in a
    // stream) tail_cache_default (10000, DATA).
    inline std::uint64_t quantile_cache_size (const char *who,
                                              const octave_value_list& args,
                                              int i, const NDArray *whole,
                                              conversion conv)
    {
      return cache_size (who, args, i,
                         whole ? tail_cache_default (10000, *whole) : 10000,
                         "CACHE_SIZE must be a positive integer >= 2", 2,
                         conv);
    }

    // The cache size to build a Boost tail with, for a pass over at most N
    // samples, when the tail's only readers are the tail quantile and the
    // tail means of side LR at its fixed probability (tail_probability).
    // Of CNT samples these read the ceil (CNT * share) most extreme ones
    // (share 0.05), after checking that the tail holds at least that many
    // (the means) or more (the quantile).  That count grows with CNT, so a
    // cache of min (SIZE, ceil (N * share) + 1) entries holds the same
    // first entries as one of SIZE and passes or fails the same checks for
    // every CNT up to N: the results are the same, while the pass and the
    // sort of the tail work on at most about 5% of the samples.
    template <typename LeftRight>
    inline std::size_t read_tail_cache (std::uint64_t size, octave_idx_type n)
    {
      const std::size_t cache = tail_cache (size, n);
      const std::size_t cnt = n > 0 ? static_cast<std::size_t> (n) : 0;
      const std::size_t reads = tail_reads<LeftRight> (cnt);
      return reads < cache ? reads + 1 : cache;
    }

    // Calls F with boost::accumulators::right or left for side S, so that F
    // can build the sets for that compile-time side.
    template <typename F>
    decltype (auto) with_side (tail_side s, F&& f)
    {
      if (s == tail_side::left)
        return f (boost::accumulators::left ());
      return f (boost::accumulators::right ());
    }
  }
}

#endif
