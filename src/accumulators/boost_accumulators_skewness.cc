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

BOCT_DEFUN (boost_accumulators_skewness, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{s} =} boost_accumulators_skewness (@var{data})
Compute the skewness of @var{data} using Boost.Accumulators.

Skewness measures the asymmetry of the probability distribution.  It is
computed from the raw moments of the non-NaN elements of @var{data} as
@code{(m3 - 3*m1*m2 + 2*m1^3) / (m2 - m1^2)^(3/2)}; it is NaN when no
element is left or when all are equal (-0 and 0 alike).  As the moments are taken about
zero, precision is lost where the mean is large against the spread of
the data.

@example
@group
s = boost_accumulators_skewness ([2, 7, 4, 9, 3])
@result{} s = 0.40604
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_kurtosis, boost_accumulators_weighted_skewness, boost_accumulators_moment}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::skewness);
}

/*
%!assert (boost_accumulators_skewness ([2, 7, 4, 9, 3]), 0.40604028821331306, 4 * eps)
%!assert (boost_accumulators_skewness ([2; 7; 4; 9; 3]), boost_accumulators_skewness ([2, 7, 4, 9, 3]))
%!assert (boost_accumulators_skewness ([2, 7; NaN, 4; 9, 3]), boost_accumulators_skewness ([2, 7, 4, 9, 3]))
%!assert (boost_accumulators_skewness ([1, 2, 3, 10]), skewness ([1, 2, 3, 10]), 1e-12)
%!assert (boost_accumulators_skewness (-[1, 2, 3, 10]), -skewness ([1, 2, 3, 10]), 1e-12)

## Zero variance and no sample give NaN, also where the moments do not
## cancel exactly
%!test
%! for x = {[5, 5, 5], [0.1, 0.1, 0.1], repmat(0.7, 1, 6), 3, [Inf, Inf], [], [NaN, NaN], [0.3, NaN, 0.3]}
%!   assert (boost_accumulators_skewness (x{1}), NaN);
%! endfor

## Equal samples of any magnitude and number give NaN; one sample apart
## from them gives the measure of the samples
%!test
%! rand ("seed", 21);
%! for c = [0.1, -0.7, 1/3, 1e-160, 5e-324, -1e200, 1e300, 123456.789, -0]
%!   for n = [2, 3, 17, 1000, 65537, 200000]
%!     x = repmat (c, n, 1);
%!     x(rand (n, 1) < 0.05) = NaN;
%!     assert (boost_accumulators_skewness (x), NaN);
%!     if (c != 0 && abs (c) < 1e100 && abs (c) > 1e-100)
%!       x(end) = 2 * c;
%!       y = x(! isnan (x));
%!       assert (boost_accumulators_skewness (x), skewness (y), 1e-3 * abs (skewness (y)) + 1e-9);
%!     endif
%!   endfor
%! endfor

%!error <Invalid call to boost_accumulators_skewness> boost_accumulators_skewness ()
%!error <Invalid call to boost_accumulators_skewness> boost_accumulators_skewness (1, 2)
%!error <boost_accumulators_skewness: DATA must be a numeric matrix> boost_accumulators_skewness ({1})
%!error <boost_accumulators_skewness: DATA must be a numeric matrix> boost_accumulators_skewness ([1i, 2])
*/
