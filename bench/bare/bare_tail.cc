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

// Bare loops for bench/accumulators_tail.m: each feeds the same Boost set
// (or, for the tail variate, the same bounded store) as the package
// function it stands beside, straight from the double array, skipping NaN,
// as a loop written in place would (always_inline).
//
//   bare_tail (WHAT, X, ...)
//
// WHAT names the function; the further arguments are its options.  A
// "tail_variate_multimap" loop keeps every valid row in an ordered
// multimap, the store that tail_variate would need without a bound, for
// comparison.

#include <octave/oct.h>
#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <string>

// The tail_variate loops feed the package's own bounded store: its header
// comes after Boost's, and the compiler settings it carries for the
// package's modules end with it, so that Boost's code and the loops here
// are built as a user would build them.
#include "../../src/accumulators/tail.h"
#if defined (__GNUC__) && ! defined (__clang__)
#pragma GCC reset_options
#endif

using namespace boost::accumulators;

template <typename Acc>
static inline __attribute__ ((always_inline)) void
feed (const NDArray& x, Acc& acc)
{
  const double *p = x.data ();
  for (octave_idx_type i = 0; i < x.numel (); i++)
    if (! std::isnan (p[i]))
      acc (p[i]);
}

template <typename... Acc>
static inline __attribute__ ((always_inline)) void
feed2 (const NDArray& x, Acc&... acc)
{
  const double *p = x.data ();
  for (octave_idx_type i = 0; i < x.numel (); i++)
    if (! std::isnan (p[i]))
      (acc (p[i]), ...);
}

template <typename Acc>
static inline __attribute__ ((always_inline)) void
feed_weighted (const NDArray& x, const NDArray& w, Acc& acc)
{
  const double *p = x.data ();
  const double *q = w.data ();
  for (octave_idx_type i = 0; i < x.numel (); i++)
    if (! std::isnan (p[i]) && ! std::isnan (q[i]))
      acc (p[i], weight = q[i]);
}

template <typename Range>
static NDArray
row (const Range& r)
{
  NDArray out (dim_vector (1, r.size ()));
  double *o = out.fortran_vec ();
  for (auto it = r.begin (); it != r.end (); ++it)
    *o++ = *it;
  return out;
}

