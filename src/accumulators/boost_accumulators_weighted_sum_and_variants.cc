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

BOCT_DEFUN (boost_accumulators_weighted_sum_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_weighted_sum_and_variants (@var{data}, @var{weights})
Compute the weighted sum and its variants of @var{data} using
Boost.Accumulators.

@var{weights} is a vector of weights the same size as @var{data} (only the
number of elements counts).  Elements whose value or weight is NaN are
skipped; zero and negative weights are used as given.  If no element is
left, the call fails with @qcode{"DATA contains only NaN values"}.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"weighted_sum"}: weighted sum of samples
@item @qcode{"sum_of_weights"}: sum of weights
@item @qcode{"weighted_sum_of_variates"}: weighted sum of variates (the
variate being the sample itself)
@item @qcode{"weighted_sum_kahan"}: weighted sum, the same value as
weighted_sum
@item @qcode{"count"}: number of non-NaN elements
@end itemize

@example
@group
r = boost_accumulators_weighted_sum_and_variants ([1, 2, 4], [2, 3, 6])
@result{} r.weighted_sum = 32, r.sum_of_weights = 11
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_weighted_mean_and_variants, boost_accumulators_sum_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_sum_and_variants);
}

/*
%!test
%! r = boost_accumulators_weighted_sum_and_variants ([1, 2, 4], [2, 3, 6]);
%! assert (fieldnames (r), {"weighted_sum"; "sum_of_weights"; "weighted_sum_of_variates"; "weighted_sum_kahan"; "count"});
%! assert (struct2cell (r)', {32, 11, 32, 32, 3});

## A pair is kept only when value and weight are both numbers; WEIGHTS need
## only the element count of DATA; zero and negative weights are fed
%!test
%! r = boost_accumulators_weighted_sum_and_variants ([1, 2, 3; 4, NaN, 6], [1, 2, NaN, 1, 1, 3]');
%! assert (struct2cell (r)', {30, 7, 30, 30, 4});
%!assert (boost_accumulators_weighted_sum_and_variants ([1, 2, 3], [1, NaN, 1]).weighted_sum, 4)
%!assert (struct2cell (boost_accumulators_weighted_sum_and_variants ([1, 2, 3], [0, -1, 2]))', {4, 1, 4, 4, 3})
%!assert (boost_accumulators_weighted_sum_and_variants ([1, Inf], [1, 2]).weighted_sum, Inf)

## No kept pair
%!error <boost_accumulators_weighted_sum_and_variants: DATA contains only NaN values> boost_accumulators_weighted_sum_and_variants ([1, 2], [NaN, NaN])
%!error <boost_accumulators_weighted_sum_and_variants: DATA contains only NaN values> boost_accumulators_weighted_sum_and_variants ([NaN, 1], [1, NaN])
%!error <boost_accumulators_weighted_sum_and_variants: DATA contains only NaN values> boost_accumulators_weighted_sum_and_variants ([], [])

%!error <Invalid call to boost_accumulators_weighted_sum_and_variants> boost_accumulators_weighted_sum_and_variants (1)
%!error <Invalid call to boost_accumulators_weighted_sum_and_variants> boost_accumulators_weighted_sum_and_variants (1, 1, 1)
%!error <boost_accumulators_weighted_sum_and_variants: DATA must be a numeric matrix> boost_accumulators_weighted_sum_and_variants ({1}, {1})
%!error <boost_accumulators_weighted_sum_and_variants: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_sum_and_variants (1, "a")
%!error <boost_accumulators_weighted_sum_and_variants: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_sum_and_variants ([1, 2], [1, 1i])
%!error <boost_accumulators_weighted_sum_and_variants: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_sum_and_variants ([1, 2, 3], [1, 1])
*/
