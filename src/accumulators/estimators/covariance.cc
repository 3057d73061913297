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

// boost_accumulators_covariance: the population covariance of the rows' X
// (column 1) and Y (column 2), updated row by row.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/covariance.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/variates/covariate.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class covariance_estimator final : public copyable<covariance_estimator>
      {
      public:
        covariance_estimator (const char *, const octave_value_list&) { }

        void add (const NDArray& data, const NDArray *) override
        {
          intake::each_row (data, intake::feed_with
                            ([] (double x, double y, auto& a) BOCT_ALWAYS_INLINE
                             {
                               a (x, covariate1 = y);
                             }, m_acc));
        }

        octave_value result (const char *, bool) override
        {
          return extract::covariance (m_acc);
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<covariance_estimator> (other);
          merge_sets (m_acc, o.m_acc);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc;
        }

      private:
        accumulator_set<double, stats<tag::covariance<double,
                                                      tag::covariate1>>>
          m_acc;
      };
    }

    extern const kind covariance
      = kind ("boost_accumulators_covariance", make<covariance_estimator>)
          .row_reader ();
  }
}
