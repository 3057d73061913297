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

// boost_accumulators_count: the number of kept samples.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/count.hpp>
#include <boost/accumulators/statistics/stats.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class count_estimator final : public copyable<count_estimator>
      {
      public:
        count_estimator (const char *, const octave_value_list&) { }

        void add (const NDArray& data, const NDArray *) override
        {
          intake::each_sample (data, intake::feed_all (m_acc));
        }

        octave_value result (const char *, bool) override
        {
          return intake::as_double (extract::count (m_acc));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<count_estimator> (other);
          merge_sets (m_acc, o.m_acc);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc;
        }

      private:
        accumulator_set<double, stats<tag::count>> m_acc;
      };
    }

    extern const kind count
      = kind ("boost_accumulators_count", make<count_estimator>);
  }
}
