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

// boost_accumulators_p_square_quantile_and_variants: the P^2 estimate of one
// quantile, and with WEIGHTS the weighted P^2 estimate beside it.

#include "p_square_probability.h"

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class p_square_quantile_estimator final : public estimator
      {
      public:
        p_square_quantile_estimator (const char *who,
                                     const octave_value_list& options)
          : m_prob (probability (who, options,
                                 "PROB must be in the range (0, 1)")),
            m_plain (quantile_probability = m_prob),
            m_weighted (quantile_probability = m_prob)
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          if (! weights)
            intake::each_sample (data, intake::feed_all (m_plain));
          else
            intake::each_sample_and_pair (data, *weights,
                                          intake::feed_all (m_plain),
                                          intake::feed_weighted (m_weighted));
        }

        octave_value result (const char *, bool weighted) override
        {
          intake::record r;
          r.add ("quantile", extract::p_square_quantile (m_plain));
          if (weighted)
            r.add ("weighted_quantile",
                   extract::weighted_p_square_quantile (m_weighted));
          return r;
        }

        void merge (const estimator&, const char *who) override
        {
          cannot_merge (who, "the P^2 markers of each stream follow the order of its own samples and cannot be combined");
        }

        void exchange (state_archive& ar) override
        {
          ar.param (m_prob);
          ar & m_plain & m_weighted;
        }

      private:
        double m_prob;
        accumulator_set<double, stats<tag::p_square_quantile>> m_plain;
        accumulator_set<double, stats<tag::weighted_p_square_quantile>,
                        double> m_weighted;
      };
    }

    // WEIGHTS come after PROB.
    extern const kind p_square_quantile_and_variants
      = kind ("boost_accumulators_p_square_quantile_and_variants",
              make<p_square_quantile_estimator>)
          .options (1, 1).with_weights (weights_use::optional, false);
  }
}
