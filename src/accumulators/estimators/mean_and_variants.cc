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

// boost_accumulators_mean_and_variants: the mean, the count and the sum, and
// with WEIGHTS their weighted forms and the mean of the weights.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/count.hpp>
#include <boost/accumulators/statistics/mean.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/sum.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class mean_estimator final : public copyable<mean_estimator>
      {
      public:
        mean_estimator (const char *, const octave_value_list&) { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          if (weights)
            intake::each_pair (data, *weights, intake::feed_weighted (m_weighted));
          else
            intake::each_sample (data, intake::feed_all (m_plain));
        }

        octave_value result (const char *, bool weighted) override
        {
          if (! weighted)
            return intake::record ()
              .add ("mean", extract::mean (m_plain))
              .add ("count", intake::as_double (extract::count (m_plain)))
              .add ("sum", extract::sum (m_plain));
          return intake::record ()
            .add ("mean", extract::mean (m_weighted))
            .add ("count", intake::as_double (extract::count (m_weighted)))
            .add ("sum", extract::sum (m_weighted))
            .add ("mean_of_weights", extract::mean_of_weights (m_weighted));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<mean_estimator> (other);
          merge_sets (m_plain, o.m_plain);
          merge_sets (m_weighted, o.m_weighted);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_plain & m_weighted;
        }

      private:
        accumulator_set<double, stats<tag::mean, tag::sum, tag::count>>
          m_plain;
        accumulator_set<double, stats<tag::mean, tag::sum,
                                      tag::mean_of_weights, tag::count>,
                        double> m_weighted;
      };
    }

    extern const kind mean_and_variants
      = kind ("boost_accumulators_mean_and_variants", make<mean_estimator>)
          .with_weights (weights_use::optional);
  }
}
