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

// boost_accumulators_weighted_skewness: the skewness of the weighted moments,
// NaN for values that are all equal.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"
#include "../shape.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/weighted_skewness.hpp>

#include <cstdint>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class weighted_skewness_estimator final
        : public copyable<weighted_skewness_estimator>
      {
      public:
        weighted_skewness_estimator (const char *, const octave_value_list&)
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          m_fed += intake::each_pair (data, *weights,
                                      intake::feed_weighted (m_acc));
          m_equal.look (data, *weights);
        }

        octave_value result (const char *who, bool) override
        {
          intake::require_samples (who, m_fed);
          return m_equal.shape_or_nan (extract::weighted_skewness (m_acc));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<weighted_skewness_estimator> (other);
          merge_sets (m_acc, o.m_acc);
          m_fed += o.m_fed;
          m_equal.merge (o.m_equal);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc & m_fed & m_equal;
        }

      private:
        accumulator_set<double, stats<tag::weighted_skewness>, double> m_acc;
        std::uint64_t m_fed = 0;
        intake::equal_watch m_equal;
      };
    }

    extern const kind weighted_skewness
      = kind ("boost_accumulators_weighted_skewness",
              make<weighted_skewness_estimator>)
          .with_weights (weights_use::required);
  }
}
