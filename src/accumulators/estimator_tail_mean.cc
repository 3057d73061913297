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

#include "estimator.h"
#include "merge.h"
#include "long_steps.h"
#include "tail.h"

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
      // (who, right set, left set) makes the record.
      template <template <typename> class Set, typename Read>
      class two_tails_estimator final : public estimator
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
          return Read () (r, l);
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

      template <typename LR>
      using coherent_set
        = accumulator_set<double, stats<tag::coherent_tail_mean<LR>,
                                        tag::tail_quantile<LR>>>;

      struct read_coherent
      {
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
          }
        else
          cr = cl = intake::stream_tail_cache (who, cache, 2);
        return std::unique_ptr<estimator>
          (new two_tails_estimator<Set, Read> (cr, cl));
      }
    }

    extern const kind coherent_tail_mean
      = kind ("boost_accumulators_coherent_tail_mean",
              make_two_tails<coherent_set, read_coherent,
                             intake::conversion::with_message>)
          .options (0, 1);

    extern const kind non_coherent_tail_mean
      = kind ("boost_accumulators_non_coherent_tail_mean",
              make_two_tails<non_coherent_set, read_non_coherent,
                             intake::conversion::host>)
          .options (0, 1);
  }
}
