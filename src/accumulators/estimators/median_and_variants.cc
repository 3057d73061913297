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

// boost_accumulators_median_and_variants: the median by the P^2 quantile, by
// density estimation and by the P^2 cumulative distribution, all three in one
// pass.

#include "../estimator.h"
#include "../long_steps.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/count.hpp>
#include <boost/accumulators/statistics/density.hpp>
#include <boost/accumulators/statistics/median.hpp>
#include <boost/accumulators/statistics/p_square_cumul_dist.hpp>
#include <boost/accumulators/statistics/stats.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      template <typename Range>
      bool
      density_median_defined (const Range& hist, std::size_t cnt)
      {
        const std::ptrdiff_t n = hist.end () - hist.begin ();
        double sum = 0;
        std::ptrdiff_t i = 0;
        for (auto it = hist.begin (); sum < 0.5 * cnt; ++it, ++i)
          {
            if (i == n)
              return false;
            sum += it->second * cnt;
          }
        return i >= 1 && i < n;
      }

      template <typename Range>
      bool
      cdist_median_defined (const Range& hist)
      {
        const std::ptrdiff_t n = hist.end () - hist.begin ();
        std::ptrdiff_t i = 0;
        for (auto it = hist.begin (); it != hist.end () && it->second < 0.5;
             ++it)
          i++;
        return i >= 1 && i + 1 < n;
      }

      const double nan = std::numeric_limits<double>::quiet_NaN ();

      // The cumulative distribution's cells.
      const std::uint64_t cells = 100;

      typedef accumulator_set<double, stats<tag::median(with_density)>>
        density_set;

      // The density median of ACC, or NaN where Boost's would read outside
      // the estimator's data.  Boost's read-out adds to a running sum that
      // it keeps in the set, so that a second read after more samples
      // starts from the first one's sum, and a copy of the set to read
      // from would copy its bins, millions of them, in one step: the
      // median is Boost's first read-out, made here with its own
      // expressions from a sum of 0 (the density's own read-out forms the
      // histogram afresh after every sample), the set left unchanged.
      double
      density_median (const density_set& acc)
      {
        const auto hist = extract::density (acc);
        const std::size_t cnt = extract::count (acc);
        if (! density_median_defined (hist, cnt))
          return nan;
        double sum = 0;
        auto it = hist.begin ();
        for (std::size_t i = 0; sum < 0.5 * cnt; ++it, ++i)
          {
            sum += it->second * cnt;
            if (i % 65536 == 65535)
              octave_quit ();
          }
        --it;
        const double over = (sum - 0.5 * cnt) / (it->second * cnt);
        return it->first * over + (it + 1)->first * (1. - over);
      }

      // The density estimator forms its bins when its cache of CACHE
      // samples is full.  Until then it holds the samples fed, and the
      // median is read from an estimator whose cache is as large as their
      // number, fed the same samples: the bins formed from all of them, as
      // the function forms them for fewer samples than its cache.
      class median_estimator final : public estimator
      {
      public:
        median_estimator (std::uint64_t cache, std::uint64_t bins)
          : m_cache (cache), m_bins (bins),
            m_density (density_cache_size = 0, density_num_bins = 0),
            m_cdist (p_square_cumulative_distribution_num_cells = cells),
            m_feed_density (m_density, cache)
        {
          intake::build_density<tag::density, std::vector<double>>
            (m_density, cache, bins);
        }

        void add (const NDArray& data, const NDArray *) override
        {
          m_fed += intake::each_sample
            (data, intake::feed_all (m_p_square, m_feed_density, m_cdist),
             cells + intake::log_cost (m_bins + 2));
        }

        octave_value result (const char *, bool) override
        {
          return intake::record ()
            .add ("median_p_square", extract::median (m_p_square))
            .add ("median_density",
                  m_fed < m_cache ? held_median ()
                  : density_median (m_density))
            .add ("median_cdist",
                  m_fed <= cells ? held_cdist_median ()
                  : cdist_median_defined
                      (extract::p_square_cumulative_distribution (m_cdist))
                  ? extract::median (m_cdist) : nan);
        }

        void merge (const estimator&, const char *who) override
        {
          cannot_merge (who, "its P^2 markers and the bins of its density, formed from the first samples of each stream, cannot be combined");
        }

        void exchange (state_archive& ar) override
        {
          ar.param (m_cache);
          ar.param (m_bins);
          ar & m_fed & m_p_square & m_density & m_cdist & m_feed_density;
        }

      private:
        // Until CELLS + 1 samples have come, the cumulative distribution's
        // markers are the samples themselves, in the order of arrival, and
        // Boost's median of them is no estimate (it reads markers not yet
        // placed): the median is that of the samples held, the middle one
        // or the mean of the two middle ones; NaN with no sample.
        double held_cdist_median ()
        {
          if (m_fed == 0)
            return nan;
          const auto hist = extract::p_square_cumulative_distribution (m_cdist);
          std::vector<double> x;
          x.reserve (m_fed);
          auto it = hist.begin ();
          for (std::uint64_t i = 0; i < m_fed; i++, ++it)
            x.push_back (it->first);
          std::sort (x.begin (), x.end ());
          const std::size_t k = x.size () / 2;
          if (x.size () % 2)
            return x[k];
          const double a = x[k-1], b = x[k];
          const double m = (a + b) / 2;
          return (std::isinf (m) && std::isfinite (a) && std::isfinite (b)
                  ? a / 2 + b / 2 : m);
        }

        double held_median ()
        {
          const std::vector<double> *held
            = intake::density_cache_of<tag::density, std::vector<double>>
                (m_density);
          if (! held)
            return density_median (m_density);
          density_set acc (density_cache_size = 0, density_num_bins = 0);
          intake::build_density<tag::density, std::vector<double>>
            (acc, m_fed, m_bins);
          auto feed = intake::feed_density<tag::density> (acc, m_fed);
          intake::feed_held (feed, *held, m_fed, m_bins,
                             [] (auto& f, double x) { f (x); });
          return density_median (acc);
        }

        std::uint64_t m_cache;
        std::uint64_t m_bins;
        std::uint64_t m_fed = 0;
        accumulator_set<double, stats<tag::median(with_p_square_quantile)>>
          m_p_square;
        density_set m_density;
        accumulator_set<double, stats<tag::median
                                        (with_p_square_cumulative_distribution)>>
          m_cdist;
        intake::density_feeder<tag::density, density_set> m_feed_density;
      };

      std::unique_ptr<estimator>
      make_median (const char *who, const octave_value_list& options,
                   const NDArray *whole)
      {
        // Per bin: its count and position and the histogram pair.
        const intake::density_options o
          = intake::read_density_options (who, options, 1000, 32);
        if (whole)
          return std::unique_ptr<estimator>
            (new median_estimator (intake::density_cache (o.cache, *whole),
                                   o.bins));
        // The cache is made whole with the estimator.
        intake::require_memory (who, "CACHE_SIZE", o.cache, 0, 8);
        return std::unique_ptr<estimator>
          (new median_estimator (o.cache, o.bins));
      }
    }

    extern const kind median_and_variants
      = kind ("boost_accumulators_median_and_variants", make_median)
          .options (0, 2);
  }
}
