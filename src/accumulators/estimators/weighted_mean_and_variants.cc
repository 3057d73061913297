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

// boost_accumulators_weighted_mean_and_variants: the weighted mean (also as
// the weighted mean of the values taken as variates), the sum of weights and
// the count.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/count.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/sum.hpp>
#include <boost/accumulators/statistics/variates/covariate.hpp>
#include <boost/accumulators/statistics/weighted_mean.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class weighted_mean_estimator final
        : public copyable<weighted_mean_estimator>
      {
      public:
        weighted_mean_estimator (const char *, const octave_value_list&) { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          intake::each_pair (data, *weights,
                             intake::feed_weighted_self_variate (m_acc));
        }

        octave_value result (const char *who, bool) override
        {
          intake::require_samples (who, extract::count (m_acc));
          return intake::record ()
            .add ("weighted_mean", extract::weighted_mean (m_acc))
            .add ("weighted_mean_of_variates",
                  extract::weighted_mean_of_variates<double, tag::covariate1>
                    (m_acc))
            .add ("sum_of_weights", extract::sum_of_weights (m_acc))
            .add ("count", intake::as_double (extract::count (m_acc)));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<weighted_mean_estimator> (other);
          merge_sets (m_acc, o.m_acc);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc;
        }

      private:
        accumulator_set<double, stats<tag::weighted_mean, tag::sum_of_weights,
                                      tag::weighted_mean_of_variates
                                        <double, tag::covariate1>,
                                      tag::count>, double> m_acc;
      };
    }

    extern const kind weighted_mean_and_variants
      = kind ("boost_accumulators_weighted_mean_and_variants",
              make<weighted_mean_estimator>)
          .with_weights (weights_use::required);
  }
}
