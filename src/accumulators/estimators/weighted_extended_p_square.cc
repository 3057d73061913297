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

// boost_accumulators_weighted_extended_p_square: the weighted extended P^2
// estimates of a list of quantiles, in the order of the request.

#include "extended_p_square_probabilities.h"

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      class weighted_extended_p_square_estimator final : public estimator
      {
      public:
        weighted_extended_p_square_estimator (const char *who,
                                              const octave_value_list& options)
          : m_probs (probabilities (who, options, array_msg)),
            m_acc (extended_p_square_probabilities = m_probs.ascending)
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          intake::each_pair (data, *weights, intake::feed_weighted (m_acc),
                             m_probs.ascending.size ());
        }

        octave_value result (const char *, bool) override
        {
          return intake::row_in_request_order
            (extract::weighted_extended_p_square (m_acc), m_probs);
        }

        void merge (const estimator&, const char *who) override
        {
          cannot_merge (who, "the extended P^2 markers of each stream follow the order of its own samples and cannot be combined");
        }

        void exchange (state_archive& ar) override
        {
          ar & m_acc;
        }

      private:
        intake::probability_list m_probs;
        accumulator_set<double, stats<tag::weighted_extended_p_square>,
                        double> m_acc;
      };

      // The function takes PROBABILITIES as an array before WEIGHTS, and
      // checks their count and range after.
      void
      weighted_probabilities_first (const char *who,
                                    const octave_value_list& options)
      {
        probability_array (who, options, array_msg);
      }
    }

    extern const kind weighted_extended_p_square
      = kind ("boost_accumulators_weighted_extended_p_square",
              make<weighted_extended_p_square_estimator>)
          .options (1, 1).with_weights (weights_use::required, false)
          .checked_before_weights (weighted_probabilities_first)
          .messages ("DATA must be a numeric array",
                     "WEIGHTS must be a numeric array");
  }
}
