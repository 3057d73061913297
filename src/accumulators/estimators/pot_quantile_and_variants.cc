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

// boost_accumulators_pot_quantile_and_variants: the quantile of probability
// ALPHA from the peaks over THRESHOLD.

#include "weighted_pot.h"

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // pot_quantile_and_variants: the quantile of probability ALPHA from
      // the peaks over THRESHOLD and over the 0.99 quantile of a tail of
      // 2000 entries.
      class pot_quantile_estimator final
        : public copyable<pot_quantile_estimator>
      {
      public:
        pot_quantile_estimator (double alpha, double threshold)
          : m_alpha (alpha),
            m_v (pot_threshold_value = threshold),
            m_p (pot_threshold_probability = 0.99,
                 tag::tail<right>::cache_size = cache)
        { }

        void add (const NDArray& data, const NDArray *) override
        {
          m_fed += intake::each_sample (data, intake::feed_all (m_v, m_p),
                                        intake::log_cost (cache));
        }

        octave_value result (const char *who, bool) override
        {
          intake::require_samples (who, m_fed);
          auto v = m_v;
          auto p = m_p;
          return intake::record ()
            .add ("quantile_threshold_value",
                  quantile (v, quantile_probability = m_alpha))
            .add ("quantile_threshold_probability",
                  quantile (p, quantile_probability = m_alpha));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<pot_quantile_estimator> (other);
          merge_sets (m_v, o.m_v);
          merge_sets (m_p, o.m_p);
          m_fed += o.m_fed;
        }

        void exchange (state_archive& ar) override
        {
          ar.param (m_alpha);
          ar & m_fed & m_v & m_p;
        }

      private:
        static constexpr std::size_t cache = 2000;
        double m_alpha;
        std::uint64_t m_fed = 0;
        accumulator_set<double, stats<tag::peaks_over_threshold<right>,
                                      tag::pot_quantile<right>>> m_v;
        accumulator_set<double, stats<tag::peaks_over_threshold_prob<right>,
                                      tag::pot_quantile<right>>> m_p;
      };

      std::unique_ptr<estimator>
      make_pot_quantile (const char *who, const octave_value_list& options,
                         const NDArray *)
      {
        const char *alpha_msg = "ALPHA must be a scalar in (0,1)";
        const double alpha = intake::real (who, options, 0, 0, alpha_msg);
        if (! intake::in_open_unit_interval (alpha))
          fail (who, "%s", alpha_msg);
        const double threshold = intake::threshold (who, options, 1, 3.0);
        return std::unique_ptr<estimator>
          (new pot_quantile_estimator (alpha, threshold));
      }
    }

    extern const kind pot_quantile_and_variants
      = kind ("boost_accumulators_pot_quantile_and_variants",
              make_pot_quantile).options (1, 2);
  }
}
