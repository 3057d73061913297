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

#include "estimator.h"
#include "long_steps.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/p_square_cumul_dist.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/weighted_p_square_cumul_dist.hpp>

#include <type_traits>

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
              return intake::two_columns
                (extract::weighted_p_square_cumulative_distribution (m_acc));
            }
          else
            return intake::two_columns
              (extract::p_square_cumulative_distribution (m_acc));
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

    extern const kind p_square_cumulative_distribution
      = kind ("boost_accumulators_p_square_cumulative_distribution",
              make_p_square_cdf<false>).options (0, 1);

    extern const kind weighted_p_square_cumulative_distribution
      = kind ("boost_accumulators_weighted_p_square_cumulative_distribution",
              make_p_square_cdf<true>).options (0, 1)
          .with_weights (weights_use::required);
  }
}
