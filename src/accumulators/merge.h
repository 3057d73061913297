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

// Merging two Boost accumulator sets of one type: INTO takes what FROM
// holds, as if FROM's samples had been fed after INTO's.
//
// Each feature is merged by a rule of its own, chosen by the feature's
// implementation, and reads the members that its serialize member lists
// (the order state.h relies on too):
//
//   - counts, sums, sums of powers (moments), weighted sums, the sums of
//     the peaks over a threshold value: added;
//   - the minimum and the maximum: FROM's value offered to INTO as one more
//     sample, which keeps the one call's choice among equal values;
//   - the running mean, variance and covariance (immediate forms, weighted
//     or not): the pairwise updates of Chan, Golub and LeVeque, from the
//     counts (or sums of weights) and means of both sides, never from sums
//     of squares;
//   - a tail: the most extreme entries of both (with their weights, in a
//     weighted tail), laid out anew as Boost's heap;
//   - the fit of the peaks over a threshold: marked to be made again from
//     the merged sums, or from the merged tail;
//   - features read from others when asked (lazy means and variances,
//     moments' ratios, skewness, kurtosis, tail quantiles and means) hold
//     nothing.
//
// A feature that holds members and has no rule here fails to compile: no
// set merges without every member accounted for.  Where a feature lists
// members of other types than its rule expects (another Boost), the merge
// is refused.

#ifndef BOCT_MERGE_H
#define BOCT_MERGE_H

