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

#include "estimator.h"

namespace estimators = boost_oct::estimators;

BOCT_DEFUN (boost_accumulators_weighted_p_square_cumulative_distribution, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{hist} =} boost_accumulators_weighted_p_square_cumulative_distribution (@var{data}, @var{weights})
@deftypefnx {Loadable Function} {@var{hist} =} boost_accumulators_weighted_p_square_cumulative_distribution (@var{data}, @var{weights}, @var{num_cells})
Estimate the cumulative distribution function of @var{data} using the P^2
algorithm for weighted samples from Boost.Accumulators, in one pass and
without storing the samples.

@var{weights} is a vector of weights the same size as @var{data};
elements whose value or weight is NaN are skipped, and it is an error when
none is left.  The optional @var{num_cells} (default 100, at least 2)
specifies the number of bins: the estimate has @var{num_cells} + 1
markers.  Returns an Nx2 matrix where each row is
[value, cumulative_probability]: a marker height and the marker's weighted
position divided by the sum of the weights.  With fewer samples than
@var{num_cells} + 1 the markers are not yet placed, and the result is the
samples' own weighted cumulative distribution instead: one row per
sample, in ascending order (equal values in the order of arrival), with
the share of the sum of the weights up to and including it.
@var{num_cells} that would not fit into the machine's memory is refused.

@example
@group
x = mod ((0:999) * 37, 1000);   # 0 to 999, shuffled
w = 1 + mod (0:999, 2);          # weights 1 and 2 in turn
hist = boost_accumulators_weighted_p_square_cumulative_distribution (x, w, 4)
@result{} hist = [  0.0000  0.0007
             0.3433  0.0013
           249.4047  0.2500
           510.0678  0.5000
           999.0000  0.9960]
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere, but
streams of it cannot be merged: its P^2 markers follow the order of each
stream's own samples and do not combine.

@seealso{boost_accumulators_p_square_cumulative_distribution, boost_accumulators_weighted_density}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_p_square_cumulative_distribution);
}

/*
## With weight w(x) = x on uniform samples the weighted distribution
## function is x^2, so a marker at height h sits near probability h^2
%!test
%! rand ("seed", 37);
%! x = rand (1e5, 1);
%! h = boost_accumulators_weighted_p_square_cumulative_distribution (x, x, 20);
%! assert (size (h), [21, 2]);
%! assert (all (diff (h(:, 1)) >= 0));
%! assert (h(end, 1), max (x));
%! assert (h(end, 2), 1, 1e-3);
%! assert (h(2:end-1, 2), h(2:end-1, 1) .^ 2, 0.01);
%! ## unit weights: close to the plain estimate's quantiles
%! h1 = boost_accumulators_weighted_p_square_cumulative_distribution (x, ones (size (x)), 20);
%! assert (h1(2:end-1, 1), quantile (x, h1(2:end-1, 2)), 0.01);

## NaN values and NaN weights drop their element; shape plays no part
%!test
%! x = [5, 3, NaN, 9, 1, 7, 2, 8, 4, 6, 11, 0];
%! w = [1, 2, 1, 1, 1, NaN, 1, 3, 1, 1, 1, 2];
%! k = ! isnan (x) & ! isnan (w);
%! h = boost_accumulators_weighted_p_square_cumulative_distribution (x, w, 3);
%! assert (boost_accumulators_weighted_p_square_cumulative_distribution (x(k)', w(k), 3), h);
%! assert (boost_accumulators_weighted_p_square_cumulative_distribution (reshape (x, 3, 4), w', 3), h);

## Fewer samples than markers: their own weighted distribution
%!assert (boost_accumulators_weighted_p_square_cumulative_distribution ([3, 1, NaN, 2], [1, 3, 1, 4], 4), [1, 3/8; 2, 7/8; 3, 1], 1e-15)
%!test
%! randn ("seed", 4);  rand ("seed", 4);
%! for t = 1:40
%!   b = randi ([2, 30]);
%!   n = randi ([1, 2 * b]);
%!   x = round (4 * randn (n, 1)) / 2;
%!   w = rand (n, 1);
%!   w(rand (n, 1) < 0.1) = NaN;
%!   if (all (isnan (w)))
%!     continue;
%!   endif
%!   h = boost_accumulators_weighted_p_square_cumulative_distribution (x, w, b);
%!   k = ! isnan (w);
%!   if (nnz (k) <= b)
%!     [xs, i] = sort (x(k));
%!     wk = w(k);
%!     assert (h, [xs, cumsum(wk(i)) / sum(wk)], 1e-14);
%!     assert (h(end, 2), 1);
%!   else
%!     assert (size (h), [b + 1, 2]);
%!   endif
%!   assert (all (h(:, 2) >= 0 & h(:, 2) <= 1));
%! endfor

%!test
%! for d = {{[NaN, NaN], [1, 1]}, {[1, 2], [NaN, NaN]}, {[], []}}
%!   try
%!     boost_accumulators_weighted_p_square_cumulative_distribution (d{1}{:});
%!     error ("no sample accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_weighted_p_square_cumulative_distribution: DATA contains only NaN values");
%!   end_try_catch
%! endfor
%!error <Invalid call to boost_accumulators_weighted_p_square_cumulative_distribution> boost_accumulators_weighted_p_square_cumulative_distribution (1)
%!error <Invalid call to boost_accumulators_weighted_p_square_cumulative_distribution> boost_accumulators_weighted_p_square_cumulative_distribution (1, 1, 2, 3)
%!error <boost_accumulators_weighted_p_square_cumulative_distribution: DATA must be a numeric matrix> boost_accumulators_weighted_p_square_cumulative_distribution ({}, 1)
%!error <boost_accumulators_weighted_p_square_cumulative_distribution: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_p_square_cumulative_distribution (1, {})
%!error <boost_accumulators_weighted_p_square_cumulative_distribution: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_p_square_cumulative_distribution (1, [1 1], 1)
## NUM_CELLS is checked before any sample is fed
%!test
%! for c = {0, 1, Inf, NaN, -2, [3, 4], [3; 4], ones(2, 2), complex(3, 0), 3+1i}
%!   try
%!     boost_accumulators_weighted_p_square_cumulative_distribution ([NaN, NaN], [1, 1], c{1});
%!     error ("NUM_CELLS accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_weighted_p_square_cumulative_distribution: NUM_CELLS must be a positive integer >= 2");
%!   end_try_catch
%! endfor
%!error <boost_accumulators_weighted_p_square_cumulative_distribution: NUM_CELLS is too large for the memory of this machine> boost_accumulators_weighted_p_square_cumulative_distribution (1:3, [1 1 1], realmax)
%!error <boost_accumulators_weighted_p_square_cumulative_distribution: NUM_CELLS is too large for the memory of this machine> boost_accumulators_weighted_p_square_cumulative_distribution (1:3, [1 1 1], 2^63)
*/
