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

// The estimators of p_square_cumulative_distribution and its weighted form.

#ifndef BOCT_ESTIMATORS_P_SQUARE_CDF_ESTIMATOR_H
#define BOCT_ESTIMATORS_P_SQUARE_CDF_ESTIMATOR_H

#include "../estimator.h"
#include "../long_steps.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/p_square_cumul_dist.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/weighted_p_square_cumul_dist.hpp>

#include <algorithm>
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
      template <bool Weighted>
      class p_square_cdf_estimator final : public estimator
      {
        typedef typename std::conditional
          <Weighted, tag::weighted_p_square_cumulative_distribution,
           tag::p_square_cumulative_distribution>::type feature;
        typedef typename std::conditional
          <Weighted, accumulator_set<double, stats<feature>, double>,
           accumulator_set<double, stats<feature>>>::type set_type;

      public:
        explicit p_square_cdf_estimator (std::uint64_t cells)
          : m_cells (cells),
            m_acc (p_square_cumulative_distribution_num_cells = cells),
            m_feed (m_acc, cells)
        { }

        // Every sample moves all the markers.
        void add (const NDArray& data, const NDArray *weights) override
        {
          if constexpr (Weighted)
            m_fed += intake::each_pair (data, *weights, m_feed, m_cells + 1);
          else
            m_fed += intake::each_sample (data, m_feed, m_cells + 1);
        }

        octave_value result (const char *who, bool) override
        {
          if constexpr (Weighted)
            {
              intake::require_samples (who, m_fed);
              return read (extract::weighted_p_square_cumulative_distribution
                             (m_acc));
            }
          else
            return read (extract::p_square_cumulative_distribution (m_acc));
        }

        void merge (const estimator&, const char *who) override
        {
          cannot_merge (who, "the P^2 markers of each stream follow the order of its own samples and cannot be combined");
        }

        void exchange (state_archive& ar) override
        {
          ar.param (m_cells);
          ar & m_fed & m_acc & m_feed;
        }

      private:
        // Boost's estimate, once CELLS + 1 samples have placed the markers.
        // Before, its markers are the samples in the order of arrival (then
        // zeros), each with its position or weight, and no distribution:
        // the answer is then the samples' own cumulative distribution, one
        // row per sample in ascending order (equal samples in the order of
        // arrival) with the share of the samples, or of the weight, up to
        // and including it, as Boost's markers give it when CELLS + 1
        // samples have come.  No sample, no row.
        template <typename Range>
        octave_value read (const Range& hist) const
        {
          if (m_fed > m_cells)
            return intake::two_columns (hist);
          std::vector<std::pair<double, double>> rows;
          rows.reserve (m_fed);
          auto it = hist.begin ();
          for (std::uint64_t i = 0; i < m_fed; i++, ++it)
            rows.push_back (*it);
          std::stable_sort (rows.begin (), rows.end (),
                            [] (const std::pair<double, double>& a,
                                const std::pair<double, double>& b)
                            {
                              return a.first < b.first;
                            });
          if constexpr (Weighted)
            {
              // Each weight as its share of the weight sum, summed up;
              // scaled so that the last is 1 where the sum is positive.
              double sum = 0;
              for (auto& r : rows)
                r.second = (sum += r.second);
              if (sum > 0)
                for (auto& r : rows)
                  r.second /= sum;
            }
          else
            for (std::size_t i = 0; i < rows.size (); i++)
              rows[i].second = (i + 1.) / m_fed;
          return intake::two_columns (rows);
        }

        std::uint64_t m_cells;
        std::uint64_t m_fed = 0;
        set_type m_acc;
        intake::p_square_feeder<feature, set_type> m_feed;
      };

      template <bool Weighted>
      std::unique_ptr<estimator>
      make_p_square_cdf (const char *who, const octave_value_list& options,
                         const NDArray *)
      {
        const std::uint64_t cells
          = intake::counted (who, options, 0, 100,
                             "NUM_CELLS must be a positive integer >= 2", 2,
                             intake::conversion::host);
        // Per marker: height, position, desired position (and its
        // increment, unweighted), the histogram pair and the result row.
        intake::require_memory (who, "NUM_CELLS", cells, 1,
                                Weighted ? 56 : 64);
        return std::unique_ptr<estimator>
          (new p_square_cdf_estimator<Weighted> (cells));
      }
    }
  }
}

#endif
