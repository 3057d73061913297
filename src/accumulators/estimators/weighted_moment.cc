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

// boost_accumulators_weighted_moment: the K-th weighted moment, K from 1 to 5.

#include "../estimator.h"
#include "../merge.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/weighted_moment.hpp>

#include <cstdint>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // The order is a compile-time parameter of the feature: one set type
      // per K.
      template <int K>
      class weighted_moment_estimator final
        : public copyable<weighted_moment_estimator<K>>
      {
      public:
        void add (const NDArray& data, const NDArray *weights) override
        {
          m_fed += intake::each_pair (data, *weights,
                                      intake::feed_weighted (m_acc));
        }

        octave_value result (const char *who, bool) override
        {
          intake::require_samples (who, m_fed);
          return extract::weighted_moment<K> (m_acc);
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<weighted_moment_estimator> (other);
          merge_sets (m_acc, o.m_acc);
          m_fed += o.m_fed;
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc & m_fed;
        }

      private:
        accumulator_set<double, stats<tag::weighted_moment<K>>, double> m_acc;
        std::uint64_t m_fed = 0;
      };

      std::unique_ptr<estimator>
      make_weighted_moment (const char *who, const octave_value_list& options,
                            const NDArray *)
      {
        const int k = intake::moment_order (who, options, 0);
        return intake::with_order (k, [] (auto order)
        {
          return std::unique_ptr<estimator>
            (new weighted_moment_estimator<decltype (order)::value> ());
        });
      }
    }

    extern const kind weighted_moment
      = kind ("boost_accumulators_weighted_moment", make_weighted_moment)
          .options (1, 1).with_weights (weights_use::required);
  }
}
