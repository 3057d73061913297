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

BOCT_DEFUN (boost_accumulators_pot_tail_mean, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_pot_tail_mean (@var{data}, @var{threshold})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_pot_tail_mean (@var{data}, @var{threshold}, @var{weights})
Estimate the (coherent) tail mean based on the Peaks Over Threshold (POT)
method for both left and right tails using Boost.Accumulators.

@var{threshold} is the threshold value.  The right tail is fitted to the
samples above it and read at the probability 0.99, the left tail to the
samples below it and read at 0.01.  @var{weights} is optional and must
have as many elements as @var{data}; with it the weighted estimates are
added.  NaN elements of @var{data} are skipped, and with @var{weights} the
elements whose weight is NaN are left out of the weighted estimates.  An
estimate is NaN when no sample lies beyond @var{threshold}.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"tail_mean_right"}: right tail mean estimate
@item @qcode{"tail_mean_left"}: left tail mean estimate
@item @qcode{"tail_mean_weighted_right"}: weighted right tail mean (if weights given)
@item @qcode{"tail_mean_weighted_left"}: weighted left tail mean (if weights given)
@end itemize

@example
@group
x = randn (10000, 1);
r = boost_accumulators_pot_tail_mean (x, 2.0);
@result{} r.tail_mean_right = 2.6 (about)
r = boost_accumulators_pot_tail_mean (x, -2.0);
@result{} r.tail_mean_left = -2.6 (about)
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_peaks_over_threshold_and_variants, boost_accumulators_pot_quantile_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::pot_tail_mean);
}

/*
## The fit by the method of moments, computed here from its formulas: the
## exceedances' mean and variance, the Pareto shape and scale, the
## quantile and the tail mean
%!function [q, m] = pot_ref (x, u, w, p, side)
%!  s = 1 - 2 * strcmp (side, "left");
%!  k = s * x > s * u;
%!  mu = sum (w(k) .* x(k)) / sum (w(k));
%!  v = sum (w(k) .* x(k) .^ 2) / sum (w(k)) - mu ^ 2;
%!  mu = s * mu;
%!  u = s * u;
%!  t = (mu - u) ^ 2 / v;
%!  xi = (1 - t) / 2;
%!  beta = (mu - u) * (1 + t) / 2;
%!  f = sum (w(k)) / sum (w);
%!  bb = beta * f ^ xi;
%!  ub = u - bb * (f ^ -xi - 1) / xi;
%!  pp = p;
%!  if (s > 0)
%!    pp = 1 - p;
%!  endif
%!  q = s * (ub + bb / xi * (pp ^ -xi - 1));
%!  m = q - s * bb / (xi - 1) * pp ^ -xi;
%!endfunction

%!test
%! randn ("seed", 3);
%! x = randn (1, 2000);
%! r = boost_accumulators_pot_tail_mean (x, 1.5);
%! assert (fieldnames (r), {"tail_mean_right"; "tail_mean_left"});
%! [~, m] = pot_ref (x, 1.5, ones (size (x)), 0.99, "right");
%! assert (r.tail_mean_right, m, 1e-9);
%! [~, m] = pot_ref (x, 1.5, ones (size (x)), 0.01, "left");
%! assert (r.tail_mean_left, m, 1e-9);
%! assert (r.tail_mean_right > 2 && r.tail_mean_right < 4);
%!test
%! randn ("seed", 4);  rand ("seed", 4);
%! x = randn (1, 2000);
%! w = rand (2000, 1);
%! w(7) = NaN;
%! x(9) = NaN;
%! r = boost_accumulators_pot_tail_mean (x, -1, w);
%! assert (fieldnames (r), {"tail_mean_right"; "tail_mean_left"; "tail_mean_weighted_right"; "tail_mean_weighted_left"});
%! k = ! isnan (x);
%! assert (r.tail_mean_right, boost_accumulators_pot_tail_mean (x, -1).tail_mean_right);
%! kw = k & ! isnan (w');
%! [~, m] = pot_ref (x(kw), -1, w(kw)', 0.99, "right");
%! assert (r.tail_mean_weighted_right, m, 1e-9);
%! [~, m] = pot_ref (x(kw), -1, w(kw)', 0.01, "left");
%! assert (r.tail_mean_weighted_left, m, 1e-9);

## No exceedance: NaN, no error; NaN weights leave the unweighted fields alone
%!assert (boost_accumulators_pot_tail_mean (1:10, 20).tail_mean_right, NaN)
%!assert (boost_accumulators_pot_tail_mean (1:10, NaN), struct ("tail_mean_right", NaN, "tail_mean_left", NaN))
%!test
%! r = boost_accumulators_pot_tail_mean (randn (1, 100), 0.5, NaN (10, 10));
%! assert (isnan ([r.tail_mean_weighted_right, r.tail_mean_weighted_left]));
%! assert (! isnan (r.tail_mean_right));

%!error <boost_accumulators_pot_tail_mean: DATA contains only NaN values> boost_accumulators_pot_tail_mean ([NaN, NaN], 1, [1, 1])
%!error <boost_accumulators_pot_tail_mean: WEIGHTS must be a numeric vector> boost_accumulators_pot_tail_mean (1:3, 1, {1, 2, 3})
%!error <boost_accumulators_pot_tail_mean: WEIGHTS must have the same number of elements as DATA> boost_accumulators_pot_tail_mean (1:3, 1, 1:4)
%!error <double_value> boost_accumulators_pot_tail_mean (1:3, {1})
## THRESHOLD is one real number
%!test
%! for t = {[1, 2], [1; 2], zeros(1, 0), complex(1, 0), 1+100i}
%!   try
%!     boost_accumulators_pot_tail_mean (1:3, t{1}, 1:3);
%!     error ("THRESHOLD accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_pot_tail_mean: THRESHOLD must be a numeric scalar");
%!   end_try_catch
%! endfor
%!error <boost_accumulators_pot_tail_mean: DATA must be a numeric matrix> boost_accumulators_pot_tail_mean ('abc', {1})
%!error <Invalid call to boost_accumulators_pot_tail_mean> boost_accumulators_pot_tail_mean (1:3)
%!error <Invalid call to boost_accumulators_pot_tail_mean> boost_accumulators_pot_tail_mean (1:3, 1, 1:3, 1)
*/
