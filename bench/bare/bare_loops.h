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

// The loops of the bare benchmarks: every kept element straight into the
// set, no interrupt polls, no argument checks, nothing else.  Kept means
// what it means in the package: no NaN in the element (its value, its
// weight, its X and Y).  A user writes such a loop in place, next to the
// set it feeds, a local variable; BARE_IN_PLACE makes the helpers below
// compile as if written so (the set's sums then stay in registers).

#ifndef BOCT_BARE_LOOPS_H
#define BOCT_BARE_LOOPS_H

#include <octave/oct.h>
#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics.hpp>

#include <cmath>
#include <string>

#if defined (__GNUC__)
#define BARE_IN_PLACE __attribute__ ((always_inline)) inline
#else
#define BARE_IN_PLACE inline
#endif

namespace bare
{
  template <typename Acc>
  BARE_IN_PLACE void samples (const NDArray& data, Acc& acc)
  {
    const double *x = data.data ();
    const octave_idx_type n = data.numel ();
    for (octave_idx_type i = 0; i < n; i++)
      if (! std::isnan (x[i]))
        acc (x[i]);
  }

  template <typename Acc>
  BARE_IN_PLACE void pairs (const NDArray& data, const NDArray& weights, Acc& acc)
  {
    using boost::accumulators::weight;
    const double *x = data.data ();
    const double *w = weights.data ();
    const octave_idx_type n = data.numel ();
    for (octave_idx_type i = 0; i < n; i++)
      if (! std::isunordered (x[i], w[i]))
        acc (x[i], weight = w[i]);
  }

  // X = DATA(:,1), Y = DATA(:,2); F (x, y, i) for the rows without NaN.
  template <typename F>
  BARE_IN_PLACE void rows (const NDArray& data, F&& f)
  {
    const octave_idx_type n = data.rows ();
    const double *x = data.data ();
    const double *y = x + n;
    for (octave_idx_type i = 0; i < n; i++)
      if (! std::isunordered (x[i], y[i]))
        f (x[i], y[i], i);
  }

  inline octave_value row (std::initializer_list<double> v)
  {
    RowVector r (v.size ());
    octave_idx_type i = 0;
    for (double d : v)
      r(i++) = d;
    return r;
  }
}

#endif
