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

BOCT_DEFUN (boost_accumulators_weighted_mean_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_weighted_mean_and_variants (@var{data}, @var{weights})
Compute the weighted mean and its variants of @var{data} using
Boost.Accumulators.

@var{weights} is a vector of weights the same size as @var{data} (only the
number of elements counts).  Elements whose value or weight is NaN are
skipped; zero and negative weights are used as given, so weights that sum
to 0 give the mean NaN.  If no element is left, the call fails with
@qcode{"DATA contains only NaN values"}.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"weighted_mean"}: weighted mean of samples
@item @qcode{"weighted_mean_of_variates"}: weighted mean of variates (the
variate being the sample itself)
@item @qcode{"sum_of_weights"}: sum of weights
@item @qcode{"count"}: number of non-NaN elements
@end itemize

@example
@group
r = boost_accumulators_weighted_mean_and_variants ([10, 6, 4, 6], [2, 3, 4, 5])
@result{} r.weighted_mean = 6.0
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_weighted_sum_and_variants, boost_accumulators_weighted_variance_and_variants, boost_accumulators_mean_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_mean_and_variants);
}

/*
%!test
%! r = boost_accumulators_weighted_mean_and_variants ([10, 6, 4, 6], [2, 3, 4, 5]);
%! assert (fieldnames (r), {"weighted_mean"; "weighted_mean_of_variates"; "sum_of_weights"; "count"});
%! assert (struct2cell (r)', {6, 6, 14, 4});

## NaN values and NaN weights drop their pair; shape plays no part
%!test
%! r = boost_accumulators_weighted_mean_and_variants ([1, 2, 3; 4, NaN, 6], [1, 2, NaN, 1, 1, 3]);
%! assert (struct2cell (r)', {30/7, 30/7, 7, 4});
%! assert (boost_accumulators_weighted_mean_and_variants ([1, 4, 2, NaN, 3, 6], [1; 2; NaN; 1; 1; 3]), r);

## Zero weights are fed: 0/0
%!assert (struct2cell (boost_accumulators_weighted_mean_and_variants ([1, 2], [0, 0]))', {NaN, NaN, 0, 2})

%!error <boost_accumulators_weighted_mean_and_variants: DATA contains only NaN values> boost_accumulators_weighted_mean_and_variants ([NaN, NaN], [1, 1])
%!error <boost_accumulators_weighted_mean_and_variants: DATA contains only NaN values> boost_accumulators_weighted_mean_and_variants (zeros (0, 3), [])

%!error <Invalid call to boost_accumulators_weighted_mean_and_variants> boost_accumulators_weighted_mean_and_variants (1)
%!error <Invalid call to boost_accumulators_weighted_mean_and_variants> boost_accumulators_weighted_mean_and_variants (1, 1, 1)
%!error <boost_accumulators_weighted_mean_and_variants: DATA must be a numeric matrix> boost_accumulators_weighted_mean_and_variants ("ab", [1, 2])
%!error <boost_accumulators_weighted_mean_and_variants: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_mean_and_variants (1, struct ())
%!error <boost_accumulators_weighted_mean_and_variants: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_mean_and_variants ([1, 2], [1; 2; 3])
*/
