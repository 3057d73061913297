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

// boost_accumulators_pot_tail_mean: the right and left tail means over
// THRESHOLD, and with WEIGHTS their weighted forms beside them.

#include "weighted_pot.h"

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // pot_tail_mean: the right and left tail means over THRESHOLD, and
      // with WEIGHTS their weighted forms beside them.
      class pot_tail_mean_estimator final
        : public copyable<pot_tail_mean_estimator>
      {
      public:
        explicit pot_tail_mean_estimator (double threshold)
          : m_r (pot_threshold_value = threshold),
            m_l (pot_threshold_value = threshold),
            m_wr (pot_threshold_value = threshold),
            m_wl (pot_threshold_value = threshold)
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          if (weights)
            m_fed += intake::each_sample_and_pair
              (data, *weights, intake::feed_all (m_r, m_l),
               intake::feed_weighted (m_wr, m_wl)).samples;
          else
            m_fed += intake::each_sample (data, intake::feed_all (m_r, m_l));
        }

        octave_value result (const char *who, bool weighted) override
        {
          intake::require_samples (who, m_fed);
          const double pr = 0.99, pl = 0.01;
          auto r = m_r;
          auto l = m_l;
          intake::record rec;
          rec.add ("tail_mean_right", tail_mean (r, quantile_probability = pr))
             .add ("tail_mean_left", tail_mean (l, quantile_probability = pl));
          if (weighted)
            {
              auto wr = m_wr;
              auto wl = m_wl;
              rec.add ("tail_mean_weighted_right",
                       tail_mean (wr, quantile_probability = pr))
                 .add ("tail_mean_weighted_left",
                       tail_mean (wl, quantile_probability = pl));
            }
          return rec;
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<pot_tail_mean_estimator> (other);
          merge_sets (m_r, o.m_r);
          merge_sets (m_l, o.m_l);
          merge_sets (m_wr, o.m_wr);
          merge_sets (m_wl, o.m_wl);
          m_fed += o.m_fed;
        }

        void exchange (state_archive& ar) override
        {
          ar & m_fed & m_r & m_l & m_wr & m_wl;
        }

      private:
        std::uint64_t m_fed = 0;
        accumulator_set<double, stats<tag::peaks_over_threshold<right>,
                                      tag::pot_tail_mean<right>>> m_r;
        accumulator_set<double, stats<tag::peaks_over_threshold<left>,
                                      tag::pot_tail_mean<left>>> m_l;
        accumulator_set<double, stats<tag::weighted_peaks_over_threshold<right>,
                                      tag::pot_tail_mean<right>>, double> m_wr;
        accumulator_set<double, stats<tag::weighted_peaks_over_threshold<left>,
                                      tag::pot_tail_mean<left>>, double> m_wl;
      };

      std::unique_ptr<estimator>
      make_pot_tail_mean (const char *who, const octave_value_list& options,
                          const NDArray *)
      {
        return std::unique_ptr<estimator>
          (new pot_tail_mean_estimator (intake::threshold (who, options, 0)));
      }
    }

    extern const kind pot_tail_mean
      = optional_weights_after (kind ("boost_accumulators_pot_tail_mean",
                                      make_pot_tail_mean));
  }
}
