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

// Passes and feeders of the statistics functions: one pass over the kept
// samples (elements that are not NaN) of DATA, of DATA with WEIGHTS or of
// the rows of DATA, in slices between which the host's interrupt check is
// polled by work done, feeding accumulator sets through feeders that keep
// small sets in registers.

#ifndef BOCT_INTAKE_PASSES_H
#define BOCT_INTAKE_PASSES_H

#include "../frame/frame.h"

#include <octave/quit.h>

#include <boost/accumulators/framework/parameters/weight.hpp>
#include <boost/accumulators/statistics/variates/covariate.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// feeders it calls and the sets they feed must be one function for the
// sets' sums to stay in registers (see set_feeder).
#if defined (__GNUC__)
#define BOCT_ALWAYS_INLINE __attribute__ ((always_inline))
#else
#define BOCT_ALWAYS_INLINE
#endif

// Keeps a function out of its callers: the slices of a pass, so that the
// copies of the sets a slice works on live in that function alone and
// are not kept, across the polls between slices, in memory.
#if defined (__GNUC__)
#define BOCT_NO_INLINE __attribute__ ((noinline))
#else
#define BOCT_NO_INLINE
#endif

namespace boost_oct
{
  namespace intake
  {
    // ---- Interrupt polling --------------------------------------------

    // The passes and the long steps poll the host's interrupt check by
    // work done, not by samples: a slice between two polls holds about
    // poll_work units of work, a unit being what a cheap estimator (a few
    // additions) spends on one sample.  An estimator that spends COST units
    // on every sample (its number of cells, the depth of its heap, ...) is
    // polled every poll_work / COST samples, at least every sample.  At a
    // few nanoseconds a unit, a slice takes well under a millisecond.
    constexpr std::uint64_t poll_work = 65536;

    // The cost of reading one element of a large array out of order (a
    // cache miss): what the read-outs through a tail's index pay.
    constexpr std::uint64_t random_read_cost = 16;

    // Samples (or other items) between two polls at COST units each.
    constexpr octave_idx_type poll_interval (std::uint64_t cost)
    {
      return (cost <= 1 ? static_cast<octave_idx_type> (poll_work)
              : cost >= poll_work ? 1
              : static_cast<octave_idx_type> (poll_work / cost));
    }

    // The cost of a binary search or of a heap step over N entries: the
    // number of binary digits of N, at least 1.
    constexpr std::uint64_t log_cost (std::uint64_t n)
    {
      std::uint64_t bits = 1;
      while (n > 1)
        {
          n >>= 1;
          bits++;
        }
      return bits;
    }

    // Runs BLOCK (begin, end) over [0, N) in slices of poll_interval (COST)
    // items, polling for an interrupt after each.
    template <typename Block>
    inline void in_slices (octave_idx_type n, std::uint64_t cost,
                           Block&& block)
    {
      const octave_idx_type step = poll_interval (cost);
      for (octave_idx_type begin = 0; begin < n; )
        {
          const octave_idx_type end = n - begin > step ? begin + step : n;
          block (begin, end);
          octave_quit ();
          begin = end;
        }
    }

    // The same for items of a cheap estimator's cost.
    template <typename Block>
    inline void in_slices (octave_idx_type n, Block&& block)
    {
      in_slices (n, 1, block);
    }

    // Sorts V by LESS as std::sort would (a strict weak order that LESS
    // makes a total one gives the same result), in slices between polls:
    // runs sorted one by one, then merged pairwise.
    template <typename T, typename Less>
    void sort_in_slices (std::vector<T>& v, Less less)
    {
      const std::size_t n = v.size ();
      const std::size_t run = 4096;
      for (std::size_t b = 0; b < n; b += run)
        {
          std::sort (v.begin () + b, v.begin () + std::min (b + run, n), less);
          octave_quit ();
        }
      if (n <= run)
        return;
      std::vector<T> merged (n);
      for (std::size_t width = run; width < n; width *= 2)
        {
          for (std::size_t b = 0; b < n; b += 2 * width)
            {
              const std::size_t m = std::min (b + width, n);
              const std::size_t e = std::min (b + 2 * width, n);
              std::merge (v.begin () + b, v.begin () + m,
                          v.begin () + m, v.begin () + e,
                          merged.begin () + b, less);
              octave_quit ();
            }
          v.swap (merged);
        }
    }

    // ---- Passes -------------------------------------------------------

