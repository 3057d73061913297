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

// boost_accumulators_weighted_covariance: the weighted population covariance
// of the rows' X (column 1) and Y (column 2), updated row by row; each row of
// weight 1 without WEIGHTS.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/variates/covariate.hpp>
#include <boost/accumulators/statistics/weighted_covariance.hpp>

#include <cstdint>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class weighted_covariance_estimator final
        : public copyable<weighted_covariance_estimator>
      {
      public:
        weighted_covariance_estimator (const char *, const octave_value_list&)
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          if (! weights)
            m_valid += intake::each_row (data, intake::feed_with
                                           ([] (double x, double y, auto& a) BOCT_ALWAYS_INLINE
                                            {
                                              a (x, weight = 1.0,
                                                 covariate1 = y);
                                            }, m_acc));
          else
            m_valid += intake::each_weighted_row
              (data, *weights, intake::feed_with
                                 ([] (double x, double y, double w, auto& a) BOCT_ALWAYS_INLINE
                                  {
                                    a (x, weight = w, covariate1 = y);
                                  }, m_acc)).valid;
        }

        octave_value result (const char *who, bool) override
        {
          // A row with X and Y counts even when its NaN weight kept it out.
          intake::require_samples (who, m_valid);
          return extract::weighted_covariance (m_acc);
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<weighted_covariance_estimator> (other);
          merge_sets (m_acc, o.m_acc);
          m_valid += o.m_valid;
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc & m_valid;
        }

      private:
        accumulator_set<double, stats<tag::weighted_covariance
                                        <double, tag::covariate1>>,
                        double> m_acc;
        std::uint64_t m_valid = 0;   // rows with X and Y both numbers
      };
    }

    extern const kind weighted_covariance
      = kind ("boost_accumulators_weighted_covariance",
              make<weighted_covariance_estimator>)
          .with_weights (weights_use::optional).row_reader ();
  }
}
