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

BOCT_DEFUN (boost_accumulators_covariance, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{c} =} boost_accumulators_covariance (@var{data})
Compute the covariance between two variables using Boost.Accumulators.

@var{data} must be an Nx2 matrix, where the first column is variable X and
the second column is variable Y; further columns are ignored, and a row
holding NaN is skipped.  Returns the covariance (normalized by the number
of rows), updated row by row from top to bottom; it is 0 while fewer than
two rows are left.

@example
@group
c = boost_accumulators_covariance ([1, 2; 1, 4; 2, 3; 6, 1])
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

@seealso{boost_accumulators_weighted_covariance, boost_accumulators_variance_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::covariance);
}

/*
%!assert (boost_accumulators_covariance ([1, 2; 1, 4; 2, 3; 6, 1]), -1.75)

## Further columns are ignored; a row with NaN in X or Y is skipped
## wherever it stands, NaN in a further column is not looked at
%!test
%! d = [1, 2; 1, 4; 2, 3; 6, 1];
%! assert (boost_accumulators_covariance ([d, [9; 8; 7; NaN]]), -1.75);
%! for r = 0:4
%!   for bad = {[NaN, 7], [7, NaN], [NaN, NaN]}
%!     assert (boost_accumulators_covariance ([d(1:r, :); bad{1}; d(r+1:end, :)]), -1.75);
%!   endfor
%! endfor

## The population covariance of the rows, in any size
%!test
%! x = [0.5, -2, 3, 7.25, 1, 1]';  y = [4, 0, -1, 2.5, 3, -6]';
%! c = mean ((x - mean (x)) .* (y - mean (y)));
%! assert (boost_accumulators_covariance ([x, y]), c, 1e-13);
%! assert (boost_accumulators_covariance ([x, x]), var (x, 1), 1e-13);

## Fewer than two rows: 0
%!assert (boost_accumulators_covariance ([1, 2, 3]), 0)
%!assert (boost_accumulators_covariance (zeros (0, 2)), 0)
%!assert (boost_accumulators_covariance ([1, NaN; 3, 4]), 0)

%!error <boost_accumulators_covariance: DATA must have at least 2 columns> boost_accumulators_covariance ([1; 2; 3])
%!error <boost_accumulators_covariance: DATA must have at least 2 columns> boost_accumulators_covariance ([])
%!error <Invalid call to boost_accumulators_covariance> boost_accumulators_covariance ()
%!error <Invalid call to boost_accumulators_covariance> boost_accumulators_covariance ([1, 2; 3, 4], [1, 1])
%!error <boost_accumulators_covariance: DATA must be a numeric matrix> boost_accumulators_covariance ({1, 2})
*/