    // The passes below run each slice in a function of its own that takes
    // the data pointers and the feeder as parameters, by value.  Captured
    // by reference (as the slice lambda of in_slices captures them) they
    // would be loaded from memory again after every sample: a set writes
    // memory of the same types (indices, pointers, doubles), which the
    // compiler must assume may be the pointers or the feeder's references.
    // As parameters they live in registers for the whole slice.
    //
    // The sets themselves are a harder case.  A set reached through a
    // reference lives in memory, and every sample stores its sums there
    // again: the sums are updated only for the samples that are kept, and
    // the compiler may not move a store that a sample does not make out of
    // the loop.  A set that is a local variable of the loop's function has
    // no such bound, and its sums stay in registers, as in a loop that a
    // user writes around a set of their own.  So the feeders of sets
    // (set_feeder, made by feed_with, feed_all and feed_weighted) feed each
    // slice to copies of the sets local to it and copy them back after it,
    // where every set only holds a few numbers: no storage of its own
    // (trivially destructible), copied in a few instructions.  Sets with
    // storage (caches, bins, cells) are fed where they are.
    template <typename Set>
    constexpr bool fed_by_copy ()
    {
      return (std::is_trivially_destructible<Set>::value
              && std::is_copy_constructible<Set>::value
              && std::is_copy_assignable<Set>::value
              && sizeof (Set) <= 512);
    }

    // A feeder of SETS: called with the values of an element (a sample;
    // a sample and its weight; X and Y of a row, ...), it calls
    // HOW (values..., sets...), HOW being a lambda without captures.
    template <typename How, typename... Sets>
    class set_feeder
    {
    public:
      set_feeder (How how, Sets&... sets)
        : m_how (how), m_sets (&sets...)
      { }

      template <typename... V>
      BOCT_ALWAYS_INLINE void operator () (V... v) const
      {
        std::apply ([&] (Sets *... s) BOCT_ALWAYS_INLINE
                    {
                      m_how (v..., *s...);
                    }, m_sets);
      }

      // Calls RUN (how, sets...) for one slice, RUN feeding each element
      // as HOW (values..., sets...): with copies of the sets, copied back
      // when RUN returns, where they all hold only a few numbers; with the
      // sets themselves otherwise.  The copies are handed over as
      // arguments, not captured, so that nothing keeps them from being
      // registers.
      template <typename Run>
      BOCT_ALWAYS_INLINE void slice (Run run) const
      {
        if constexpr ((fed_by_copy<Sets> () && ...))
          with_copies<0> (run);
        else
          std::apply ([&] (Sets *... s) BOCT_ALWAYS_INLINE
                      {
                        run (m_how, *s...);
                      }, m_sets);
      }

    private:
      // Copies of the sets from the I-th on, one local variable each,
      // then RUN (how, COPIES..., those); each copy goes back to its set
      // when RUN returns.
      template <std::size_t I, typename Run, typename... Copies>
      BOCT_ALWAYS_INLINE void with_copies (Run& run, Copies&... copies) const
      {
        if constexpr (I == sizeof... (Sets))
          run (m_how, copies...);
        else
          {
            auto copy = *std::get<I> (m_sets);
            with_copies<I + 1> (run, copies..., copy);
            *std::get<I> (m_sets) = copy;
          }
      }

      How m_how;
      std::tuple<Sets *...> m_sets;
    };

    template <typename T>
    struct is_set_feeder : std::false_type { };

    template <typename How, typename... Sets>
    struct is_set_feeder<set_feeder<How, Sets...>> : std::true_type { };

    // Calls RUN (how, sets...) for one slice of a pass with FEED, RUN
    // feeding each element as HOW (values..., sets...): what FEED's slice
    // hands over for a set_feeder; FEED and no sets otherwise.
    template <typename Feed, typename Run>
    BOCT_ALWAYS_INLINE inline void for_slice (const Feed& feed, Run run)
    {
      if constexpr (is_set_feeder<Feed>::value)
        feed.slice (run);
      else
        run (feed);
    }

    // The feeder is copied when it is a set_feeder or a small closure
    // holding references (a lambda capturing by reference); any other
    // feeder, such as a store with state of its own or one that cannot be
    // copied, is called through a reference to it instead.  A copied
    // feeder must therefore keep no state of its own (no mutable lambda):
    // whatever it changes lives in the sets it refers to.
    template <typename Feed>
    inline auto slice_feeder (Feed& feed)
    {
      if constexpr (is_set_feeder<Feed>::value
                    || (std::is_trivially_copyable<Feed>::value
                        && std::is_copy_constructible<Feed>::value
                        && sizeof (Feed) <= 8 * sizeof (void *)))
        return feed;
      else
        return [&feed] (auto... v) { feed (v...); };
    }

