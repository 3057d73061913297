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

BOCT_DEFUN (boost_accumulators_weighted_moment, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{m} =} boost_accumulators_weighted_moment (@var{data}, @var{weights}, @var{k})
Compute the weighted @var{k}-th moment of @var{data} using
Boost.Accumulators.

@var{weights} is a vector of weights the same size as @var{data} (only the
number of elements counts); @var{k} is the order of the moment, a positive
integer (1-5).  The k-th weighted moment is defined as
sum(w_i * x_i^k) / sum(w_i).  Elements whose value or weight is NaN are
skipped; if none is left, the call fails with
@qcode{"DATA contains only NaN values"}.

@example
@group
m = boost_accumulators_weighted_moment ([2.1, 2.7, 1.8], [0.7, 1.4, 0.9], 2)
@result{} m = 5.403
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_moment, boost_accumulators_weighted_mean_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_moment);
}

/*
%!assert (boost_accumulators_weighted_moment ([2.1, 2.7, 1.8], [0.7, 1.4, 0.9], 2), 5.403, 1e-12)
%!assert (boost_accumulators_weighted_moment ([2.1, 2.7, 1.8], [0.7, 1.4, 0.9], 1), 2.29, 1e-12)

## Every order against the formula; NaN values and weights drop their pair
%!test
%! x = [2, -1.5, NaN; 3, 0.5, 4];  w = [1, 2, 3, NaN, 0.25, 2];
%! k = ! isnan (x(:)) & ! isnan (w(:));
%! for K = 1:5
%!   m = sum (w(:)(k) .* x(:)(k) .^ K) / sum (w(:)(k));
%!   assert (boost_accumulators_weighted_moment (x, w, K), m, 1e-12 * abs (m));
%!   assert (boost_accumulators_weighted_moment (x(:)', w', K), boost_accumulators_weighted_moment (x, w, K));
%! endfor
%!assert (boost_accumulators_weighted_moment ([2, 4, 5], [1, 1, 1], int8 (2)), 15)

## No kept pair, for every K
%!test
%! for K = 1:5
%!   for c = {{[], []}, {[1, 2], [NaN, NaN]}, {[NaN, 2], [1, NaN]}}
%!     try
%!       boost_accumulators_weighted_moment (c{1}{:}, K);
%!       error ("no error");
%!     catch err
%!       assert (err.message, "boost_accumulators_weighted_moment: DATA contains only NaN values");
%!     end_try_catch
%!   endfor
%! endfor

## K outside 1 to 5 is refused; WEIGHTS is checked before K
%!test
%! for k = {0, 6, -1, 2.5, NaN, Inf, 2+1i, [2, 5], complex(2, 0)}
%!   try
%!     boost_accumulators_weighted_moment ([2, 4, 5], [1, 1, 1], k{1});
%!     error ("K accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_weighted_moment: K must be a positive integer between 1 and 5");
%!   end_try_catch
%! endfor
%!error <boost_accumulators_weighted_moment: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_moment ([2, 4, 5], [1, 1], 6)
%!error <boost_accumulators_weighted_moment: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_moment ([2, 4, 5], "abc", 6)
%!error <boost_accumulators_weighted_moment: DATA must be a numeric matrix> boost_accumulators_weighted_moment ({2}, 1, 6)
%!error <Invalid call to boost_accumulators_weighted_moment> boost_accumulators_weighted_moment ([1, 2], [1, 1])
%!error <Invalid call to boost_accumulators_weighted_moment> boost_accumulators_weighted_moment ([1, 2], [1, 1], 1, 1)
*/
