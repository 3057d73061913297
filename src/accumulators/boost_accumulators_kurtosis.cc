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

BOCT_DEFUN (boost_accumulators_kurtosis, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{k} =} boost_accumulators_kurtosis (@var{data})
Compute the kurtosis of @var{data} using Boost.Accumulators.

The kurtosis measures the tailedness of the probability distribution.
This is the excess kurtosis (0 for the normal distribution), computed
from the raw moments of the non-NaN elements of @var{data} as
@code{(m4 - 4*m1*m3 + 6*m1^2*m2 - 3*m1^4) / (m2 - m1^2)^2 - 3}; it is NaN
when no element is left or when all are equal.  As the moments are taken
about zero, precision is lost where the mean is large against the spread
of the data.

@example
@group
k = boost_accumulators_kurtosis ([2, 7, 4, 9, 3])
@result{} k = -1.39965
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_skewness, boost_accumulators_weighted_kurtosis, boost_accumulators_moment}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::kurtosis);
}

/*
%!assert (boost_accumulators_kurtosis ([2, 7, 4, 9, 3]), -1.3996539792387546, 4 * eps)
%!assert (boost_accumulators_kurtosis ([2; 7; 4; 9; 3]), boost_accumulators_kurtosis ([2, 7, 4, 9, 3]))
%!assert (boost_accumulators_kurtosis ([2, 7; NaN, 4; 9, 3]), boost_accumulators_kurtosis ([2, 7, 4, 9, 3]))
%!assert (boost_accumulators_kurtosis ([1, 2, 3, 10, -4]), kurtosis ([1, 2, 3, 10, -4]) - 3, 1e-12)

## Zero variance and no sample give NaN, also where the moments do not
## cancel exactly
%!test
%! for x = {[5, 5, 5], [0.1, 0.1, 0.1], repmat(0.7, 1, 6), 3, [-Inf, -Inf], [], [NaN, NaN], [0.3, NaN, 0.3]}
%!   assert (boost_accumulators_kurtosis (x{1}), NaN);
%! endfor

## Equal samples of any magnitude and number give NaN; one sample apart
## from them gives the measure of the samples
%!test
%! rand ("seed", 21);
%! for c = [0.1, -0.7, 1/3, 1e-160, 5e-324, -1e200, 1e300, 123456.789, -0]
%!   for n = [2, 3, 17, 1000, 65537, 200000]
%!     x = repmat (c, n, 1);
%!     x(rand (n, 1) < 0.05) = NaN;
%!     assert (boost_accumulators_kurtosis (x), NaN);
%!     if (c != 0 && abs (c) < 1e100 && abs (c) > 1e-100)
%!       x(end) = 2 * c;
%!       y = x(! isnan (x));
%!       assert (boost_accumulators_kurtosis (x), kurtosis (y) - 3, 1e-3 * abs (kurtosis (y)) + 1e-9);
%!     endif
%!   endfor
%! endfor

%!error <Invalid call to boost_accumulators_kurtosis> boost_accumulators_kurtosis ()
%!error <Invalid call to boost_accumulators_kurtosis> boost_accumulators_kurtosis (1, 2)
%!error <boost_accumulators_kurtosis: DATA must be a numeric matrix> boost_accumulators_kurtosis (struct ())
*/
