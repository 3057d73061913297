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

// boost_accumulators_weighted_peaks_over_threshold_and_variants: the 0.99
// quantile and tail mean of the weighted peaks over THRESHOLD.

#include "weighted_pot.h"

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // weighted_peaks_over_threshold_and_variants.
      class weighted_pot_estimator final
        : public copyable<weighted_pot_estimator>
      {
      public:
        explicit weighted_pot_estimator (double threshold)
          : m_w (pot_threshold_value = threshold)
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          m_fed += intake::each_pair (data, *weights,
                                      intake::feed_weighted (m_w));
        }

        octave_value result (const char *who, bool) override
        {
          intake::require_samples (who, m_fed);
          intake::record rec;
          read_weighted_pot (rec, m_w, "pot_quantile", "pot_tail_mean");
          return rec;
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<weighted_pot_estimator> (other);
          merge_sets (m_w, o.m_w);
          m_fed += o.m_fed;
        }

        void exchange (state_archive& ar) override
        {
          ar & m_fed & m_w;
        }

      private:
        std::uint64_t m_fed = 0;
        weighted_pot_set m_w;
      };

      std::unique_ptr<estimator>
      make_weighted_pot (const char *who, const octave_value_list& options,
                         const NDArray *)
      {
        return std::unique_ptr<estimator>
          (new weighted_pot_estimator
             (intake::threshold (who, options, 0, 0,
                                 intake::conversion::with_message)));
      }
    }

    extern const kind weighted_peaks_over_threshold_and_variants
      = kind ("boost_accumulators_weighted_peaks_over_threshold_and_variants",
              make_weighted_pot)
          .options (1, 1).with_weights (weights_use::required, false);
  }
}