    // FEED (x[i]) for each i in [0, N) with x[i] not NaN; returns the number
    // of NaN skipped.  The skipped elements are counted, off the common
    // path.
    template <typename Feed>
    BOCT_NO_INLINE std::uint64_t sample_slice (const double *x, octave_idx_type n,
                                       Feed feed)
    {
      std::uint64_t skipped = 0;
      for_slice (feed, [&] (auto how, auto&... sets) BOCT_ALWAYS_INLINE
      {
        for (const double *end = x + n; x != end; x++)
          if (std::isnan (*x))
            skipped++;
          else
            how (*x, sets...);
      });
      return skipped;
    }

    // FEED (x[i], y[i]) for each i in [0, N) with neither value NaN;
    // returns the number of elements skipped.
    template <typename Feed>
    BOCT_NO_INLINE std::uint64_t pair_slice (const double *x, const double *y,
                                     octave_idx_type n, Feed feed)
    {
      std::uint64_t skipped = 0;
      for_slice (feed, [&] (auto how, auto&... sets) BOCT_ALWAYS_INLINE
      {
        for (const double *end = x + n; x != end; x++, y++)
          if (std::isunordered (*x, *y))   // one of them is NaN
            skipped++;
          else
            how (*x, *y, sets...);
      });
      return skipped;
    }

    // The sample stream: FEED (x) for every element of DATA, in storage
    // order, that is not NaN.  Returns the number fed.  COST is what the
    // feeder spends on a sample, in the units of poll_work: it sets how often
    // the pass polls for an interrupt (the same in the passes below).
    template <typename Feed>
    inline std::uint64_t each_sample (const NDArray& data, Feed&& feed,
                                      std::uint64_t cost = 1)
    {
      const double *x = data.data ();
      const auto f = slice_feeder (feed);
      std::uint64_t skipped = 0;
      in_slices (data.numel (), cost,
                 [&] (octave_idx_type b, octave_idx_type e)
      {
        skipped += sample_slice (x + b, e - b, f);
      });
      return data.numel () - skipped;
    }

    // The weighted sample stream: FEED (x, w) for every pair of DATA and
    // WEIGHTS elements, in storage order, neither of which is NaN.
    // Returns the number fed.
    template <typename Feed>
    inline std::uint64_t each_pair (const NDArray& data,
                                    const NDArray& weights, Feed&& feed,
                                    std::uint64_t cost = 1)
    {
      const double *x = data.data ();
      const double *w = weights.data ();
      const auto f = slice_feeder (feed);
      std::uint64_t skipped = 0;
      in_slices (data.numel (), cost,
                 [&] (octave_idx_type b, octave_idx_type e)
      {
        skipped += pair_slice (x + b, w + b, e - b, f);
      });
      return data.numel () - skipped;
    }

    struct fed_counts
    {
      std::uint64_t samples;
      std::uint64_t pairs;
    };

    // One slice of each_sample_and_pair over [0, N); adds what it fed to
    // the counts it returns.
    template <typename FeedSample, typename FeedPair>
    BOCT_NO_INLINE fed_counts sample_and_pair_slice (const double *x, const double *w,
                                             octave_idx_type n,
                                             FeedSample feed_sample,
                                             FeedPair feed_pair)
    {
      fed_counts fed = { 0, 0 };
      for_slice (feed_sample,
                 [&] (auto how_s, auto&... sets_s) BOCT_ALWAYS_INLINE
      {
        for_slice (feed_pair,
                   [&] (auto how_p, auto&... sets_p) BOCT_ALWAYS_INLINE
        {
          for (octave_idx_type i = 0; i < n; i++)
            if (! std::isnan (x[i]))
              {
                how_s (x[i], sets_s...);
                fed.samples++;
                if (! std::isnan (w[i]))
                  {
                    how_p (x[i], w[i], sets_p...);
                    fed.pairs++;
                  }
              }
        });
      });
      return fed;
    }

    // Both streams in one pass, for unweighted and weighted sets side by
    // side: for each element, FEED_SAMPLE (x) when x is not NaN, and then
    // FEED_PAIR (x, w) when w is not NaN either.
    template <typename FeedSample, typename FeedPair>
    inline fed_counts each_sample_and_pair (const NDArray& data,
                                            const NDArray& weights,
                                            FeedSample&& feed_sample,
                                            FeedPair&& feed_pair,
                                            std::uint64_t cost = 1)
    {
      const double *x = data.data ();
      const double *w = weights.data ();
      const auto fs = slice_feeder (feed_sample);
      const auto fp = slice_feeder (feed_pair);
      fed_counts fed = { 0, 0 };
      in_slices (data.numel (), cost,
                 [&] (octave_idx_type b, octave_idx_type e)
      {
        const fed_counts s = sample_and_pair_slice (x + b, w + b, e - b,
                                                    fs, fp);
        fed.samples += s.samples;
        fed.pairs += s.pairs;
      });
      return fed;
    }

