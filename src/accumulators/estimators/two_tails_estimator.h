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

// The estimators of coherent_tail_mean and non_coherent_tail_mean: a right
// and a left tail side by side.  Their read-outs sort the tails, which
// changes the order in which later samples enter them: they read copies of
// the sets.

#ifndef BOCT_ESTIMATORS_TWO_TAILS_ESTIMATOR_H
#define BOCT_ESTIMATORS_TWO_TAILS_ESTIMATOR_H

#include "../estimator.h"
#include "../merge.h"
#include "../long_steps.h"
#include "../tail.h"
#include "../tail_select.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/tail_mean.hpp>
#include <boost/accumulators/statistics/tail_quantile.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // SET<right> and SET<left>, with caches of CR and CL entries; READ
      // (right set, left set) makes the record, and READ::need (N) is the
      // number of entries the tail of a side that reads its N most extreme
      // samples must hold for its fields to be numbers.
      template <template <typename> class Set, typename Read>
      class two_tails_estimator final
        : public copyable<two_tails_estimator<Set, Read>>
      {
      public:
        two_tails_estimator (std::size_t cr, std::size_t cl)
          : m_cost (2 * intake::log_cost (cr > cl ? cr : cl)),
            m_r (tag::tail<right>::cache_size = cr),
            m_l (tag::tail<left>::cache_size = cl)
        { }

        void add (const NDArray& data, const NDArray *) override
        {
          m_fed += intake::each_sample (data, intake::feed_all (m_r, m_l),
                                        m_cost);
        }

        octave_value result (const char *who, bool) override
        {
          intake::require_samples (who, m_fed);
          auto r = m_r;
          auto l = m_l;
          intake::sort_tail<right> (r);
          intake::sort_tail<left> (l);
          const octave_value rec = Read () (r, l);
          intake::warn_tail_nan (who, rec, m_fed, extract::tail (r).size (),
                                 Read::need (intake::tail_reads<right> (m_fed)),
                                 Read::need (intake::tail_reads<left> (m_fed)));
          return rec;
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<two_tails_estimator> (other);
          merge_sets (m_r, o.m_r);
          merge_sets (m_l, o.m_l);
          m_fed += o.m_fed;
        }

        void exchange (state_archive& ar) override
        {
          ar & m_fed & m_r & m_l;
        }

      private:
        std::uint64_t m_cost;
        std::uint64_t m_fed = 0;
        Set<right> m_r;
        Set<left> m_l;
      };

      // The same for the function's DATA, fed once: the two tails filled
      // by selection (tail_select.h) where that pays and can be, else by
      // the estimator above, which feeds Boost's tails.
      template <template <typename> class Set, typename Read>
      class selected_two_tails final : public one_call_estimator
      {
      public:
        selected_two_tails (std::size_t cr, std::size_t cl)
          : m_cr (cr), m_cl (cl)
        { }

        void add (const NDArray& data, const NDArray *) override
        {
          if (m_fed != 0 || m_fallback)
            error ("selected_two_tails: fed more than once");
          bool mixed_zeros = false;
          std::vector<double> v;
          if (intake::selection_pays (std::max (m_cr, m_cl), data.numel (), 2)
              && intake::scratch_fits (8.0 * data.numel ()))
            v = intake::kept_values (data, mixed_zeros);
          if (! v.empty () && ! mixed_zeros)
            {
              const std::size_t n = v.size ();
              const std::size_t mr = std::min (m_cr, n);
              const std::size_t ml = std::min (m_cl, n);
              m_r.reset (new Set<right> (tag::tail<right>::cache_size = mr));
              m_l.reset (new Set<left> (tag::tail<left>::cache_size = ml));
              intake::select_most_extreme<right> (v, mr);
              bool given = intake::give_tail<right> (*m_r, v.data (), mr, n);
              if (given)
                {
                  intake::select_most_extreme<left> (v, ml);
                  given = intake::give_tail<left> (*m_l, v.data (), ml, n);
                }
              if (given)
                {
                  m_fed = n;
                  return;
                }
              m_r.reset ();
              m_l.reset ();
            }
          std::vector<double> ().swap (v);
          m_fallback.reset (new two_tails_estimator<Set, Read> (m_cr, m_cl));
          m_fallback->add (data, nullptr);
        }

        octave_value result (const char *who, bool weighted) override
        {
          if (m_fallback)
            return m_fallback->result (who, weighted);
          intake::require_samples (who, m_fed);
          const octave_value rec = Read () (*m_r, *m_l);
          intake::warn_tail_nan (who, rec, m_fed, extract::tail (*m_r).size (),
                                 Read::need (intake::tail_reads<right> (m_fed)),
                                 Read::need (intake::tail_reads<left> (m_fed)));
          return rec;
        }

      private:
        std::size_t m_cr;
        std::size_t m_cl;
        std::uint64_t m_fed = 0;
        std::unique_ptr<Set<right>> m_r;
        std::unique_ptr<Set<left>> m_l;
        std::unique_ptr<estimator> m_fallback;
      };

      template <typename LR>
      using coherent_set
        = accumulator_set<double, stats<tag::coherent_tail_mean<LR>,
                                        tag::tail_quantile<LR>>>;

      struct read_coherent
      {
        // The quantile reads one entry beyond the N most extreme.
        static std::uint64_t need (std::uint64_t n) { return n + 1; }

        octave_value operator () (const coherent_set<right>& r,
                                  const coherent_set<left>& l) const
        {
          const double pr = intake::tail_probability<right> ();
          const double pl = intake::tail_probability<left> ();
          return intake::record ()
            .add ("coherent_tail_mean_right",
                  extract::coherent_tail_mean (r, quantile_probability = pr))
            .add ("coherent_tail_mean_left",
                  extract::coherent_tail_mean (l, quantile_probability = pl))
            .add ("tail_quantile_right",
                  extract::tail_quantile (r, quantile_probability = pr))
            .add ("tail_quantile_left",
                  extract::tail_quantile (l, quantile_probability = pl));
        }
      };

      template <typename LR>
      using non_coherent_set
        = accumulator_set<double, stats<tag::non_coherent_tail_mean<LR>>>;

      struct read_non_coherent
      {
        static std::uint64_t need (std::uint64_t n) { return n; }

        octave_value operator () (const non_coherent_set<right>& r,
                                  const non_coherent_set<left>& l) const
        {
          return intake::record ()
            .add ("non_coherent_tail_mean_right",
                  extract::non_coherent_tail_mean
                    (r, quantile_probability
                          = intake::tail_probability<right> ()))
            .add ("non_coherent_tail_mean_left",
                  extract::non_coherent_tail_mean
                    (l, quantile_probability
                          = intake::tail_probability<left> ()));
        }
      };

      template <template <typename> class Set, typename Read,
                intake::conversion Conv>
      std::unique_ptr<estimator>
      make_two_tails (const char *who, const octave_value_list& options,
                      const NDArray *whole)
      {
        const std::uint64_t cache
          = intake::quantile_cache_size (who, options, 0, whole, Conv);
        std::size_t cr, cl;
        if (whole)
          {
            cr = intake::read_tail_cache<right> (cache, whole->numel ());
            cl = intake::read_tail_cache<left> (cache, whole->numel ());
            return std::unique_ptr<estimator>
              (new selected_two_tails<Set, Read> (cr, cl));
          }
        cr = cl = intake::stream_tail_cache (who, cache, 2);
        return std::unique_ptr<estimator>
          (new two_tails_estimator<Set, Read> (cr, cl));
      }
    }
  }
}

#endif
