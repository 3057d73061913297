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

// boost_accumulators_peaks_over_threshold_and_variants: the 0.99 quantile and
// tail mean of the peaks over THRESHOLD, and with WEIGHTS their weighted
// forms.

#include "weighted_pot.h"

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // peaks_over_threshold_and_variants: the 0.99 quantile and tail mean
      // of the peaks over THRESHOLD, and with WEIGHTS their weighted forms.
      class pot_and_variants_estimator final
        : public copyable<pot_and_variants_estimator>
      {
      public:
        explicit pot_and_variants_estimator (double threshold)
          : m_u (pot_threshold_value = threshold),
            m_w (pot_threshold_value = threshold)
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          if (weights)
            m_fed += intake::each_sample_and_pair
              (data, *weights, intake::feed_all (m_u),
               intake::feed_weighted (m_w)).samples;
          else
            m_fed += intake::each_sample (data, intake::feed_all (m_u));
        }

        octave_value result (const char *who, bool weighted) override
        {
          intake::require_samples (who, m_fed);
          const double p = 0.99;
          auto u = m_u;
          intake::record rec;
          rec.add ("pot_quantile", quantile (u, quantile_probability = p))
             .add ("pot_tail_mean", tail_mean (u, quantile_probability = p));
          if (weighted)
            read_weighted_pot (rec, m_w, "weighted_pot_quantile",
                               "weighted_pot_tail_mean");
          return rec;
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<pot_and_variants_estimator> (other);
          merge_sets (m_u, o.m_u);
          merge_sets (m_w, o.m_w);
          m_fed += o.m_fed;
        }

        void exchange (state_archive& ar) override
        {
          ar & m_fed & m_u & m_w;
        }

      private:
        std::uint64_t m_fed = 0;
        accumulator_set<double, stats<tag::peaks_over_threshold<right>,
                                      tag::pot_quantile<right>,
                                      tag::pot_tail_mean<right>>> m_u;
        weighted_pot_set m_w;
      };

      std::unique_ptr<estimator>
      make_pot_and_variants (const char *who,
                             const octave_value_list& options,
                             const NDArray *)
      {
        return std::unique_ptr<estimator>
          (new pot_and_variants_estimator
             (intake::threshold (who, options, 0)));
      }
    }

    extern const kind peaks_over_threshold_and_variants
      = optional_weights_after
          (kind ("boost_accumulators_peaks_over_threshold_and_variants",
                 make_pot_and_variants));
  }
}
