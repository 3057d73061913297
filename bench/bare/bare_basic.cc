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

// bare_basic (NAME, X), bare_basic (NAME, X, W), bare_basic ("moment", X, K):
// the sets of the basic statistics, fed by bare loops.  NAME is
// count, min, max, sum, mean, variance, variance_immediate, error_of_mean,
// moment, sum_weighted or mean_weighted.  Returns the statistics read, as
// a row.

#include "bare_loops.h"

using namespace boost::accumulators;

DEFUN_DLD (bare_basic, args, , "bare loops of the basic statistics")
{
  const std::string name = args(0).string_value ();
  const NDArray x = args(1).array_value ();

  if (name == "count")
    {
      accumulator_set<double, stats<tag::count>> a;
      bare::samples (x, a);
      return ovl (double (count (a)));
    }
  if (name == "min")
    {
      accumulator_set<double, stats<tag::min>> a;
      bare::samples (x, a);
      return ovl (extract::min (a));
    }
  if (name == "max")
    {
      accumulator_set<double, stats<tag::max>> a;
      bare::samples (x, a);
      return ovl (extract::max (a));
    }
  if (name == "sum")
    {
      accumulator_set<double, stats<tag::sum, tag::count>> a;
      bare::samples (x, a);
      return ovl (bare::row ({sum (a), double (count (a))}));
    }
  if (name == "mean")
    {
      accumulator_set<double, stats<tag::mean, tag::sum, tag::count>> a;
      bare::samples (x, a);
      return ovl (bare::row ({mean (a), sum (a), double (count (a))}));
    }
  if (name == "variance")
    {
      accumulator_set<double, stats<tag::lazy_variance, tag::mean,
                                    tag::count>> a;
      bare::samples (x, a);
      return ovl (bare::row ({variance (a), mean (a), double (count (a))}));
    }
  if (name == "variance_immediate")
    {
      accumulator_set<double, stats<tag::variance, tag::immediate_mean,
                                    tag::count>> a;
      bare::samples (x, a);
      return ovl (bare::row ({variance (a), mean (a), double (count (a))}));
    }
  if (name == "error_of_mean")
    {
      accumulator_set<double, stats<tag::error_of<tag::mean>, tag::count>> a;
      bare::samples (x, a);
      return ovl (error_of<tag::mean> (a));
    }
  if (name == "moment")
    {
      switch (args(2).int_value ())
        {
        case 1: { accumulator_set<double, stats<tag::moment<1>>> a;
                  bare::samples (x, a); return ovl (moment<1> (a)); }
        case 2: { accumulator_set<double, stats<tag::moment<2>>> a;
                  bare::samples (x, a); return ovl (moment<2> (a)); }
        case 3: { accumulator_set<double, stats<tag::moment<3>>> a;
                  bare::samples (x, a); return ovl (moment<3> (a)); }
        case 4: { accumulator_set<double, stats<tag::moment<4>>> a;
                  bare::samples (x, a); return ovl (moment<4> (a)); }
        default: { accumulator_set<double, stats<tag::moment<5>>> a;
                   bare::samples (x, a); return ovl (moment<5> (a)); }
        }
    }

  const NDArray w = args(2).array_value ();
  if (name == "sum_weighted")
    {
      accumulator_set<double, stats<tag::sum, tag::sum_of_weights,
                                    tag::count>, double> a;
      accumulator_set<double, stats<tag::sum>> v;
      const double *px = x.data ();
      const double *pw = w.data ();
      for (octave_idx_type i = 0; i < x.numel (); i++)
        if (! std::isunordered (px[i], pw[i]))
          {
            a (px[i], weight = pw[i]);
            v (px[i]);
          }
      return ovl (bare::row ({sum (a), sum_of_weights (a), sum (v),
                              double (count (a))}));
    }
  if (name == "mean_weighted")
    {
      accumulator_set<double, stats<tag::mean, tag::sum, tag::mean_of_weights,
                                    tag::count>, double> a;
      bare::pairs (x, w, a);
      return ovl (bare::row ({mean (a), sum (a), mean_of_weights (a),
                              double (count (a))}));
    }
  error ("bare_basic: unknown NAME '%s'", name.c_str ());
}