#include "state.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace boost_oct
{
  namespace estimators
  {
    namespace merge_detail
    {
      namespace ba = boost::accumulators;
      namespace bi = boost::accumulators::impl;

      // The members a feature's serialize member lists, in order, with
      // their types.
      class members
      {
      public:
        template <typename F>
        explicit members (F& f)
        {
          f.serialize (*this, 0u);
        }

        template <typename T>
        members& operator & (T& x)
        {
          m_p.push_back (&x);
          m_t.push_back (std::type_index (typeid (T)));
          return *this;
        }

        template <typename T>
        members& operator & (const T& x)
        {
          return *this & const_cast<T&> (x);
        }

        template <typename T>
        T& get (std::size_t i) const
        {
          if (i >= m_p.size () || m_t[i] != std::type_index (typeid (T)))
            fail ("boost_accumulators_stream", "this version of Boost keeps "
                  "an estimator's members in a form that merge does not "
                  "know; the streams cannot be merged");
          return *static_cast<T *> (m_p[i]);
        }

      private:
        std::vector<void *> m_p;
        std::vector<std::type_index> m_t;
      };

      template <typename F>
      members of (const F& f)
      {
        return members (const_cast<F&> (f));
      }

      // The pairwise update of a mean: the mean of NA + NB samples (or
      // weights) whose parts have the means MA and MB.  Exact where a side
      // is empty.
      inline double mean (double ma, double na, double mb, double nb)
      {
        if (nb == 0)
          return ma;
        if (na == 0)
          return mb;
        return ma + (mb - ma) * (nb / (na + nb));
      }

      // The pairwise update of a (co)variance: the population covariance of
      // NA + NB samples whose parts have the covariances CA and CB, X
      // means differing by DX and Y means by DY.
      inline double comoment (double ca, double na, double cb, double nb,
                              double dx, double dy)
      {
        if (nb == 0)
          return ca;
        if (na == 0)
          return cb;
        const double n = na + nb;
        return (ca * na + cb * nb + dx * dy * (na / n) * nb) / n;
      }

      // What a rule sees: the feature of INTO to change, and the same
      // feature as it was before the merge and in FROM, with the sets.
      // BEFORE is INTO itself, read only for the features the rule's
      // feature depends on, which are merged after it (merge_sets).
      template <typename Acc>
      struct sides
      {
        Acc *into;
        const Acc& before;
        const Acc& from;
      };

      // ---- Rules, chosen by the feature's implementation --------------

      // Nothing held.
      template <typename F, typename Acc>
      void rule (F&, const F&, const F&, const sides<Acc>&, ...)
      {
        static_assert (std::is_empty<F>::value,
                       "a feature holds members but has no merge rule");
      }

      template <typename F, typename Acc>
      void rule (F& f, const F&, const F& b, const sides<Acc>&,
                 bi::count_impl *)
      {
        of (f).template get<std::size_t> (0)
          += of (b).template get<std::size_t> (0);
      }

      template <typename F, typename Acc, typename S, typename T>
      void rule (F& f, const F&, const F& b, const sides<Acc>&,
                 bi::sum_impl<S, T> *)
      {
        of (f).template get<double> (0) += of (b).template get<double> (0);
      }

      template <typename F, typename Acc, typename S, typename W, typename T>
      void rule (F& f, const F&, const F& b, const sides<Acc>&,
                 bi::weighted_sum_impl<S, W, T> *)
      {
        of (f).template get<double> (0) += of (b).template get<double> (0);
      }

      template <typename F, typename Acc, typename N, typename S>
      void rule (F& f, const F&, const F& b, const sides<Acc>&,
                 bi::moment_impl<N, S> *)
      {
        of (f).template get<double> (0) += of (b).template get<double> (0);
      }

      template <typename F, typename Acc, typename N, typename S, typename W>
      void rule (F& f, const F&, const F& b, const sides<Acc>&,
                 bi::weighted_moment_impl<N, S, W> *)
      {
        of (f).template get<double> (0) += of (b).template get<double> (0);
      }

      template <typename F, typename Acc, typename S>
      void rule (F& f, const F&, const F& b, const sides<Acc>&,
                 bi::min_impl<S> *)
      {
        double& m = of (f).template get<double> (0);
        const double x = of (b).template get<double> (0);
        if (x < m)
          m = x;
      }

      template <typename F, typename Acc, typename S>
      void rule (F& f, const F&, const F& b, const sides<Acc>&,
                 bi::max_impl<S> *)
      {
        double& m = of (f).template get<double> (0);
        const double x = of (b).template get<double> (0);
        if (x > m)
          m = x;
      }

      template <typename Acc>
      double count (const Acc& acc)
      {
        return static_cast<double> (ba::extract::count (acc));
      }

      template <typename Acc>
      double weights (const Acc& acc)
      {
        return ba::extract::sum_of_weights (acc);
      }

      template <typename F, typename Acc, typename S, typename T>
      void rule (F& f, const F& a, const F& b, const sides<Acc>& s,
                 bi::immediate_mean_impl<S, T> *)
      {
        of (f).template get<double> (0)
          = mean (of (a).template get<double> (0), count (s.before),
                  of (b).template get<double> (0), count (s.from));
      }

      template <typename F, typename Acc, typename S, typename W, typename T>
      void rule (F& f, const F& a, const F& b, const sides<Acc>& s,
                 bi::immediate_weighted_mean_impl<S, W, T> *)
      {
        of (f).template get<double> (0)
          = mean (of (a).template get<double> (0), weights (s.before),
                  of (b).template get<double> (0), weights (s.from));
      }

      template <typename F, typename Acc, typename S, typename M, typename T>
      void rule (F& f, const F& a, const F& b, const sides<Acc>& s,
                 bi::variance_impl<S, M, T> *)
      {
        const double d = (ba::extract_result<M> (s.from)
                          - ba::extract_result<M> (s.before));
        of (f).template get<double> (0)
          = comoment (of (a).template get<double> (0), count (s.before),
                      of (b).template get<double> (0), count (s.from), d, d);
      }

      template <typename F, typename Acc, typename S, typename W, typename M,
                typename T>
      void rule (F& f, const F& a, const F& b, const sides<Acc>& s,
                 bi::weighted_variance_impl<S, W, M, T> *)
      {
        const double d = (ba::extract_result<M> (s.from)
                          - ba::extract_result<M> (s.before));
        of (f).template get<double> (0)
          = comoment (of (a).template get<double> (0), weights (s.before),
                      of (b).template get<double> (0), weights (s.from),
                      d, d);
      }

      template <typename F, typename Acc, typename S, typename V, typename VT>
      void rule (F& f, const F& a, const F& b, const sides<Acc>& s,
                 bi::covariance_impl<S, V, VT> *)
      {
        typedef ba::tag::mean_of_variates<V, VT> of_variates;
        const double dx = (ba::extract::mean (s.from)
                           - ba::extract::mean (s.before));
        const double dy = (ba::extract_result<of_variates> (s.from)
                           - ba::extract_result<of_variates> (s.before));
        of (f).template get<double> (0)
          = comoment (of (a).template get<double> (0), count (s.before),
                      of (b).template get<double> (0), count (s.from),
                      dx, dy);
      }

      template <typename F, typename Acc, typename S, typename W, typename V,
                typename VT>
      void rule (F& f, const F& a, const F& b, const sides<Acc>& s,
                 bi::weighted_covariance_impl<S, W, V, VT> *)
      {
        typedef ba::tag::weighted_mean_of_variates<V, VT> of_variates;
        const double dx = (ba::extract::weighted_mean (s.from)
                           - ba::extract::weighted_mean (s.before));
        const double dy = (ba::extract_result<of_variates> (s.from)
                           - ba::extract_result<of_variates> (s.before));
        of (f).template get<double> (0)
          = comoment (of (a).template get<double> (0), weights (s.before),
                      of (b).template get<double> (0), weights (s.from),
                      dx, dy);
      }

      // Peaks over a threshold value: the count, sum and sum of squares of
      // the peaks added; the fit made again when read.
      template <typename F, typename Acc, typename S, typename LR>
      void rule (F& f, const F&, const F& b, const sides<Acc>&,
                 bi::peaks_over_threshold_impl<S, LR> *)
      {
        const members mf = of (f), mb = of (b);
        mf.template get<std::size_t> (0) += mb.template get<std::size_t> (0);
        mf.template get<double> (1) += mb.template get<double> (1);
        mf.template get<double> (2) += mb.template get<double> (2);
        mf.template get<bool> (7) = true;
      }

      // Peaks over a threshold probability: all from the tail when read.
      template <typename F, typename Acc, typename S, typename LR>
      void rule (F& f, const F&, const F&, const sides<Acc>&,
                 bi::peaks_over_threshold_prob_impl<S, LR> *)
      {
        of (f).template get<bool> (6) = true;
      }

      template <typename F, typename Acc, typename S, typename W,
                typename LR>
      void rule (F& f, const F&, const F& b, const sides<Acc>&,
                 bi::weighted_peaks_over_threshold_impl<S, W, LR> *)
      {
        using namespace state_detail;
        f.*member_of (weighted_pot_mu_<LR> ())
          += b.*member_of (weighted_pot_mu_<LR> ());
        f.*member_of (weighted_pot_sigma2_<LR> ())
          += b.*member_of (weighted_pot_sigma2_<LR> ());
        f.*member_of (weighted_pot_w_sum_<LR> ())
          += b.*member_of (weighted_pot_w_sum_<LR> ());
        f.*member_of (weighted_pot_is_dirty_<LR> ()) = true;
      }

      // Read-outs of the fit that keep only its side (a constant).
      template <typename F, typename Acc, typename S, typename I, typename LR>
      void rule (F&, const F&, const F&, const sides<Acc>&,
                 bi::pot_quantile_impl<S, I, LR> *)
      { }

      template <typename F, typename Acc, typename S, typename I, typename LR>
      void rule (F&, const F&, const F&, const sides<Acc>&,
                 bi::pot_tail_mean_impl<S, I, LR> *)
      { }

      // The weights of a weighted tail go with its entries (tail rule).
      template <typename F, typename Acc, typename LR>
      void rule (F&, const F&, const F&, const sides<Acc>&,
                 state_detail::tail_weights_impl<LR> *)
      { }

      // The vector of weights of INTO's tail of side LR, or null.
      template <typename LR, typename Acc>
      std::vector<double> *tail_weights (const Acc& acc)
      {
        std::vector<double> *w = nullptr;
        const_cast<Acc&> (acc).visit ([&w] (auto& f)
        {
          using F = typename std::remove_reference<decltype (f)>::type;
          if constexpr (std::is_base_of<state_detail::tail_weights_impl<LR>,
                                        F>::value)
            w = &(f.*member_of (state_detail::tail_weights_member<LR> ()));
        });
        return w;
      }

      // A tail: the most extreme of the entries of both, as a heap.  (Where
      // values tie at the tail's edge, any of them may be kept, as one set
      // fed all the samples in another order would.)
      template <typename F, typename Acc, typename S, typename LR>
      void rule (F& f, const F&, const F& b, const sides<Acc>& s,
                 bi::tail_impl<S, LR> *)
      {
        typedef typename std::conditional
          <std::is_same<LR, ba::right>::value, std::greater<double>,
           std::less<double>>::type predicate;
        const members mf = of (f), mb = of (b);
        bool& sorted = mf.template get<bool> (0);
        auto& indices = mf.template get<std::vector<std::size_t>> (1);
        auto& samples = mf.template get<std::vector<double>> (2);
        const auto& from_indices
          = mb.template get<std::vector<std::size_t>> (1);
        const auto& from_samples = mb.template get<std::vector<double>> (2);
        std::vector<double> *w = nullptr;
        const std::vector<double> *from_w = tail_weights<LR> (s.from);
        if (from_w)
          w = tail_weights<LR> (*s.into);
        // The entries of both, the most extreme first up to the tail's
        // size (a selection, not a sort), laid out anew as a heap.
        struct entry
        {
          double x;
          double w;
        };
        // A full side bounds what the other brings in: an entry less
        // extreme than the full side's least extreme entry is outranked by
        // a whole tail of entries.  BOUND is that entry's value, or one
        // that keeps everything where the side is not full.
        const std::size_t cap = samples.size ();
        const auto bound = [cap] (const std::vector<double>& v, std::size_t n)
        {
          double t = (std::is_same<LR, ba::right>::value
                      ? -std::numeric_limits<double>::infinity ()
                      : std::numeric_limits<double>::infinity ());
          if (n == cap && n != 0)
            {
              t = v[0];
              for (std::size_t k = 1; k < n; k++)
                if (predicate () (t, v[k]))
                  t = v[k];
            }
          return t;
        };
        const double into_bound = bound (samples, indices.size ());
        const double from_bound = bound (from_samples, from_indices.size ());
        // A tail of N entries holds them in the first N slots of its
        // samples (INDICES orders those slots as a heap), so they are
        // read in slot order, not through the heap.
        std::vector<entry> all;
        all.reserve (indices.size () + from_indices.size ());
        for (std::size_t k = 0; k < indices.size (); k++)
          if (! predicate () (from_bound, samples[k]))
            all.push_back (entry { samples[k], w ? (*w)[k] : 0. });
        for (std::size_t k = 0; k < from_indices.size (); k++)
          if (! predicate () (into_bound, from_samples[k]))
            all.push_back (entry { from_samples[k],
                                   from_w ? (*from_w)[k] : 0. });
        const auto before = [] (const entry& p, const entry& q)
        {
          return predicate () (p.x, q.x);
        };
        if (all.size () > samples.size ())
          {
            std::nth_element (all.begin (), all.begin () + samples.size (),
                              all.end (), before);
            all.resize (samples.size ());
          }
        // The entries laid out as a heap in their slots, so that the
        // slots in order (INDICES 0, 1, ...) are Boost's heap.
        std::make_heap (all.begin (), all.end (), before);
        indices.resize (all.size ());
        for (std::size_t k = 0; k < all.size (); k++)
          {
            samples[k] = all[k].x;
            if (w)
              (*w)[k] = all[k].w;
            indices[k] = k;
          }
        sorted = false;
      }
    }

    // Merges FROM into INTO, two sets of one type (see above).
    template <typename Acc>
    void merge_sets (Acc& into, const Acc& from)
    {
      // A rule reads the values that the features its feature depends on
      // held before the merge.  Those come earlier in the set, so the
      // rules run from the last feature to the first, each reading its
      // dependencies not yet merged: INTO is its own "before", uncopied
      // (a tail of a million entries is not copied for a count).
      std::vector<const void *> f;
      const_cast<Acc&> (from).visit ([&f] (auto& x) { f.push_back (&x); });
      const merge_detail::sides<Acc> s { &into, into, from };
      std::vector<std::function<void ()>> steps;
      std::size_t i = 0;
      into.visit ([&] (auto& x)
      {
        using F = typename std::remove_reference<decltype (x)>::type;
        const F& b = *static_cast<const F *> (f[i++]);
        steps.push_back ([&x, &b, &s] ()
        {
          merge_detail::rule (x, x, b, s, &x);
        });
      });
      for (auto k = steps.rbegin (); k != steps.rend (); ++k)
        (*k) ();
    }
  }
}

#endif
