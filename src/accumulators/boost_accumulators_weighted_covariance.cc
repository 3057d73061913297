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

BOCT_DEFUN (boost_accumulators_weighted_covariance, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{c} =} boost_accumulators_weighted_covariance (@var{data})
@deftypefnx {Loadable Function} {@var{c} =} boost_accumulators_weighted_covariance (@var{data}, @var{weights})
Compute the weighted covariance between two variables using
Boost.Accumulators.

@var{data} must be an Nx2 matrix, where the first column is variable X and
the second column is variable Y; further columns are ignored, and a row
holding NaN in X or Y is skipped.  The optional @var{weights} is a vector
of weights the same length as @var{data} (one weight per row; all 1 when
omitted); a row whose weight is NaN is skipped as well.  Returns the
weighted covariance, updated row by row from top to bottom; it is 0 while
fewer than two rows are left.  If no row has numbers in both X and Y, the
call fails with @qcode{"DATA contains only NaN values"}.

@example
@group
c = boost_accumulators_weighted_covariance ([1, 2; 1, 4; 2, 3; 6, 1])
@result{} c = -1.75
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_covariance, boost_accumulators_weighted_variance_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_covariance);
}

/*
%!assert (boost_accumulators_weighted_covariance ([1, 2; 1, 4; 2, 3; 6, 1]), -1.75)
%!assert (boost_accumulators_weighted_covariance ([1, 2; 1, 4; 2, 3; 6, 1], [1, 1, 1, 1]), -1.75)
%!assert (boost_accumulators_weighted_covariance ([1, 2; 1, 4; 2, 3; 6, 1], [2; 2; 2; 2]), -1.75, 1e-15)

## Weighted population covariance; WEIGHTS of any shape, one per row
%!test
%! x = [0.5, -2, 3, 7.25, 1]';  y = [4, 0, -1, 2.5, 3]';  w = [1, 3, 0.5, 2, 4];
%! mx = sum (w' .* x) / sum (w);  my = sum (w' .* y) / sum (w);
%! c = sum (w' .* (x - mx) .* (y - my)) / sum (w);
%! assert (boost_accumulators_weighted_covariance ([x, y], w), c, 1e-13);
%! assert (boost_accumulators_weighted_covariance ([x, y, -x], w'), c, 1e-13);

## Rows with NaN in X or Y, or with a NaN weight, are skipped; NaN in a
## further column is not looked at
%!test
%! d = [1, 2; 1, 4; 2, 3; 6, 1];
%! assert (boost_accumulators_weighted_covariance ([d(1:2, :); NaN, 5; d(3:4, :); 7, NaN]), -1.75);
%! assert (boost_accumulators_weighted_covariance ([d; 9, 9], [1, 1, 1, 1, NaN]), -1.75);
%! assert (boost_accumulators_weighted_covariance ([d, [NaN; 1; 2; 3]], [1, 1, 1, 1]), -1.75);

## Fewer than two fed rows: 0; rows that are valid but all of NaN weight
## pass the no-sample check
%!assert (boost_accumulators_weighted_covariance ([1, 2, 3]), 0)
%!assert (boost_accumulators_weighted_covariance ([1, 2; 3, 4], [NaN, NaN]), 0)
%!assert (boost_accumulators_weighted_covariance ([1, 2; 3, 4; 5, NaN], [1, NaN, 1]), 0)

## No row with X and Y both numbers
%!error <boost_accumulators_weighted_covariance: DATA contains only NaN values> boost_accumulators_weighted_covariance ([NaN, 2; 3, NaN])
%!error <boost_accumulators_weighted_covariance: DATA contains only NaN values> boost_accumulators_weighted_covariance ([NaN, 2; 3, NaN], [1, 1])
%!error <boost_accumulators_weighted_covariance: DATA contains only NaN values> boost_accumulators_weighted_covariance (zeros (0, 2))
%!error <boost_accumulators_weighted_covariance: DATA contains only NaN values> boost_accumulators_weighted_covariance (zeros (0, 2), [])

## Order of the checks: DATA, its columns, then WEIGHTS
%!error <boost_accumulators_weighted_covariance: DATA must be a numeric matrix> boost_accumulators_weighted_covariance ({1}, {1})
%!error <boost_accumulators_weighted_covariance: DATA must have at least 2 columns> boost_accumulators_weighted_covariance ([1; 2], [1, 1])
%!error <boost_accumulators_weighted_covariance: DATA must have at least 2 columns> boost_accumulators_weighted_covariance ([], "a")
%!error <boost_accumulators_weighted_covariance: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_covariance ([1, 2; 3, 4], {1, 1})
%!error <boost_accumulators_weighted_covariance: WEIGHTS must have the same number of elements as DATA rows> boost_accumulators_weighted_covariance ([1, 2; 3, 4], [1, 1, 1, 1])
%!error <boost_accumulators_weighted_covariance: WEIGHTS must have the same number of elements as DATA rows> boost_accumulators_weighted_covariance ([1, 2; 3, 4], 1)
%!error <Invalid call to boost_accumulators_weighted_covariance> boost_accumulators_weighted_covariance ()
%!error <Invalid call to boost_accumulators_weighted_covariance> boost_accumulators_weighted_covariance ([1, 2], 1, 1)
*/
