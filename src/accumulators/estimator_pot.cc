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

// The estimators of the peaks-over-threshold functions: pot_tail_mean,
// pot_quantile_and_variants, peaks_over_threshold_and_variants and
// weighted_peaks_over_threshold_and_variants.  Boost's read-out of a fit
// overwrites the sums it was computed from (and sorts the tail of the
// threshold-probability form): they read copies of the sets.

#include "estimator.h"
#include "merge.h"
#include "tail.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/peaks_over_threshold.hpp>
#include <boost/accumulators/statistics/pot_quantile.hpp>
#include <boost/accumulators/statistics/pot_tail_mean.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/tail.hpp>
#include <boost/accumulators/statistics/weighted_peaks_over_threshold.hpp>

using namespace boost::accumulators;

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

      typedef accumulator_set<double, stats<tag::weighted_peaks_over_threshold<right>,
                                            tag::pot_quantile<right>,
                                            tag::pot_tail_mean<right>>, double>
        weighted_pot_set;

      // The 0.99 quantile and tail mean of the weighted peaks over
      // THRESHOLD, into REC under the names Q and M.
      void
      read_weighted_pot (intake::record& rec, weighted_pot_set w,
                         const char *q, const char *m)
      {
        const double p = 0.99;
        rec.add (q, quantile (w, quantile_probability = p))
           .add (m, tail_mean (w, quantile_probability = p));
      }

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

      // Optional WEIGHTS after THRESHOLD, checked as a vector.
      kind
      optional_weights_after (kind k)
      {
        k = k.options (1, 1).with_weights (weights_use::optional, false);
        k.weights_msg = "WEIGHTS must be a numeric vector";
        return k;
      }
    }

    extern const kind pot_tail_mean
      = optional_weights_after (kind ("boost_accumulators_pot_tail_mean",
                                      make_pot_tail_mean));

    extern const kind pot_quantile_and_variants
      = kind ("boost_accumulators_pot_quantile_and_variants",
              make_pot_quantile).options (1, 2);

    extern const kind peaks_over_threshold_and_variants
      = optional_weights_after
          (kind ("boost_accumulators_peaks_over_threshold_and_variants",
                 make_pot_and_variants));

    extern const kind weighted_peaks_over_threshold_and_variants
      = kind ("boost_accumulators_weighted_peaks_over_threshold_and_variants",
              make_weighted_pot)
          .options (1, 1).with_weights (weights_use::required, false);
  }
}
