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

// boost_accumulators_min and boost_accumulators_max: the running extremes.

#ifndef BOCT_ESTIMATORS_EXTREME_ESTIMATOR_H
#define BOCT_ESTIMATORS_EXTREME_ESTIMATOR_H

#include "../estimator.h"
#include "../merge.h"
#include "../extreme.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/max.hpp>
#include <boost/accumulators/statistics/min.hpp>
#include <boost/accumulators/statistics/stats.hpp>

#include <functional>
#include <limits>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // The minimum (tag::min, std::less) or the maximum (tag::max,
      // std::greater).
      template <typename Feature, typename Better>
      class extreme_estimator final
        : public copyable<extreme_estimator<Feature, Better>>
      {
      public:
        extreme_estimator (const char *, const octave_value_list&) { }

        void add (const NDArray& data, const NDArray *) override
        {
          intake::feed_extremes (data, m_acc, Better (), worst);
          intake::watch_extremes (data, running (), worst, m_watch);
        }

        octave_value result (const char *, bool) override
        {
          return intake::settle_extreme (running (), worst, m_watch);
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<extreme_estimator> (other);
          merge_sets (m_acc, o.m_acc);
          m_watch.merge (o.m_watch);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc & m_watch;
        }

      private:
        // +Inf for the minimum, -Inf for the maximum: no sample is worse.
        static constexpr double worst
          = (Better () (0, 1) ? 1 : -1) * std::numeric_limits<double>::infinity ();

        double running () const
        {
          return extract_result<Feature> (m_acc);
        }

        accumulator_set<double, stats<Feature>> m_acc;
        intake::extreme_watch m_watch;
      };
    }
  }
}

#endif
