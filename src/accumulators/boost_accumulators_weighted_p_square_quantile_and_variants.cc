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

BOCT_DEFUN (boost_accumulators_weighted_p_square_quantile_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{q} =} boost_accumulators_weighted_p_square_quantile_and_variants (@var{data}, @var{weights}, @var{prob})
Estimate a single weighted quantile of @var{data} using the P^2 algorithm
from Boost.Accumulators, in one pass and without storing the samples.

@var{weights} is a vector of weights the same size as @var{data}.
@var{prob} is the probability value (0,1) for the desired quantile.
Elements whose value or weight is NaN are skipped; it is an error when
none is left.

Returns the estimated quantile value.

@example
@group
w = rand (100000, 1);
q = boost_accumulators_weighted_p_square_quantile_and_variants (rand (100000, 1), w, 0.5);
@result{} q ~ 0.5
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere, but
streams of it cannot be merged: its P^2 markers follow the order of each
stream's own samples and do not combine.

@seealso{boost_accumulators_p_square_quantile_and_variants, boost_accumulators_weighted_extended_p_square}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_p_square_quantile_and_variants);
}

/*
## Unit weights on the 20 observations of Jain and Chlamtac (1985) give
## their P^2 median
%!test
%! jc = [0.02, 0.15, 0.74, 3.39, 0.83, 22.37, 10.15, 15.43, 38.62, 15.92, ...
%!       34.60, 10.28, 1.47, 0.40, 0.05, 11.39, 0.27, 0.42, 0.09, 11.37];
%! assert (boost_accumulators_weighted_p_square_quantile_and_variants (jc, ones (4, 5), 0.5), 4.440634353260337, 1e-15);

## Weights shift the estimate: with weight w(x) = x on uniform samples the
## weighted median is at sqrt (0.5); NaN values and NaN weights are skipped
%!test
%! rand ("seed", 11);
%! x = rand (1e5, 1);
%! x(1:10:end) = NaN;
%! w = x;
%! w(2:10:end) = NaN;
%! q = boost_accumulators_weighted_p_square_quantile_and_variants (x, w, 0.5);
%! assert (q, sqrt (0.5), 0.01);
%! assert (boost_accumulators_weighted_p_square_quantile_and_variants (x, ones (size (x)), 0.25), quantile (x(! isnan (x)), 0.25), 0.01);

%!test
%! for w = {[NaN, NaN, NaN], []}
%!   try
%!     boost_accumulators_weighted_p_square_quantile_and_variants (zeros (size (w{1})), w{1}, 0.5);
%!     error ("no sample accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_weighted_p_square_quantile_and_variants: DATA contains only NaN values");
%!   end_try_catch
%! endfor
%!error <Invalid call to boost_accumulators_weighted_p_square_quantile_and_variants> boost_accumulators_weighted_p_square_quantile_and_variants (1, 1)
%!error <Invalid call to boost_accumulators_weighted_p_square_quantile_and_variants> boost_accumulators_weighted_p_square_quantile_and_variants (1, 1, 0.5, 1)
%!error <boost_accumulators_weighted_p_square_quantile_and_variants: DATA must be a numeric matrix> boost_accumulators_weighted_p_square_quantile_and_variants (struct (), "a", 2)
%!error <boost_accumulators_weighted_p_square_quantile_and_variants: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_p_square_quantile_and_variants (1, {1}, 2)
%!error <boost_accumulators_weighted_p_square_quantile_and_variants: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_p_square_quantile_and_variants ([1, 2], 1, 2)
%!test
%! for p = {0, 1, NaN, Inf, -1, [0.1, 0.9], complex(0.5, 0), 0.5+0.1i}
%!   try
%!     boost_accumulators_weighted_p_square_quantile_and_variants ([NaN, NaN], [1, 1], p{1});
%!     error ("PROB accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_weighted_p_square_quantile_and_variants: PROB must be a scalar in (0,1)");
%!   end_try_catch
%! endfor
*/
