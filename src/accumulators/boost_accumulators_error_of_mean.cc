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

BOCT_DEFUN (boost_accumulators_error_of_mean, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{e} =} boost_accumulators_error_of_mean (@var{data})
Compute the error of the mean (standard error) of @var{data} using
Boost.Accumulators.

The result is the square root of the population variance divided by
@math{N - 1}, @math{N} being the number of non-NaN elements of
@var{data}; with fewer than two such elements it is NaN.

@example
@group
e = boost_accumulators_error_of_mean ([1.1, 1.2, 1.3])
@result{} e = 0.057735
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_variance_and_variants, boost_accumulators_mean_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::error_of_mean);
}

/*
%!assert (boost_accumulators_error_of_mean ([1.1, 1.2, 1.3]), sqrt (var ([1.1, 1.2, 1.3], 1) / 2), -1e-12)
%!assert (boost_accumulators_error_of_mean ([1, 2, 3, 4, 5]), sqrt (2 / 4), -1e-12)
%!assert (boost_accumulators_error_of_mean ([1, NaN; 5, 3]), sqrt (var ([1, 5, 3], 1) / 2), -1e-12)

## Fewer than two kept samples: NaN
%!assert (boost_accumulators_error_of_mean (5), NaN)
%!assert (boost_accumulators_error_of_mean ([NaN, 5]), NaN)
%!assert (boost_accumulators_error_of_mean ([]), NaN)

## Equal samples: 0, also where m2 - mean^2 rounds below 0
%!assert (boost_accumulators_error_of_mean ([2, 2]), 0)
%!assert (boost_accumulators_error_of_mean ([0.1, 0.1, 0.1]), 0)
%!assert (boost_accumulators_error_of_mean (repmat (0.7, 6, 1)), 0)

%!assert (boost_accumulators_error_of_mean ([1, Inf]), NaN)

%!error <Invalid call to boost_accumulators_error_of_mean> boost_accumulators_error_of_mean ()
%!error <Invalid call to boost_accumulators_error_of_mean> boost_accumulators_error_of_mean (1, 2)
%!error <boost_accumulators_error_of_mean: DATA must be a numeric matrix> boost_accumulators_error_of_mean ({})
*/
