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

// boost_accumulators_weighted_kurtosis: the excess kurtosis of the weighted
// moments, NaN for values that are all equal (or none).

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"
#include "../shape.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/weighted_kurtosis.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class weighted_kurtosis_estimator final
        : public copyable<weighted_kurtosis_estimator>
      {
      public:
        weighted_kurtosis_estimator (const char *, const octave_value_list&)
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          intake::each_pair (data, *weights, intake::feed_weighted (m_acc));
          m_equal.look (data, *weights);
        }

        octave_value result (const char *, bool) override
        {
          return m_equal.shape_or_nan (extract::weighted_kurtosis (m_acc));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<weighted_kurtosis_estimator> (other);
          merge_sets (m_acc, o.m_acc);
          m_equal.merge (o.m_equal);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc & m_equal;
        }

      private:
        accumulator_set<double, stats<tag::weighted_kurtosis>, double> m_acc;
        intake::equal_watch m_equal;
      };
    }

    extern const kind weighted_kurtosis
      = kind ("boost_accumulators_weighted_kurtosis",
              make<weighted_kurtosis_estimator>)
          .with_weights (weights_use::required);
  }
}
