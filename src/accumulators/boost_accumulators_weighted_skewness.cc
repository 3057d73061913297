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

BOCT_DEFUN (boost_accumulators_weighted_skewness, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{s} =} boost_accumulators_weighted_skewness (@var{data}, @var{weights})
Compute the weighted skewness of @var{data} using Boost.Accumulators.

The skewness of a sample distribution is defined as the ratio of the 3rd
central moment and the 3/2-th power of the 2nd central moment (variance),
here of the weighted moments.  @var{weights} is a vector of weights the
same size as @var{data} (only the number of elements counts).  Elements
whose value or weight is NaN are skipped; if none is left, the call fails
with @qcode{"DATA contains only NaN values"}.  The result is NaN when all
elements left are equal.

@example
@group
s = boost_accumulators_weighted_skewness ([2, 7, 4, 9, 3], [4, 1, 3, 1, 2])
@result{} s = 1.3071
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_skewness, boost_accumulators_weighted_kurtosis}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_skewness);
}

/*
%!assert (boost_accumulators_weighted_skewness ([2, 7, 4, 9, 3], [4, 1, 3, 1, 2]), 1.3070840628258467, 1e-14)
%!assert (boost_accumulators_weighted_skewness ([2, 7; 4, 9; 3, NaN], [4, 3, 2, 1, 1, 8]), boost_accumulators_weighted_skewness ([2, 7, 4, 9, 3], [4, 1, 3, 1, 2]), 1e-14)
## Unit weights give the unweighted skewness; a NaN weight drops its pair
%!assert (boost_accumulators_weighted_skewness ([1, 2, 3, 10], [1, 1, 1, 1]), boost_accumulators_skewness ([1, 2, 3, 10]), 1e-12)
%!assert (boost_accumulators_weighted_skewness ([1, 2, 3, 10, 50], [1, 1, 1, 1, NaN]), boost_accumulators_skewness ([1, 2, 3, 10]), 1e-12)

## Equal values give NaN
%!test
%! for c = {{[5, 5, 5], [1, 2, 3]}, {[0.1, 0.1, 0.1], [1, 1, 1]}, {repmat(0.7, 1, 6), 1:6}, {3, 2}, {[0.3, 9], [1, NaN]}}
%!   assert (boost_accumulators_weighted_skewness (c{1}{:}), NaN);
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
%!     assert (boost_accumulators_weighted_skewness (x, w), NaN);
%!     w(end) = 1;
%!     assert (isfinite (boost_accumulators_weighted_skewness (x, w)) || abs (c) > 1e100);
%!   endfor
%! endfor

## No kept pair
%!error <boost_accumulators_weighted_skewness: DATA contains only NaN values> boost_accumulators_weighted_skewness ([NaN, NaN], [1, 1])
%!error <boost_accumulators_weighted_skewness: DATA contains only NaN values> boost_accumulators_weighted_skewness ([1, 2], [NaN, NaN])
%!error <boost_accumulators_weighted_skewness: DATA contains only NaN values> boost_accumulators_weighted_skewness ([], [])

%!error <Invalid call to boost_accumulators_weighted_skewness> boost_accumulators_weighted_skewness (1)
%!error <Invalid call to boost_accumulators_weighted_skewness> boost_accumulators_weighted_skewness (1, 1, 1)
%!error <boost_accumulators_weighted_skewness: DATA must be a numeric matrix> boost_accumulators_weighted_skewness ({1}, {1})
%!error <boost_accumulators_weighted_skewness: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_skewness (1, {1})
%!error <boost_accumulators_weighted_skewness: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_skewness ([1, 2, 3], [1, 2])
*/
