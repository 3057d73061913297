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

// The long steps of Boost's estimators, taken in slices between polls of
// the host's interrupt check.
//
// Some estimators do work in proportion to their size in one step that no
// poll can reach: a tail sorts its whole cache when it is first read, a
// density sorts its whole cache into its bins when the cache fills, a P^2
// cumulative distribution sorts its first samples into its markers.  With a
// cache of millions of samples such a step takes seconds.  The functions
// below take these steps over and leave the estimator exactly as Boost's
// own step would have left it (the same operations in the same order, or,
// for a sort, the one order that the values allow), so that every result
// read from it afterwards is bit for bit Boost's.
//
// They reach the estimator's state through its serialize member, the one
// public access Boost gives to it: the "archive" state_of notes where each
// member is.  An estimator that does not list exactly the members expected
// (another Boost release) is left to take its step itself.

#ifndef BOCT_LONG_STEPS_H
#define BOCT_LONG_STEPS_H

#include "intake_memory.h"
#include "sample_intake.h"
#include "state.h"

#include <boost/accumulators/framework/accumulator_set.hpp>
#include <boost/accumulators/numeric/functional.hpp>
#include <boost/accumulators/statistics/density.hpp>
#include <boost/accumulators/statistics/max.hpp>
#include <boost/accumulators/statistics/min.hpp>
#include <boost/accumulators/statistics/tail.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace boost_oct
{
  namespace intake
  {
    // ---- Estimator state ----------------------------------------------

    // An archive for an estimator's serialize member that expects the
    // members of the types MEMBERS, in this order, and notes where each
    // is.  complete () tells whether the estimator listed exactly these.
    template <typename... Members>
    class state_of
    {
    public:
      template <typename Estimator>
      explicit state_of (Estimator& e)
      {
        e.serialize (*this, 0u);
      }

      template <typename T>
      state_of& operator & (T& member)
      {
        if (! note (member, std::index_sequence_for<Members...> ()))
          m_ok = false;
        m_seen++;
        return *this;
      }

      bool complete () const
      {
        return m_ok && m_seen == sizeof... (Members);
      }

      template <std::size_t I>
      auto& get () const
      {
        return *std::get<I> (m_members);
      }

    private:
      template <typename T, std::size_t... I>
      bool note (T& member, std::index_sequence<I...>)
      {
        return (take<I> (member) || ...);
      }

      template <std::size_t I, typename T>
      bool take (T& member)
      {
        using expected
          = typename std::tuple_element<I, std::tuple<Members...>>::type;
        if constexpr (std::is_same<T, expected>::value)
          {
            if (I != m_seen)
              return false;
            std::get<I> (m_members) = &member;
            return true;
          }
        else
          return false;
      }

      std::tuple<Members *...> m_members {};
      std::size_t m_seen = 0;
      bool m_ok = true;
    };

    // Whether ESTIMATOR has a serialize member that takes the archive STATE.
    template <typename Estimator, typename State, typename = void>
    struct lists_state : std::false_type { };

    template <typename Estimator, typename State>
    struct lists_state
      <Estimator, State,
       std::void_t<decltype (std::declval<Estimator&> ()
                             .serialize (std::declval<State&> (), 0u))>>
      : std::true_type { };

    // ---- Tail: the sort of its first read -----------------------------

    // The entries of a Boost tail of side LEFTRIGHT, given by INDICES into
    // SAMPLES and kept as a heap, put into the order in which its first
    // read would leave them: std::sort_heap by the tail's own predicate
    // (greater for the right tail, less for the left), then reversed.
    // Where no two entries are equal that order is the sorted order of
    // the values, which a sort of the (value, index) pairs reaches much
    // faster.  Otherwise equal values stay in the order that only the
    // heap's own pops give, and the pops are made one by one, on the
    // (value, index) pairs where they fit into memory: the pops depend only
    // on how the entries compare, and the pairs spare the reads through
    // the index.
    template <typename LeftRight>
    void sort_tail_entries (std::vector<std::size_t>& indices,
                            const std::vector<double>& samples)
    {
      constexpr bool is_left
        = std::is_same<LeftRight, boost::accumulators::left>::value;
      typedef std::pair<double, std::size_t> entry;
      const std::size_t n = indices.size ();

      // std::sort_heap: pops from the whole heap down to one entry.
      const auto pop_all = [n] (auto first, auto before)
      {
        const octave_idx_type step = poll_interval (2 * log_cost (n));
        auto last = first + n;
        while (last - first > 1)
          {
            for (octave_idx_type k = 0; k < step && last - first > 1; k++)
              std::pop_heap (first, last--, before);
            octave_quit ();
          }
      };

      if (! scratch_fits (2.0 * n * sizeof (entry)))
        {
          pop_all (indices.begin (), [&samples] (std::size_t a, std::size_t b)
          {
            return is_left ? samples[a] < samples[b] : samples[a] > samples[b];
          });
          std::reverse (indices.begin (), indices.end ());
          return;
        }

      std::vector<entry> v (n);
      const auto in_heap_order = [&] ()
      {
        in_slices (n, random_read_cost,
                   [&] (octave_idx_type b, octave_idx_type e)
        {
          for (octave_idx_type j = b; j < e; j++)
            v[j] = entry (samples[indices[j]], indices[j]);
        });
      };
      in_heap_order ();
      // The reverse of the predicate's order: right ascending, left
      // descending.
      const auto ordered = [] (const entry& a, const entry& b)
      {
        return is_left ? a.first > b.first : a.first < b.first;
      };
      sort_in_slices (v, ordered);
      std::size_t k = 1;
      while (k < n && ordered (v[k-1], v[k]))
        k++;
      if (k < n)
        {
          in_heap_order ();
          pop_all (v.begin (), [] (const entry& a, const entry& b)
          {
            return is_left ? a.first < b.first : a.first > b.first;
          });
          std::reverse (v.begin (), v.end ());
        }
      for (std::size_t j = 0; j < n; j++)
        indices[j] = v[j].second;
    }

    // Sorts the tail of side LEFTRIGHT in the set ACC as its first read
    // would, polling between slices, and marks it sorted, so that the
    // reads that follow find it so.
    template <typename LeftRight, typename Acc>
    void sort_tail (Acc& acc)
    {
      namespace ba = boost::accumulators;
      auto& tail = ba::find_accumulator<ba::tag::tail<LeftRight>> (acc);
      using state
        = state_of<bool, std::vector<std::size_t>, std::vector<double>>;
      if constexpr (lists_state<decltype (tail), state>::value)
        {
          state s (tail);
          if (! s.complete () || s.template get<0> ())
            return;
          sort_tail_entries<LeftRight> (s.template get<1> (),
                                        s.template get<2> ());
          s.template get<0> () = true;
        }
    }

    // ---- Feeders that take one long step ------------------------------

    // Feeds a set ACC (a feeder for the passes, called with the sample, and
    // its weight in a weighted set) whose estimator takes one long step
    // when the LAST-th sample arrives: that sample goes to
    // DERIVED::step<WEIGHTED> (feed_last), FEED_LAST feeding it to the set,
    // which takes Boost's step in slices; every other sample goes to the
    // set directly.
    template <typename Derived, typename Acc>
    class one_step_feeder
    {
    public:
      one_step_feeder (Acc& acc, std::uint64_t last)
        : m_acc (acc), m_last (last), m_fed (0)
      { }

      // Not copied: the passes then call it through a reference.
      one_step_feeder (const one_step_feeder&) = delete;
      one_step_feeder& operator = (const one_step_feeder&) = delete;

      void operator () (double x)
      {
        if (++m_fed == m_last)
          static_cast<Derived&> (*this).template step<false>
            ([&] () { m_acc (x); });
        else
          m_acc (x);
      }

      void operator () (double x, double w)
      {
        using boost::accumulators::weight;
        if (++m_fed == m_last)
          static_cast<Derived&> (*this).template step<true>
            ([&] () { m_acc (x, weight = w); });
        else
          m_acc (x, weight = w);
      }

      void exchange (estimators::state_archive& ar)
      {
        ar & m_fed;
      }

    protected:
      Acc& m_acc;

    private:
      std::uint64_t m_last;
      std::uint64_t m_fed;
    };

    // ---- Density: the bins formed when the cache fills ----------------

    // The state of a Boost density estimator whose cache holds entries of
    // the type CACHE (samples; (sample, weight) pairs in the weighted one),
    // in the order its serialize member lists it.
    template <typename Cache>
    using density_state
      = state_of<std::size_t, Cache, std::size_t, std::vector<double>,
                 std::vector<double>, std::vector<std::pair<double, double>>,
                 bool>;

    // The cache of the density estimator FEATURE of the set ACC, whose
    // first entries are the samples it was fed, in order, up to its cache
    // size; null where Boost's state cannot be read.
    template <typename Feature, typename Cache, typename Acc>
    const Cache *density_cache_of (Acc& acc)
    {
      namespace ba = boost::accumulators;
      auto& density = ba::find_accumulator<Feature> (acc);
      if constexpr (lists_state<decltype (density),
                                density_state<Cache>>::value)
        {
          density_state<Cache> s (density);
          if (s.complete ())
            return &s.template get<1> ();
        }
      return nullptr;
    }

    // V grown to N value-initialized entries, in slices between polls:
    // the pages of a vector of millions are touched as it is filled.
    template <typename T>
    void grow_in_slices (std::vector<T>& v, std::size_t n)
    {
      v.reserve (n);
      const std::size_t step = poll_interval (1);
      while (v.size () < n)
        {
          v.resize (n - v.size () > step ? v.size () + step : n);
          octave_quit ();
        }
    }

    // Boost's density estimator FEATURE in the set ACC, built with a cache
    // and a number of bins of 0, given CACHE entries of the type CACHE_T
    // and BINS bins as its constructor gives them (zeros), in slices
    // between polls.  Boost's constructor fills them in one step, and the
    // set's copies them more than once: with millions of bins, seconds
    // that no poll reaches.  False, with the set left as it was, where
    // Boost's state cannot be read.
    template <typename Feature, typename CacheT, typename Acc>
    bool size_density (Acc& acc, std::uint64_t cache, std::uint64_t bins)
    {
      namespace ba = boost::accumulators;
      auto& density = ba::find_accumulator<Feature> (acc);
      if constexpr (lists_state<decltype (density),
                                density_state<CacheT>>::value)
        {
          density_state<CacheT> s (density);
          if (! s.complete ())
            return false;
          grow_in_slices (s.template get<1> (), cache);
          grow_in_slices (s.template get<3> (), bins + 2);
          grow_in_slices (s.template get<4> (), bins + 2);
          grow_in_slices (s.template get<5> (), bins + 2);
          s.template get<0> () = cache;
          s.template get<2> () = bins;
          return true;
        }
      return false;
    }

    // ACC, a set holding the density estimator FEATURE (cache entries of
    // the type CACHE_T) built with a cache and a number of bins of 0, given
    // CACHE entries and BINS bins: by size_density where Boost's state can
    // be read, by Boost's constructor otherwise.
    template <typename Feature, typename CacheT, typename Acc>
    void build_density (Acc& acc, std::uint64_t cache, std::uint64_t bins)
    {
      namespace ba = boost::accumulators;
      if (! size_density<Feature, CacheT> (acc, cache, bins))
        acc = Acc (ba::density_cache_size = cache,
                   ba::density_num_bins = bins);
    }

    // Feeds a set ACC holding Boost's density estimator FEATURE
    // (tag::density, or tag::weighted_density in a weighted set) whose
    // cache holds CACHE samples: a feeder for the passes, called with the
    // sample (and its weight).  Boost forms the bins and sorts the whole
    // cache into them in one step when the CACHE-th sample arrives; here
    // that sample only goes into the cache, and the same step, the same
    // operations in the same order, is then taken in slices.
    template <typename Feature, typename Acc>
    class density_feeder
      : public one_step_feeder<density_feeder<Feature, Acc>, Acc>
    {
      friend class one_step_feeder<density_feeder, Acc>;

    public:
      density_feeder (Acc& acc, std::uint64_t cache)
        : one_step_feeder<density_feeder, Acc> (acc, cache)
      { }

    private:
      static double value_of (double x) { return x; }
      static double value_of (const std::pair<double, double>& e)
      {
        return e.first;
      }

      // Boost counts a sample in its bin with ++ and a weighted one by
      // adding its weight.
      static void add_to (double& bin, double) { ++bin; }
      static void add_to (double& bin, const std::pair<double, double>& e)
      {
        bin += e.second;
      }

      // The bins formed and the cache sorted into them.
      template <bool Weighted, typename FeedLast>
      void step (FeedLast feed_last)
      {
        namespace ba = boost::accumulators;
        using Cache = typename std::conditional
          <Weighted, std::vector<std::pair<double, double>>,
           std::vector<double>>::type;
        auto& density = ba::find_accumulator<Feature> (this->m_acc);
        using state = density_state<Cache>;
        if constexpr (lists_state<decltype (density), state>::value)
          {
            state s (density);
            if (s.complete ())
              {
                std::size_t& cache_size = s.template get<0> ();
                const Cache& cache = s.template get<1> ();
                const std::size_t num_bins = s.template get<2> ();
                std::vector<double>& in_bin = s.template get<3> ();
                std::vector<double>& positions = s.template get<4> ();

                // The sample is cached and counted, and no bin is formed:
                // to Boost the cache is one sample short of full.
                cache_size++;
                feed_last ();
                cache_size--;

                // Boost's step, with its own expressions.
                const double minimum
                  = boost::numeric::fdiv (ba::extract::min (this->m_acc),
                                          static_cast<std::size_t> (1));
                const double maximum
                  = boost::numeric::fdiv (ba::extract::max (this->m_acc),
                                          static_cast<std::size_t> (1));
                const double bin_size
                  = boost::numeric::fdiv (maximum - minimum, num_bins);
                in_slices (num_bins + 2, [&] (octave_idx_type b,
                                              octave_idx_type e)
                {
                  for (std::size_t i = b; i < static_cast<std::size_t> (e); ++i)
                    positions[i] = minimum + (i - 1.) * bin_size;
                });
                in_slices (cache.size (), log_cost (num_bins + 2),
                           [&] (octave_idx_type b, octave_idx_type e)
                {
                  for (octave_idx_type j = b; j < e; j++)
                    {
                      const double x = value_of (cache[j]);
                      if (x < positions[1])
                        add_to (in_bin[0], cache[j]);
                      else if (x >= positions[num_bins + 1])
                        add_to (in_bin[num_bins + 1], cache[j]);
                      else
                        {
                          const auto it = std::upper_bound
                            (positions.begin (), positions.end (), x);
                          add_to (in_bin[(it - positions.begin ()) - 1],
                                  cache[j]);
                        }
                    }
                });
                return;
              }
          }
        feed_last ();
      }
    };

    template <typename Feature, typename Acc>
    density_feeder<Feature, Acc> feed_density (Acc& acc, std::uint64_t cache)
    {
      return density_feeder<Feature, Acc> (acc, cache);
    }

    // Feeds the first N entries of HELD, samples held back from a density
    // set of NUM_BINS bins, in order to F, its feeder (a density_feeder),
    // in slices between polls; FEED (F, entry) feeds one entry.
    template <typename Feeder, typename Held, typename Feed>
    void feed_held (Feeder& f, const Held& held, std::size_t n,
                    std::uint64_t num_bins, Feed feed)
    {
      in_slices (n, log_cost (num_bins + 2),
                 [&] (octave_idx_type b, octave_idx_type e)
      {
        for (octave_idx_type i = b; i < e; i++)
          feed (f, held[i]);
      });
    }

    // ---- P^2 cumulative distribution: the first sort of its markers ----

    // Feeds a set ACC holding Boost's P^2 cumulative-distribution estimator
    // of CELLS cells: FEATURE is tag::p_square_cumulative_distribution, or
    // tag::weighted_p_square_cumulative_distribution in a weighted set.
    // When the (CELLS + 1)-th sample arrives, Boost sorts the samples so
    // far into the marker heights in one step: with std::sort in the
    // unweighted estimator, with a selection sort that carries the weights
    // along (CELLS^2 / 2 comparisons) in the weighted one.  Here that
    // sample is only stored, and the sort is then made in slices: where no
    // two heights are equal the sorted order is the only one, which a
    // sort of the (height, weight) pairs reaches fast; otherwise, as
    // Boost makes it (the selection sort in slices between polls).
    template <typename Feature, typename Acc>
    class p_square_feeder
      : public one_step_feeder<p_square_feeder<Feature, Acc>, Acc>
    {
      friend class one_step_feeder<p_square_feeder, Acc>;

    public:
      p_square_feeder (Acc& acc, std::uint64_t cells)
        : one_step_feeder<p_square_feeder, Acc> (acc, cells + 1)
      { }

    private:
      // The first sort of the markers.
      template <bool Weighted, typename FeedLast>
      void step (FeedLast feed_last)
      {
        namespace ba = boost::accumulators;
        auto& estimator = ba::find_accumulator<Feature> (this->m_acc);
        typedef std::vector<double> array;
        typedef std::vector<std::pair<double, double>> histogram;
        // The weighted estimator has no vector of position increments.
        using state = typename std::conditional
          <Weighted,
           state_of<std::size_t, array, array, array, histogram, bool>,
           state_of<std::size_t, array, array, array, array, histogram,
                    bool>>::type;
        if constexpr (lists_state<decltype (estimator), state>::value)
          {
            state s (estimator);
            if (s.complete ())
              {
                std::size_t& num_cells = s.template get<0> ();
                array& heights = s.template get<1> ();
                array& positions = s.template get<2> ();

                // Stored, not sorted: to Boost one sample is still missing.
                num_cells++;
                feed_last ();
                num_cells--;

                if constexpr (Weighted)
                  {
                    sort_with_weights (heights, positions);
                    // Boost's initial positions: the weights summed up.
                    for (std::size_t i = 1; i < num_cells; ++i)
                      positions[i] += positions[i - 1];
                  }
                else
                  sort_heights (heights);
                return;
              }
          }
        feed_last ();
      }

      // std::sort (HEIGHTS): only -0 and +0 are equal without being the
      // same value, so any sort gives its result unless both are there.
      static void sort_heights (std::vector<double>& heights)
      {
        bool neg_zero = false, pos_zero = false;
        for (double h : heights)
          if (h == 0)
            (std::signbit (h) ? neg_zero : pos_zero) = true;
        if ((neg_zero && pos_zero)
            || ! scratch_fits (heights.size () * sizeof (double)))
          std::sort (heights.begin (), heights.end ());
        else
          sort_in_slices (heights, std::less<double> ());
      }

      // Boost's selection sort of HEIGHTS carrying WEIGHTS along.
      static void sort_with_weights (std::vector<double>& heights,
                                     std::vector<double>& weights)
      {
        const std::size_t n = heights.size ();
        if (scratch_fits (2.0 * n * sizeof (std::pair<double, double>)))
          {
            std::vector<std::pair<double, double>> v (n);
            for (std::size_t i = 0; i < n; i++)
              v[i] = std::make_pair (heights[i], weights[i]);
            const auto less = [] (const std::pair<double, double>& a,
                                  const std::pair<double, double>& b)
            {
              return a.first < b.first;
            };
            sort_in_slices (v, less);
            std::size_t k = 1;
            while (k < n && less (v[k-1], v[k]))
              k++;
            if (k >= n)
              {
                for (std::size_t i = 0; i < n; i++)
                  {
                    heights[i] = v[i].first;
                    weights[i] = v[i].second;
                  }
                return;
              }
          }

        // As Boost makes it: the smallest of the rest to the front, its
        // weight with it.
        auto begin = heights.begin ();
        const auto end = heights.end ();
        std::size_t pos = 0;
        while (begin != end)
          {
            const octave_idx_type step
              = poll_interval (static_cast<std::uint64_t> (end - begin));
            for (octave_idx_type j = 0; j < step && begin != end; j++)
              {
                const auto min = std::min_element (begin, end);
                const std::size_t d = std::distance (begin, min);
                std::swap (*begin, *min);
                std::swap (weights[pos], weights[pos + d]);
                ++begin;
                ++pos;
              }
            octave_quit ();
          }
      }
    };

    template <typename Feature, typename Acc>
    p_square_feeder<Feature, Acc> feed_p_square (Acc& acc, std::uint64_t cells)
    {
      return p_square_feeder<Feature, Acc> (acc, cells);
    }
  }
}

#endif
