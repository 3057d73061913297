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

// boost_accumulators_sum_and_variants: the running sum and the count, and with
// WEIGHTS the weighted sum, the sum of weights and the plain sum of the kept
// values.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/count.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/sum.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class sum_estimator final : public copyable<sum_estimator>
      {
      public:
        sum_estimator (const char *, const octave_value_list&) { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          if (! weights)
            {
              intake::each_sample (data, intake::feed_all (m_plain));
              return;
            }
          intake::each_pair (data, *weights, intake::feed_with
                             ([] (double x, double w, auto& a, auto& v) BOCT_ALWAYS_INLINE
                              {
                                a (x, weight = w);
                                v (x);
                              }, m_weighted, m_variates));
        }

        octave_value result (const char *, bool weighted) override
        {
          if (! weighted)
            return intake::record ()
              .add ("sum", extract::sum (m_plain))
              .add ("sum_kahan", extract::sum (m_plain))
              .add ("count", intake::as_double (extract::count (m_plain)));
          return intake::record ()
            .add ("sum", extract::sum (m_weighted))
            .add ("sum_of_weights", extract::sum_of_weights (m_weighted))
            .add ("sum_of_variates", extract::sum (m_variates))
            .add ("count", intake::as_double (extract::count (m_weighted)));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<sum_estimator> (other);
          merge_sets (m_plain, o.m_plain);
          merge_sets (m_weighted, o.m_weighted);
          merge_sets (m_variates, o.m_variates);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_plain & m_weighted & m_variates;
        }

      private:
        accumulator_set<double, stats<tag::sum, tag::count>> m_plain;
        accumulator_set<double, stats<tag::sum, tag::sum_of_weights,
                                      tag::count>, double> m_weighted;
        accumulator_set<double, stats<tag::sum>> m_variates;
      };
    }

    extern const kind sum_and_variants
      = kind ("boost_accumulators_sum_and_variants", make<sum_estimator>)
          .with_weights (weights_use::optional);
  }
}
