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

// Bare loops over the accumulator sets of the quantile and distribution
// functions: each feeds every element of X (and W) straight into the set,
// as a loop written in place would (always_inline), and returns one number
// read from it, with nothing of the package between.
//
//   bare_quantile ("p_square", x, p)
//   bare_quantile ("p_square_weighted", x, p, w)    plain and weighted sets
//   bare_quantile ("weighted_p_square", x, w, p)
//   bare_quantile ("extended", x, probs)
//   bare_quantile ("weighted_extended", x, probs, w)
//   bare_quantile ("median", x, cache, bins)
//   bare_quantile ("density", x, cache, bins)
//   bare_quantile ("weighted_density", x, w, cache, bins)
//   bare_quantile ("cdist", x, cells)
//   bare_quantile ("weighted_cdist", x, w, cells)

#include <octave/oct.h>
#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics.hpp>

#include <string>
#include <vector>

using namespace boost::accumulators;

template <typename Acc>
static inline __attribute__ ((always_inline)) void
feed (Acc& acc, const NDArray& x)
{
  const double *p = x.data ();
  const octave_idx_type n = x.numel ();
  for (octave_idx_type i = 0; i < n; i++)
    acc (p[i]);
}

template <typename Acc>
static inline __attribute__ ((always_inline)) void
feed (Acc& acc, const NDArray& x, const NDArray& w)
{
  const double *p = x.data ();
  const double *q = w.data ();
  const octave_idx_type n = x.numel ();
  for (octave_idx_type i = 0; i < n; i++)
    acc (p[i], weight = q[i]);
}

static std::vector<double>
list (const octave_value& v)
{
  const NDArray a = v.array_value ();
  return std::vector<double> (a.data (), a.data () + a.numel ());
}

DEFUN_DLD (bare_quantile, args, , "bare loops: see the source")
{
  const std::string what = args(0).string_value ();
  const NDArray x = args(1).array_value ();
  double r = 0;
  if (what == "p_square")
    {
      accumulator_set<double, stats<tag::p_square_quantile>>
        acc (quantile_probability = args(2).double_value ());
      feed (acc, x);
      r = p_square_quantile (acc);
    }
  else if (what == "p_square_weighted")
    {
      const double p = args(2).double_value ();
      const NDArray w = args(3).array_value ();
      accumulator_set<double, stats<tag::p_square_quantile>>
        acc (quantile_probability = p);
      accumulator_set<double, stats<tag::weighted_p_square_quantile>, double>
        wacc (quantile_probability = p);
      const double *px = x.data ();
      const double *pw = w.data ();
      for (octave_idx_type i = 0; i < x.numel (); i++)
        {
          acc (px[i]);
          wacc (px[i], weight = pw[i]);
        }
      r = p_square_quantile (acc) + weighted_p_square_quantile (wacc);
    }
  else if (what == "weighted_p_square")
    {
      accumulator_set<double, stats<tag::weighted_p_square_quantile>, double>
        acc (quantile_probability = args(3).double_value ());
      feed (acc, x, args(2).array_value ());
      r = weighted_p_square_quantile (acc);
    }
  else if (what == "extended")
    {
      accumulator_set<double, stats<tag::extended_p_square>>
        acc (extended_p_square_probabilities = list (args(2)));
      feed (acc, x);
      r = *extended_p_square (acc).begin ();
    }
  else if (what == "weighted_extended")
    {
      accumulator_set<double, stats<tag::weighted_extended_p_square>, double>
        acc (extended_p_square_probabilities = list (args(2)));
      feed (acc, x, args(3).array_value ());
      r = *weighted_extended_p_square (acc).begin ();
    }
  else if (what == "median")
    {
      accumulator_set<double, stats<tag::median(with_p_square_quantile)>> m1;
      accumulator_set<double, stats<tag::median(with_density)>>
        m2 (density_cache_size = args(2).uint64_value (),
            density_num_bins = args(3).uint64_value ());
      accumulator_set<double,
                      stats<tag::median(with_p_square_cumulative_distribution)>>
        m3 (p_square_cumulative_distribution_num_cells = 100);
      const double *p = x.data ();
      for (octave_idx_type i = 0; i < x.numel (); i++)
        {
          m1 (p[i]);
          m2 (p[i]);
          m3 (p[i]);
        }
      r = median (m1) + median (m2) + median (m3);
    }
  else if (what == "density")
    {
      accumulator_set<double, stats<tag::density>>
        acc (density_cache_size = args(2).uint64_value (),
             density_num_bins = args(3).uint64_value ());
      feed (acc, x);
      r = density (acc).begin ()->second;
    }
  else if (what == "weighted_density")
    {
      accumulator_set<double, stats<tag::weighted_density>, double>
        acc (density_cache_size = args(3).uint64_value (),
             density_num_bins = args(4).uint64_value ());
      feed (acc, x, args(2).array_value ());
      r = weighted_density (acc).begin ()->second;
    }
  else if (what == "cdist")
    {
      accumulator_set<double, stats<tag::p_square_cumulative_distribution>>
        acc (p_square_cumulative_distribution_num_cells
             = args(2).uint64_value ());
      feed (acc, x);
      r = p_square_cumulative_distribution (acc).begin ()->first;
    }
  else if (what == "weighted_cdist")
    {
      accumulator_set<double,
                      stats<tag::weighted_p_square_cumulative_distribution>,
                      double>
        acc (p_square_cumulative_distribution_num_cells
             = args(3).uint64_value ());
      feed (acc, x, args(2).array_value ());
      r = weighted_p_square_cumulative_distribution (acc).begin ()->first;
    }
  else
    error ("bare_quantile: unknown set %s", what.c_str ());
  return ovl (r);
}