    // The row stream: FEED (x, y) with x = DATA(r,1), y = DATA(r,2) for
    // every row r, top to bottom, with neither value NaN; further columns
    // are ignored.  DATA must have passed need_two_columns.  Returns the
    // number of rows fed.
    template <typename Feed>
    inline std::uint64_t each_row (const NDArray& data, Feed&& feed,
                                   std::uint64_t cost = 1)
    {
      const octave_idx_type rows = data.rows ();
      const double *x = data.data ();
      const double *y = x + rows;
      const auto f = slice_feeder (feed);
      std::uint64_t skipped = 0;
      in_slices (rows, cost, [&] (octave_idx_type b, octave_idx_type e)
      {
        skipped += pair_slice (x + b, y + b, e - b, f);
      });
      return rows - skipped;
    }

    struct row_counts
    {
      std::uint64_t valid;   // rows with X and Y both numbers
      std::uint64_t fed;     // of those, rows whose weight is a number
    };

    // One slice of each_weighted_row over [0, N).
    template <typename Feed>
    BOCT_NO_INLINE row_counts weighted_row_slice (const double *x, const double *y,
                                          const double *w, octave_idx_type n,
                                          Feed feed)
    {
      row_counts c = { 0, 0 };
      for_slice (feed, [&] (auto how, auto&... sets) BOCT_ALWAYS_INLINE
      {
        // One branch per row (& is no branch), so that the sets' sums
        // can stay in registers.
        for (octave_idx_type r = 0; r < n; r++)
          {
            const bool valid = ! std::isunordered (x[r], y[r]);
            c.valid += valid;
            if (valid & ! std::isnan (w[r]))
              {
                how (x[r], y[r], w[r], sets...);
                c.fed++;
              }
          }
      });
      return c;
    }

    // The weighted row stream: FEED (x, y, w) for every row whose X, Y and
    // weight (WEIGHTS element r) are all numbers.
    template <typename Feed>
    inline row_counts each_weighted_row (const NDArray& data,
                                         const NDArray& weights, Feed&& feed,
                                         std::uint64_t cost = 1)
    {
      const octave_idx_type rows = data.rows ();
      const double *x = data.data ();
      const double *y = x + rows;
      const double *w = weights.data ();
      const auto f = slice_feeder (feed);
      row_counts n = { 0, 0 };
      in_slices (rows, cost, [&] (octave_idx_type b, octave_idx_type e)
      {
        const row_counts s = weighted_row_slice (x + b, y + b, w + b, e - b, f);
        n.valid += s.valid;
        n.fed += s.fed;
      });
      return n;
    }

    // Feeders for the passes.  The values of each element go to SETS as
    // HOW (values..., sets...) says, HOW being a lambda without captures
    // that is forced inline (see set_feeder), for instance
    //   [] (double x, double y, auto& acc) BOCT_ALWAYS_INLINE
    //   {
    //     acc (x, covariate1 = y);
    //   }
    template <typename How, typename... Sets>
    inline set_feeder<How, Sets...> feed_with (How how, Sets&... sets)
    {
      return set_feeder<How, Sets...> (how, sets...);
    }

    // Each sample to every set given, in order.
    template <typename... Sets>
    inline auto feed_all (Sets&... sets)
    {
      return feed_with ([] (double x, auto&... s) BOCT_ALWAYS_INLINE
                        {
                          (s (x), ...);
                        }, sets...);
    }

    // Each pair to every weighted set given, in order, with its weight.
    template <typename... Sets>
    inline auto feed_weighted (Sets&... sets)
    {
      return feed_with ([] (double x, double w, auto&... s) BOCT_ALWAYS_INLINE
                        {
                          (s (x, boost::accumulators::weight = w), ...);
                        }, sets...);
    }

    // Each pair to every weighted set given, in order, with its weight and
    // the sample itself as covariate1: the sets' statistics of variates
    // then take the samples as their variates.
    template <typename... Sets>
    inline auto feed_weighted_self_variate (Sets&... sets)
    {
      return feed_with ([] (double x, double w, auto&... s) BOCT_ALWAYS_INLINE
                        {
                          (s (x, boost::accumulators::weight = w,
                              boost::accumulators::covariate1 = x), ...);
                        }, sets...);
    }
  }
}

#endif
