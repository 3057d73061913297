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

// boost_accumulators_weighted_p_square_quantile_and_variants: the weighted P^2
// estimate of one quantile.

#include "p_square_probability.h"

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class weighted_p_square_quantile_estimator final : public estimator
      {
      public:
        weighted_p_square_quantile_estimator (const char *who,
                                              const octave_value_list& options)
          : m_acc (quantile_probability
                     = probability (who, options,
                                    "PROB must be a scalar in (0,1)"))
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          m_fed += intake::each_pair (data, *weights,
                                      intake::feed_weighted (m_acc));
        }

        octave_value result (const char *who, bool) override
        {
          intake::require_samples (who, m_fed);
          return octave_value (extract::weighted_p_square_quantile (m_acc));
        }

        void merge (const estimator&, const char *who) override
        {
          cannot_merge (who, "the P^2 markers of each stream follow the order of its own samples and cannot be combined");
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc & m_fed;
        }

      private:
        accumulator_set<double, stats<tag::weighted_p_square_quantile>,
                        double> m_acc;
        std::uint64_t m_fed = 0;
      };
    }

    extern const kind weighted_p_square_quantile_and_variants
      = kind ("boost_accumulators_weighted_p_square_quantile_and_variants",
              make<weighted_p_square_quantile_estimator>)
          .options (1, 1).with_weights (weights_use::required);
  }
}
