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

// The estimators of tail, tail_quantile and weighted_tail_quantile.  Their
// read-outs sort the tail, which changes the order in which later samples
// enter it: they read a copy of the set.

#ifndef BOCT_ESTIMATORS_TAIL_SET_ESTIMATOR_H
#define BOCT_ESTIMATORS_TAIL_SET_ESTIMATOR_H

#include "../estimator.h"
#include "../merge.h"
#include "../long_steps.h"
#include "../tail.h"
#include "../tail_select.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/sum.hpp>
#include <boost/accumulators/statistics/tail.hpp>
#include <boost/accumulators/statistics/tail_quantile.hpp>
#include <boost/accumulators/statistics/weighted_tail_quantile.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      template <typename LR>
      constexpr intake::tail_side side_of ()
      {
        return (std::is_same<LR, left>::value ? intake::tail_side::left
                : intake::tail_side::right);
      }

      // A tail set of side LR with the features STAT, fed samples (W void)
      // or samples and their weights of type W, and read out from a sorted
      // copy by READ<LR> (set, side name, WHO, count of samples fed).
      template <typename LR, typename Stat, typename W,
                template <typename> class Read>
      class tail_set_estimator final
        : public copyable<tail_set_estimator<LR, Stat, W, Read>>
      {
      public:
        explicit tail_set_estimator (std::size_t cache)
          : m_cost (intake::log_cost (cache)),
            m_acc (tag::tail<LR>::cache_size = cache)
        { }

        void add (const NDArray& data, const NDArray *weights) override
        {
          if constexpr (std::is_void<W>::value)
            m_fed += intake::each_sample (data, intake::feed_all (m_acc),
                                          m_cost);
          else
            m_fed += intake::each_pair (data, *weights,
                                        intake::feed_weighted (m_acc),
                                        m_cost);
        }

        octave_value result (const char *who, bool) override
        {
          intake::require_samples (who, m_fed);
          auto acc = m_acc;
          intake::sort_tail<LR> (acc);
          return Read<LR> () (acc, intake::side_name (side_of<LR> ()), who,
                              m_fed);
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<tail_set_estimator> (other);
          merge_sets (m_acc, o.m_acc);
          m_fed += o.m_fed;
        }

        void exchange (state_archive& ar) override
        {
          ar & m_fed & m_acc;
        }

      private:
        std::uint64_t m_cost;
        std::uint64_t m_fed = 0;
        accumulator_set<double, stats<Stat>, W> m_acc;
      };

      template <typename LR>
      struct read_tail
      {
        template <typename Set>
        octave_value operator () (const Set& acc, const char *side,
                                  const char *, std::uint64_t) const
        {
          const NDArray tail = intake::row_of (extract::tail (acc));
          return intake::record ()
            .add ("tail", tail)
            .add_text ("tail_type", side)
            .add ("count", static_cast<double> (tail.numel ()));
        }
      };

      template <typename LR>
      struct read_tail_quantile
      {
        template <typename Set>
        octave_value operator () (const Set& acc, const char *side,
                                  const char *who, std::uint64_t fed) const
        {
          const double q
            = extract::tail_quantile (acc, quantile_probability
                                             = intake::tail_probability<LR> ());
          if (std::isnan (q))
            intake::warn_tail_cache (who, fed, extract::tail (acc).size (),
                                     intake::tail_reads<LR> (fed) + 1);
          return intake::record ()
            .add ("tail_quantile", q)
            .add_text ("tail_type", side);
        }
      };

      template <typename LR>
      struct read_weighted_tail_quantile
      {
        template <typename Set>
        octave_value operator () (const Set& acc, const char *side,
                                  const char *who, std::uint64_t fed) const
        {
          // The estimator walks the tail until the weights it has passed
          // reach this share of the weight sum; with a share that is not
          // positive (weights summing to 0 or less, or to NaN) it would
          // stop before the tail's first entry and read in front of it.
          const double p = intake::tail_probability<LR> ();
          const bool is_left = std::is_same<LR, left>::value;
          const double share = sum_of_weights (acc) * (is_left ? p : 1. - p);
          const double q = (share > 0
                            ? extract::weighted_tail_quantile
                                (acc, quantile_probability = p)
                            : std::numeric_limits<double>::quiet_NaN ());
          if (std::isnan (q) && share > 0)
            intake::warn_tail_cache (who, fed, extract::tail (acc).size (), 0);
          return intake::record ()
            .add ("tail_quantile", q)
            .add_text ("tail_type", side);
        }
      };

      // The tail quantile of the function's DATA, fed once: its tail of
      // CACHE entries filled by selection (tail_select.h) where that pays
      // and can be, else by the estimator that feeds Boost's tail.
      template <typename LR>
      class selected_tail_quantile final : public one_call_estimator
      {
        typedef accumulator_set<double, stats<tag::tail_quantile<LR>>>
          set_type;

      public:
        explicit selected_tail_quantile (std::size_t cache)
          : m_cache (cache)
        { }

        void add (const NDArray& data, const NDArray *) override
        {
          if (m_fed != 0 || m_fallback)
            error ("selected_tail_quantile: fed more than once");
          bool mixed_zeros = false;
          std::vector<double> v;
          if (intake::selection_pays (m_cache, data.numel (), 1)
              && intake::scratch_fits (8.0 * data.numel ()))
            v = intake::kept_values (data, mixed_zeros);
          if (! v.empty () && ! mixed_zeros)
            {
              const std::size_t m = std::min (m_cache, v.size ());
              intake::select_most_extreme<LR> (v, m);
              m_acc.reset (new set_type (tag::tail<LR>::cache_size = m));
              if (intake::give_tail<LR> (*m_acc, v.data (), m, v.size ()))
                {
                  m_fed = v.size ();
                  return;
                }
              m_acc.reset ();
            }
          std::vector<double> ().swap (v);
          m_fallback.reset (new tail_set_estimator
                              <LR, tag::tail_quantile<LR>, void,
                               read_tail_quantile> (m_cache));
          m_fallback->add (data, nullptr);
        }

        octave_value result (const char *who, bool weighted) override
        {
          if (m_fallback)
            return m_fallback->result (who, weighted);
          intake::require_samples (who, m_fed);
          return read_tail_quantile<LR> ()
            (*m_acc, intake::side_name (side_of<LR> ()), who, m_fed);
        }

      private:
        std::size_t m_cache;
        std::uint64_t m_fed = 0;
        std::unique_ptr<set_type> m_acc;
        std::unique_ptr<estimator> m_fallback;
      };

      template <typename LR>
      using tail_estimator
        = tail_set_estimator<LR, tag::tail<LR>, void, read_tail>;

      template <typename LR>
      using tail_quantile_estimator
        = tail_set_estimator<LR, tag::tail_quantile<LR>, void,
                             read_tail_quantile>;

      template <typename LR>
      using weighted_tail_quantile_estimator
        = tail_set_estimator<LR, tag::tail_quantile<LR>, double,
                             read_weighted_tail_quantile>;

      // E<LR> for side S with a tail of CACHE_SIZE CACHE: in a stream
      // (WHOLE null) stream_tail_cache; for the function's DATA,
      // read_tail_cache where the tail is only read at its fixed
      // probability (FIXED_READS), tail_cache otherwise, and ONE<LR> in
      // place of E<LR> there.
      template <template <typename> class E,
                template <typename> class One = E>
      std::unique_ptr<estimator>
      with_side (const char *who, intake::tail_side s, std::uint64_t cache,
                 const NDArray *whole, bool fixed_reads)
      {
        return intake::with_side (s, [&] (auto lr)
        {
          using LR = decltype (lr);
          if (! whole)
            return std::unique_ptr<estimator>
              (new E<LR> (intake::stream_tail_cache (who, cache)));
          const std::size_t c
            = (fixed_reads ? intake::read_tail_cache<LR> (cache,
                                                          whole->numel ())
               : intake::tail_cache (cache, whole->numel ()));
          return std::unique_ptr<estimator> (new One<LR> (c));
        });
      }

      inline std::unique_ptr<estimator>
      make_tail (const char *who, const octave_value_list& options,
                 const NDArray *whole)
      {
        const std::uint64_t cache
          = intake::cache_size (who, options, 0, 10,
                                "CACHE_SIZE must be a positive integer", 1,
                                intake::conversion::host);
        const intake::tail_side s
          = intake::side (who, options, 1, intake::conversion::host);
        return with_side<tail_estimator> (who, s, cache, whole, false);
      }

      // The tail quantiles: CACHE_SIZE and TAIL_TYPE converted as CONV,
      // the tail's reads fixed or not (FIXED_READS, see with_side).
      template <template <typename> class E, intake::conversion Conv,
                bool FixedReads, template <typename> class One = E>
      std::unique_ptr<estimator>
      make_tail_quantile (const char *who, const octave_value_list& options,
                          const NDArray *whole)
      {
        const std::uint64_t cache
          = intake::quantile_cache_size (who, options, 0, whole, Conv);
        const intake::tail_side s = intake::side (who, options, 1, Conv);
        return with_side<E, One> (who, s, cache, whole, FixedReads);
      }
    }
  }
}

#endif
