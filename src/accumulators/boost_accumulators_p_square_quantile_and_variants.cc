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

BOCT_DEFUN (boost_accumulators_p_square_quantile_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{q} =} boost_accumulators_p_square_quantile_and_variants (@var{data}, @var{prob})
@deftypefnx {Loadable Function} {@var{q} =} boost_accumulators_p_square_quantile_and_variants (@var{data}, @var{prob}, @var{weights})
Compute single quantile estimates using the P^2 algorithm from
Boost.Accumulators, in one pass and without storing the samples.

@var{prob} is a scalar probability in (0,1).  @var{weights} is optional:
a vector of weights the same size as @var{data}.  NaN elements of
@var{data} are skipped; an element whose weight is NaN is left out of the
weighted estimate only.  With no sample the estimates are 0.

@var{q} is a struct with the fields:
@itemize
@item @qcode{"quantile"}: P^2 quantile estimate
@item @qcode{"weighted_quantile"}: weighted P^2 quantile (if weights given)
@end itemize

@example
@group
x = mod ((0:999) * 37, 1000);   # 0 to 999, shuffled
r = boost_accumulators_p_square_quantile_and_variants (x, 0.5)
@result{} r.quantile = 494.79
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere, but
streams of it cannot be merged: its P^2 markers follow the order of each
stream's own samples and do not combine.

@seealso{boost_accumulators_weighted_p_square_quantile_and_variants, boost_accumulators_extended_p_square, boost_accumulators_median_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::p_square_quantile_and_variants);
}

/*
## The worked example of Jain and Chlamtac (1985): the P^2 median after
## their 20 observations
%!shared jc
%! jc = [0.02, 0.15, 0.74, 3.39, 0.83, 22.37, 10.15, 15.43, 38.62, 15.92, ...
%!       34.60, 10.28, 1.47, 0.40, 0.05, 11.39, 0.27, 0.42, 0.09, 11.37];
%!test
%! r = boost_accumulators_p_square_quantile_and_variants (jc, 0.5);
%! assert (fieldnames (r), {"quantile"});
%! assert (r.quantile, 4.440634353260337, 1e-15);
%! ## shape plays no part
%! assert (boost_accumulators_p_square_quantile_and_variants (reshape (jc, 4, 5), 0.5), r);

## Unit weights: the weighted estimator follows the same markers; the
## unweighted field is the 2-argument result whatever WEIGHTS holds
%!test
%! r = boost_accumulators_p_square_quantile_and_variants (jc, 0.5, ones (20, 1));
%! assert (fieldnames (r), {"quantile"; "weighted_quantile"});
%! assert (struct2cell (r)', {4.440634353260337, 4.440634353260337}, 1e-15);
%!test
%! x = [1 2 3 4 5 6 7];
%! r = boost_accumulators_p_square_quantile_and_variants (x, 0.5, [1 1 1 NaN 1 1 1]);
%! r2 = boost_accumulators_p_square_quantile_and_variants (x, 0.5);
%! assert (r.quantile, r2.quantile);
%! r3 = boost_accumulators_p_square_quantile_and_variants ([1 2 3 5 6 7], 0.5, ones (1, 6));
%! assert (r.weighted_quantile, r3.weighted_quantile);
%!test
%! x = [jc, NaN, 3];
%! r = boost_accumulators_p_square_quantile_and_variants (x, 0.9, [1:20, 1, NaN]);
%! assert (r.quantile, boost_accumulators_p_square_quantile_and_variants ([jc, 3], 0.9).quantile);
%! assert (r.weighted_quantile, boost_accumulators_p_square_quantile_and_variants (jc, 0.9, 1:20).weighted_quantile);

## On many samples the estimate is close to the sample quantile
%!test
%! randn ("seed", 7);
%! x = randn (1e5, 1);
%! for p = [0.05, 0.5, 0.9]
%!   r = boost_accumulators_p_square_quantile_and_variants (x, p, ones (size (x)));
%!   assert (r.quantile, quantile (x, p), 0.02);
%!   assert (r.weighted_quantile, quantile (x, p), 0.02);
%! endfor

## No sample: the estimators' start value
%!assert (boost_accumulators_p_square_quantile_and_variants ([], 0.5), struct ("quantile", 0))
%!assert (boost_accumulators_p_square_quantile_and_variants ([NaN, NaN], 0.5, [1, 1]), struct ("quantile", 0, "weighted_quantile", 0))
%!test
%! rand ("seed", 3);
%! x = rand (1e4, 1);
%! r = boost_accumulators_p_square_quantile_and_variants (x, 1e-9, ones (size (x)));
%! assert (r.quantile >= min (x) && r.quantile < 0.001);
%! assert (r.weighted_quantile >= min (x) && r.weighted_quantile < 0.001);

%!error <Invalid call to boost_accumulators_p_square_quantile_and_variants> boost_accumulators_p_square_quantile_and_variants (1)
%!error <Invalid call to boost_accumulators_p_square_quantile_and_variants> boost_accumulators_p_square_quantile_and_variants (1, 0.5, 1, 1)
%!error <boost_accumulators_p_square_quantile_and_variants: DATA must be a numeric matrix> boost_accumulators_p_square_quantile_and_variants ({1}, 2)
%!error <boost_accumulators_p_square_quantile_and_variants: WEIGHTS must be a numeric matrix> boost_accumulators_p_square_quantile_and_variants (1, 0.5, "a")
%!error <boost_accumulators_p_square_quantile_and_variants: WEIGHTS must have the same number of elements as DATA> boost_accumulators_p_square_quantile_and_variants ([1, 2], 0.5, 1)
%!test
%! for p = {0, 1, NaN, -Inf, Inf, -0.5, 1.5, [0.1, 0.9], [0.5; 0.5], complex(0.5, 0), 0.5+0.1i, single([0.2, 0.3])}
%!   try
%!     boost_accumulators_p_square_quantile_and_variants ([1, 2], p{1}, [1, 2, 3]);
%!     error ("PROB accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_p_square_quantile_and_variants: PROB must be in the range (0, 1)");
%!   end_try_catch
%! endfor
*/
