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

// boost_accumulators_kurtosis: the excess kurtosis from the raw moments, NaN
// for samples that are all equal.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"
#include "../shape.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/kurtosis.hpp>
#include <boost/accumulators/statistics/stats.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class kurtosis_estimator final : public copyable<kurtosis_estimator>
      {
      public:
        kurtosis_estimator (const char *, const octave_value_list&) { }

        void add (const NDArray& data, const NDArray *) override
        {
          intake::each_sample (data, intake::feed_all (m_acc));
          m_equal.look (data);
        }

        octave_value result (const char *, bool) override
        {
          return m_equal.shape_or_nan (extract::kurtosis (m_acc));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<kurtosis_estimator> (other);
          merge_sets (m_acc, o.m_acc);
          m_equal.merge (o.m_equal);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc & m_equal;
        }

      private:
        accumulator_set<double, stats<tag::kurtosis>> m_acc;
        intake::equal_watch m_equal;
      };
    }

    extern const kind kurtosis
      = kind ("boost_accumulators_kurtosis", make<kurtosis_estimator>);
  }
}
