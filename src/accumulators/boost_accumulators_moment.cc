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

BOCT_DEFUN (boost_accumulators_moment, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{m} =} boost_accumulators_moment (@var{data}, @var{k})
Compute the @var{k}-th moment of @var{data} using Boost.Accumulators.

@var{k} must be a positive integer (1-5).  The @var{k}-th moment is
defined as @code{sum(x_i^k) / N}, over the @math{N} non-NaN elements
@code{x_i} of @var{data}; with no such element it is NaN.

@example
@group
m = boost_accumulators_moment ([2, 4, 5], 2)
@result{} m = 15
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_mean_and_variants, boost_accumulators_variance_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::moment);
}

/*
%!assert (boost_accumulators_moment ([2, 4, 5], 2), 15)
%!assert (boost_accumulators_moment ([2, 4, 5], 1), 3.6666666666666665)
%!assert (boost_accumulators_moment ([2, 4, 5], 3), 65.66666666666667)
%!assert (boost_accumulators_moment ([2, 4, 5], 4), (16 + 256 + 625) / 3)
%!assert (boost_accumulators_moment ([2, 4, 5], 5), (32 + 1024 + 3125) / 3)
%!assert (boost_accumulators_moment ([-1, -2], 3), -4.5)

## K of any numeric kind holding a whole number
%!assert (boost_accumulators_moment ([2, 4, 5], int8 (2)), 15)
%!assert (boost_accumulators_moment ([2, 4, 5], single (3)), 65.66666666666667)

## NaN skipped, shape plays no part
%!assert (boost_accumulators_moment ([2, NaN; 4, 5], 2), 15)

## No kept sample: NaN for every K
%!test
%! for k = 1:5
%!   assert (boost_accumulators_moment ([], k), NaN);
%!   assert (boost_accumulators_moment ([NaN, NaN], k), NaN);
%! endfor

## K outside 1 to 5, or not a whole number, is rejected before any sample
%!test
%! for k = {0, 6, -1, 2.5, 0.5, NaN, Inf, -Inf, 1e10, 2+1i, [2, 5], [2; 2], complex(2, 0), int8([2, 3])}
%!   try
%!     boost_accumulators_moment ([2, 4, 5], k{1});
%!     error ("K accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_moment: K must be a positive integer between 1 and 5");
%!   end_try_catch
%! endfor

%!error <Invalid call to boost_accumulators_moment> boost_accumulators_moment ([1, 2])
%!error <Invalid call to boost_accumulators_moment> boost_accumulators_moment ([1, 2], 1, 1)
%!error <boost_accumulators_moment: DATA must be a numeric matrix> boost_accumulators_moment ({1}, 9)
%!error <int_value> boost_accumulators_moment ([1, 2], {2})
*/
