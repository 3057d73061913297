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

// The estimators of density and weighted_density.

#ifndef BOCT_ESTIMATORS_DENSITY_ESTIMATOR_H
#define BOCT_ESTIMATORS_DENSITY_ESTIMATOR_H

#include "../estimator.h"
#include "../long_steps.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/density.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/weighted_density.hpp>

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // Boost's density estimator forms its bins when its cache of CACHE
      // samples is full, and answers all zeros before.  The function forms
      // them from all the samples when they are fewer, as with a cache of
      // their number.  So the estimator holds the first samples itself
      // until CACHE of them have come; only then is Boost's set built and
      // fed them.  A read-out before that builds a set with a cache of
      // exactly the samples held, on the side.
      template <bool Weighted>
      class density_estimator final : public estimator
      {
        typedef typename std::conditional
          <Weighted, tag::weighted_density, tag::density>::type feature;
        typedef typename std::conditional
          <Weighted, accumulator_set<double, stats<feature>, double>,
           accumulator_set<double, stats<feature>>>::type set_type;
        typedef intake::density_feeder<feature, set_type> feeder_type;
        // Boost's cache holds samples, or (sample, weight) pairs.
        typedef typename std::conditional
          <Weighted, std::vector<std::pair<double, double>>,
           std::vector<double>>::type cache_entries;

        // A held sample, with its weight in the weighted estimator.
        struct held
        {
          double x;
          double w;
        };

      public:
        density_estimator (std::uint64_t cache, std::uint64_t bins)
          : m_cache (cache), m_bins (bins)
        { }

        // The set built at once with a cache of CACHE samples, where that
        // many will come (the function's pass over a DATA it has counted).
        density_estimator (std::uint64_t cache, std::uint64_t bins, bool)
          : m_cache (cache), m_bins (bins)
        {
          build (m_set, m_feed, cache);
        }

        void add (const NDArray& data, const NDArray *weights) override
        {
          const std::uint64_t cost = intake::log_cost (m_bins + 2);
          if (m_feed)
            {
              if constexpr (Weighted)
                intake::each_pair (data, *weights, *m_feed, cost);
              else
                intake::each_sample (data, *m_feed, cost);
              return;
            }
          const double *x = data.data ();
          const double *w = Weighted ? weights->data () : nullptr;
          intake::in_slices (data.numel (), cost,
                             [&] (octave_idx_type b, octave_idx_type e)
          {
            for (octave_idx_type i = b; i < e; i++)
              if (! std::isnan (x[i]) && ! (Weighted && std::isnan (w[i])))
                {
                  const held h = { x[i], Weighted ? w[i] : 0. };
                  if (m_feed)
                    feed (*m_feed, h);
                  else
                    {
                      m_held.push_back (h);
                      if (m_held.size () == m_cache)
                        {
                          build (m_set, m_feed, m_cache);
                          feed_held (*m_feed);
                          std::vector<held> ().swap (m_held);
                        }
                    }
                }
          });
        }

        octave_value result (const char *, bool) override
        {
          if (m_set)
            return read (*m_set);
          std::unique_ptr<set_type> set;
          std::unique_ptr<feeder_type> f;
          build (set, f, m_held.size ());
          feed_held (*f);
          return read (*set);
        }

        void merge (const estimator&, const char *who) override
        {
          cannot_merge (who, "the bins of each stream are formed from its own first samples and cannot be combined");
        }

        void exchange (state_archive& ar) override
        {
          ar.param (m_cache);
          ar.param (m_bins);
          std::vector<std::pair<double, double>> held_pairs;
          if (! ar.loading ())
            for (const held& h : m_held)
              held_pairs.emplace_back (h.x, h.w);
          ar.bounded (held_pairs, m_cache);
          bool built = static_cast<bool> (m_set);
          ar & built;
          if (ar.loading ())
            {
              // The bins are formed when the samples held reach the
              // cache, which is then emptied.
              if (built ? ! held_pairs.empty ()
                        : held_pairs.size () >= m_cache)
                ar.refuse ("the density's samples held and its bins "
                           "disagree");
              m_held.clear ();
              for (const auto& p : held_pairs)
                m_held.push_back (held { p.first, p.second });
              if (built && ! m_set)
                build (m_set, m_feed, m_cache);
            }
          if (built)
            ar & *m_set & *m_feed;
        }

      private:
        void build (std::unique_ptr<set_type>& set,
                    std::unique_ptr<feeder_type>& f, std::uint64_t cache)
        {
          set.reset (new set_type (density_cache_size = 0,
                                   density_num_bins = 0));
          intake::build_density<feature, cache_entries> (*set, cache, m_bins);
          f.reset (new feeder_type (*set, cache));
        }

        static void feed (feeder_type& f, const held& h)
        {
          if constexpr (Weighted)
            f (h.x, h.w);
          else
            f (h.x);
        }

        void feed_held (feeder_type& f) const
        {
          intake::feed_held (f, m_held, m_held.size (), m_bins, feed);
        }

        static octave_value read (const set_type& set)
        {
          if constexpr (Weighted)
            return intake::two_columns (extract::weighted_density (set));
          else
            return intake::two_columns (extract::density (set));
        }

        std::uint64_t m_cache;
        std::uint64_t m_bins;
        std::vector<held> m_held;
        std::unique_ptr<set_type> m_set;
        std::unique_ptr<feeder_type> m_feed;
      };

      template <bool Weighted>
      std::unique_ptr<estimator>
      make_density (const char *who, const octave_value_list& options,
                    const NDArray *whole)
      {
        // Per bin: its count (weight) and position, the histogram pair and
        // the result row.
        const intake::density_options o
          = intake::read_density_options (who, options, 100, 48);

        // The function's DATA without WEIGHTS: its kept samples are
        // counted, and the cache is never larger.
        if (whole && ! Weighted)
          return std::unique_ptr<estimator>
            (new density_estimator<Weighted>
               (intake::density_cache (o.cache, *whole), o.bins, true));
        return std::unique_ptr<estimator>
          (new density_estimator<Weighted> (o.cache, o.bins));
      }
    }
  }
}

#endif