DEFUN_DLD (bare_tail, args, , "bare loops of the tail benchmarks")
{
  const std::string what = args(0).string_value ();
  const NDArray x = args(1).array_value ();

  if (what == "tail")
    {
      accumulator_set<double, stats<tag::tail<right>>>
        acc (tag::tail<right>::cache_size = args(2).idx_type_value ());
      feed (x, acc);
      return ovl (row (extract::tail (acc)));
    }
  if (what == "tail_variate" || what == "tail_variate_left")
    {
      const octave_idx_type rows = x.rows ();
      const double *v = x.data ();
      const double *c = v + rows;
      NDArray values, covariates;
      auto run = [&] (auto keeper)
      {
        for (octave_idx_type r = 0; r < rows; r++)
          if (! std::isnan (v[r]) && ! std::isnan (c[r]))
            keeper (v[r], c[r]);
        keeper.take (values, covariates);
      };
      const octave_idx_type k = args(2).idx_type_value ();
      if (what == "tail_variate")
        run (boost_oct::intake::tail_keeper<right> (k, rows));
      else
        run (boost_oct::intake::tail_keeper<left> (k, rows));
      return ovl (values, covariates);
    }
  if (what == "tail_variate_multimap")
    {
      const octave_idx_type rows = x.rows ();
      const double *v = x.data ();
      const double *c = v + rows;
      std::multimap<double, double, std::greater<double>> store;
      for (octave_idx_type r = 0; r < rows; r++)
        if (! std::isnan (v[r]) && ! std::isnan (c[r]))
          store.insert (std::make_pair (v[r], c[r]));
      const octave_idx_type k = args(2).idx_type_value ();
      const octave_idx_type n = std::min<octave_idx_type> (k, store.size ());
      NDArray values (dim_vector (1, n)), covariates (dim_vector (1, n));
      auto it = store.begin ();
      for (octave_idx_type j = 0; j < n; j++, ++it)
        {
          values(j) = it->first;
          covariates(j) = it->second;
        }
      return ovl (values, covariates);
    }
  if (what == "tail_quantile")
    {
      accumulator_set<double, stats<tag::tail_quantile<right>>>
        acc (tag::tail<right>::cache_size = args(2).idx_type_value ());
      feed (x, acc);
      return ovl (tail_quantile (acc, quantile_probability = 0.95));
    }
  if (what == "weighted_tail_quantile")
    {
      const NDArray w = args(2).array_value ();
      accumulator_set<double, stats<tag::tail_quantile<right>>, double>
        acc (tag::tail<right>::cache_size = args(3).idx_type_value ());
      feed_weighted (x, w, acc);
      return ovl (weighted_tail_quantile (acc, quantile_probability = 0.95));
    }
  if (what == "coherent_tail_mean")
    {
      const std::size_t c = args(2).idx_type_value ();
      accumulator_set<double, stats<tag::coherent_tail_mean<right>,
                                    tag::tail_quantile<right>>>
        r (tag::tail<right>::cache_size = c);
      accumulator_set<double, stats<tag::coherent_tail_mean<left>,
                                    tag::tail_quantile<left>>>
        l (tag::tail<left>::cache_size = c);
      feed2 (x, r, l);
      return ovl (coherent_tail_mean (r, quantile_probability = 0.95),
                  coherent_tail_mean (l, quantile_probability = 0.05));
    }
  if (what == "non_coherent_tail_mean")
    {
      const std::size_t c = args(2).idx_type_value ();
      accumulator_set<double, stats<tag::non_coherent_tail_mean<right>>>
        r (tag::tail<right>::cache_size = c);
      accumulator_set<double, stats<tag::non_coherent_tail_mean<left>>>
        l (tag::tail<left>::cache_size = c);
      feed2 (x, r, l);
      return ovl (non_coherent_tail_mean (r, quantile_probability = 0.95),
                  non_coherent_tail_mean (l, quantile_probability = 0.05));
    }
  if (what == "pot_tail_mean")
    {
      const double u = args(2).double_value ();
      accumulator_set<double, stats<tag::peaks_over_threshold<right>,
                                    tag::pot_tail_mean<right>>>
        r (pot_threshold_value = u);
      accumulator_set<double, stats<tag::peaks_over_threshold<left>,
                                    tag::pot_tail_mean<left>>>
        l (pot_threshold_value = u);
      feed2 (x, r, l);
      return ovl (tail_mean (r, quantile_probability = 0.99),
                  tail_mean (l, quantile_probability = 0.01));
    }
  if (what == "pot_quantile")
    {
      const double a = args(2).double_value ();
      accumulator_set<double, stats<tag::peaks_over_threshold<right>,
                                    tag::pot_quantile<right>>>
        v (pot_threshold_value = 3.0);
      accumulator_set<double, stats<tag::peaks_over_threshold_prob<right>,
                                    tag::pot_quantile<right>>>
        p (pot_threshold_probability = 0.99,
           tag::tail<right>::cache_size = 2000);
      feed2 (x, v, p);
      return ovl (quantile (v, quantile_probability = a),
                  quantile (p, quantile_probability = a));
    }
  if (what == "peaks_over_threshold")
    {
      const double u = args(2).double_value ();
      accumulator_set<double, stats<tag::peaks_over_threshold<right>,
                                    tag::pot_quantile<right>,
                                    tag::pot_tail_mean<right>>>
        acc (pot_threshold_value = u);
      feed (x, acc);
      return ovl (quantile (acc, quantile_probability = 0.99),
                  tail_mean (acc, quantile_probability = 0.99));
    }
  if (what == "weighted_peaks_over_threshold")
    {
      const double u = args(2).double_value ();
      const NDArray w = args(3).array_value ();
      accumulator_set<double, stats<tag::weighted_peaks_over_threshold<right>,
                                    tag::pot_quantile<right>,
                                    tag::pot_tail_mean<right>>, double>
        acc (pot_threshold_value = u);
      feed_weighted (x, w, acc);
      return ovl (quantile (acc, quantile_probability = 0.99),
                  tail_mean (acc, quantile_probability = 0.99));
    }
  error ("bare_tail: unknown loop '%s'", what.c_str ());
}
