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

// bare_shape (NAME, X), bare_shape (NAME, X, W): the sets of the shape and
// dependence statistics, fed by bare loops.  NAME is skewness, kurtosis,
// weighted_skewness, weighted_kurtosis, covariance or weighted_covariance
// (X an Nx2 matrix for the last two, W one weight per row).

#include "bare_loops.h"

using namespace boost::accumulators;

DEFUN_DLD (bare_shape, args, , "bare loops of the shape and dependence statistics")
{
  const std::string name = args(0).string_value ();
  const NDArray x = args(1).array_value ();

  if (name == "skewness")
    {
      accumulator_set<double, stats<tag::skewness>> a;
      bare::samples (x, a);
      return ovl (skewness (a));
    }
  if (name == "kurtosis")
    {
      accumulator_set<double, stats<tag::kurtosis>> a;
      bare::samples (x, a);
      return ovl (kurtosis (a));
    }
  if (name == "covariance")
    {
      accumulator_set<double, stats<tag::covariance<double, tag::covariate1>>> a;
      bare::rows (x, [&] (double p, double q, octave_idx_type)
      {
        a (p, covariate1 = q);
      });
      return ovl (covariance (a));
    }

  const NDArray w = args(2).array_value ();
  if (name == "weighted_skewness")
    {
      accumulator_set<double, stats<tag::weighted_skewness>, double> a;
      bare::pairs (x, w, a);
      return ovl (weighted_skewness (a));
    }
  if (name == "weighted_kurtosis")
    {
      accumulator_set<double, stats<tag::weighted_kurtosis>, double> a;
      bare::pairs (x, w, a);
      return ovl (weighted_kurtosis (a));
    }
  if (name == "weighted_covariance")
    {
      accumulator_set<double, stats<tag::weighted_covariance<double,
                                                             tag::covariate1>>,
                      double> a;
      const double *pw = w.data ();
      bare::rows (x, [&] (double p, double q, octave_idx_type i)
      {
        if (! std::isnan (pw[i]))
          a (p, weight = pw[i], covariate1 = q);
      });
      return ovl (weighted_covariance (a));
    }
  error ("bare_shape: unknown NAME '%s'", name.c_str ());
}
