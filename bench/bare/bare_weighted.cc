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

// bare_weighted (NAME, X, W), bare_weighted ("weighted_moment", X, W, K):
// the sets of the weighted statistics, fed by bare loops.  NAME is
// weighted_sum, weighted_mean, weighted_variance,
// weighted_variance_immediate or weighted_moment.  Returns the statistics
// read, as a row.

#include "bare_loops.h"

using namespace boost::accumulators;

template <int K>
static inline __attribute__ ((always_inline)) double weighted_moment_of (const NDArray& x, const NDArray& w)
{
  accumulator_set<double, stats<tag::weighted_moment<K>>, double> a;
  bare::pairs (x, w, a);
  return extract::weighted_moment<K> (a);
}

DEFUN_DLD (bare_weighted, args, , "bare loops of the weighted statistics")
{
  const std::string name = args(0).string_value ();
  const NDArray x = args(1).array_value ();
  const NDArray w = args(2).array_value ();
  const double *px = x.data ();
  const double *pw = w.data ();

  if (name == "weighted_sum")
    {
      accumulator_set<double, stats<tag::weighted_sum, tag::sum_of_weights,
                                    tag::weighted_sum_of_variates<double,
                                                                  tag::covariate1>,
                                    tag::count>, double> a;
      for (octave_idx_type i = 0; i < x.numel (); i++)
        if (! std::isunordered (px[i], pw[i]))
          a (px[i], weight = pw[i], covariate1 = px[i]);
      return ovl (bare::row ({weighted_sum (a), sum_of_weights (a),
                              extract_result<tag::weighted_sum_of_variates<double, tag::covariate1>> (a),
                              double (count (a))}));
    }
  if (name == "weighted_mean")
    {
      accumulator_set<double, stats<tag::weighted_mean, tag::sum_of_weights,
                                    tag::weighted_mean_of_variates<double,
                                                                   tag::covariate1>,
                                    tag::count>, double> a;
      for (octave_idx_type i = 0; i < x.numel (); i++)
        if (! std::isunordered (px[i], pw[i]))
          a (px[i], weight = pw[i], covariate1 = px[i]);
      return ovl (bare::row ({weighted_mean (a),
                              extract::weighted_mean_of_variates<double, tag::covariate1> (a),
                              sum_of_weights (a), double (count (a))}));
    }
  if (name == "weighted_variance")
    {
      accumulator_set<double, stats<tag::lazy_weighted_variance,
                                    tag::weighted_mean, tag::count>, double> a;
      bare::pairs (x, w, a);
      return ovl (bare::row ({weighted_variance (a), weighted_mean (a),
                              double (count (a))}));
    }
  if (name == "weighted_variance_immediate")
    {
      accumulator_set<double, stats<tag::weighted_variance,
                                    tag::immediate_weighted_mean, tag::count>,
                      double> a;
      bare::pairs (x, w, a);
      return ovl (bare::row ({weighted_variance (a), weighted_mean (a),
                              double (count (a))}));
    }
  if (name == "weighted_moment")
    switch (args(3).int_value ())
      {
      case 1: return ovl (weighted_moment_of<1> (x, w));
      case 2: return ovl (weighted_moment_of<2> (x, w));
      case 3: return ovl (weighted_moment_of<3> (x, w));
      case 4: return ovl (weighted_moment_of<4> (x, w));
      default: return ovl (weighted_moment_of<5> (x, w));
      }
  error ("bare_weighted: unknown NAME '%s'", name.c_str ());
}
