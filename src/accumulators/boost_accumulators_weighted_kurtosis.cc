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

BOCT_DEFUN (boost_accumulators_weighted_kurtosis, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{k} =} boost_accumulators_weighted_kurtosis (@var{data}, @var{weights})
Compute the weighted kurtosis of @var{data} using Boost.Accumulators.

@var{weights} is a vector of weights the same size as @var{data} (only the
number of elements counts).  The weighted kurtosis measures the tail
weight of the probability distribution, with the normal distribution
having zero kurtosis (this is the excess kurtosis, of the weighted
moments).  Elements whose value or weight is NaN are skipped; the result
is NaN when none is left or when all elements left are equal.

@example
@group
k = boost_accumulators_weighted_kurtosis ([2, 7, 4, 9, 3], [4, 1, 3, 1, 2])
@result{} k = 0.58137
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_kurtosis, boost_accumulators_weighted_skewness}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_kurtosis);
}

/*
%!assert (boost_accumulators_weighted_kurtosis ([2, 7, 4, 9, 3], [4, 1, 3, 1, 2]), 0.5813702638365319, 1e-13)
%!assert (boost_accumulators_weighted_kurtosis ([2, 7, 4, 9, 3]', [4, 1, 3, 1, 2]), boost_accumulators_weighted_kurtosis ([2, 7, 4, 9, 3], [4, 1, 3, 1, 2]))
## Unit weights give the unweighted kurtosis; a NaN weight drops its pair
%!assert (boost_accumulators_weighted_kurtosis ([1, 2, 3, 10, -4], [1, 1, 1, 1, 1]), boost_accumulators_kurtosis ([1, 2, 3, 10, -4]), 1e-12)
%!assert (boost_accumulators_weighted_kurtosis ([1, 2, 3, 10, -4, 7], [1, 1, 1, 1, 1, NaN]), boost_accumulators_kurtosis ([1, 2, 3, 10, -4]), 1e-12)

## No kept pair and equal values give NaN, no error
%!test
%! for c = {{[NaN, NaN], [1, 1]}, {[1, 2], [NaN, NaN]}, {[], []}, {[5, 5, 5], [1, 2, 3]}, {[0.1, 0.1, 0.1], [1, 1, 1]}, {repmat(0.7, 1, 6), 1:6}, {3, 2}}
%!   assert (boost_accumulators_weighted_kurtosis (c{1}{:}), NaN);
%! endfor

## Equal values of any magnitude and number, whatever their weights (a
## value whose weight is NaN is not kept), give NaN; one value apart gives
## the measure
%!test
%! rand ("seed", 22);
%! for c = [0.1, -0.7, 1e-160, -1e200, 123456.789, -0]
%!   for n = [2, 17, 1000, 65537, 200000]
%!     x = repmat (c, n, 1);
%!     w = rand (n, 1);
%!     w(rand (n, 1) < 0.05) = NaN;
%!     x(end) = 3 * c + 1;
%!     w(end) = NaN;
%!     assert (boost_accumulators_weighted_kurtosis (x, w), NaN);
%!     w(end) = 1;
%!     assert (isfinite (boost_accumulators_weighted_kurtosis (x, w)) || abs (c) > 1e100);
%!   endfor
%! endfor

%!error <Invalid call to boost_accumulators_weighted_kurtosis> boost_accumulators_weighted_kurtosis (1)
%!error <Invalid call to boost_accumulators_weighted_kurtosis> boost_accumulators_weighted_kurtosis (1, 1, 1)
%!error <boost_accumulators_weighted_kurtosis: DATA must be a numeric matrix> boost_accumulators_weighted_kurtosis ("a", 1)
%!error <boost_accumulators_weighted_kurtosis: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_kurtosis (1, "a")
%!error <boost_accumulators_weighted_kurtosis: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_kurtosis ([1, 2, 3], [1; 2])
*/
