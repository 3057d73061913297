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

// boost_accumulators_weighted_variance_and_variants: the weighted population
// variance, the weighted mean and the count, by the lazy or the immediate
// method.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/count.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/weighted_mean.hpp>
#include <boost/accumulators/statistics/weighted_variance.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // The lazy method: the variance from the weighted sums when read.
      struct lazy_weighted_method
      {
        typedef accumulator_set<double, stats<tag::lazy_weighted_variance,
                                              tag::weighted_mean, tag::count>,
                                double> set;
        static constexpr intake::variance_method method
          = intake::variance_method::lazy;

        static double variance (const set& acc)
        {
          // The weighted second moment less the squared mean can come out
          // a little below zero by rounding when the samples are (nearly)
          // equal.
          const double v = extract::weighted_variance (acc);
          return v < 0 ? 0 : v;
        }
      };

      // The immediate method: the variance updated at every sample.
      struct immediate_weighted_method
      {
        typedef accumulator_set<double, stats<tag::weighted_variance,
                                              tag::immediate_weighted_mean,
                                              tag::count>, double> set;
        static constexpr intake::variance_method method
          = intake::variance_method::immediate;

        static double variance (const set& acc)
        {
          return extract::weighted_variance (acc);
        }
      };

      template <typename Method>
      class weighted_variance_estimator final
        : public copyable<weighted_variance_estimator<Method>>
      {
      public:
        void add (const NDArray& data, const NDArray *weights) override
        {
          intake::each_pair (data, *weights, intake::feed_weighted (m_acc));
        }

        octave_value result (const char *, bool) override
        {
          return intake::record ()
            .add ("variance", Method::variance (m_acc))
            .add ("weighted_mean", extract::weighted_mean (m_acc))
            .add ("count", intake::as_double (extract::count (m_acc)))
            .add_text ("method", intake::method_name (Method::method));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<weighted_variance_estimator> (other);
          merge_sets (m_acc, o.m_acc);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc;
        }

      private:
        typename Method::set m_acc;
      };

      std::unique_ptr<estimator>
      make_weighted_variance (const char *who,
                              const octave_value_list& options,
                              const NDArray *)
      {
        if (intake::method (who, options, 0) == intake::variance_method::lazy)
          return std::unique_ptr<estimator>
            (new weighted_variance_estimator<lazy_weighted_method> ());
        return std::unique_ptr<estimator>
          (new weighted_variance_estimator<immediate_weighted_method> ());
      }
    }

    extern const kind weighted_variance_and_variants
      = kind ("boost_accumulators_weighted_variance_and_variants",
              make_weighted_variance)
          .options (0, 1).with_weights (weights_use::required);
  }
}
