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

// boost_accumulators_error_of_mean: the standard error of the mean.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/count.hpp>
#include <boost/accumulators/statistics/error_of_mean.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/variance.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class error_of_mean_estimator final
        : public copyable<error_of_mean_estimator>
      {
      public:
        error_of_mean_estimator (const char *, const octave_value_list&) { }

        void add (const NDArray& data, const NDArray *) override
        {
          intake::each_sample (data, intake::feed_all (m_acc));
        }

        octave_value result (const char *, bool) override
        {
          // The lazy variance beneath can come out a little below zero by
          // rounding when the samples are (nearly) equal; their error is 0,
          // not the NaN of the square root of a negative number.
          if (extract::variance (m_acc) < 0)
            return 0.0;
          return extract::error_of<tag::mean> (m_acc);
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<error_of_mean_estimator> (other);
          merge_sets (m_acc, o.m_acc);
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc;
        }

      private:
        accumulator_set<double, stats<tag::error_of<tag::mean>, tag::count>>
          m_acc;
      };
    }

    extern const kind error_of_mean
      = kind ("boost_accumulators_error_of_mean",
              make<error_of_mean_estimator>);
  }
}
