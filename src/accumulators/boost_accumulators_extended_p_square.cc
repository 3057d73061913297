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

BOCT_DEFUN (boost_accumulators_extended_p_square, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{quantiles} =} boost_accumulators_extended_p_square (@var{data}, @var{probabilities})
Compute multiple quantile estimates using the extended P^2 algorithm from
Boost.Accumulators, in one pass and without storing the samples.

@var{data} is a numeric matrix; NaN elements are skipped.
@var{probabilities} is a vector of 1 to 20 probability values in (0,1)
(others are refused), in any order: the estimates come in the order of
the request.

@var{quantiles} is a row of the estimated quantiles corresponding to each
probability.  With no sample they are 0.

@example
@group
x = mod ((0:999) * 37, 1000);   # 0 to 999, shuffled
q = boost_accumulators_extended_p_square (x, [0.25, 0.5, 0.75])
@result{} q = 244.46   494.79   747.15
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere, but
streams of it cannot be merged: its P^2 markers follow the order of each
stream's own samples and do not combine.

@seealso{boost_accumulators_weighted_extended_p_square, boost_accumulators_p_square_quantile_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::extended_p_square);
}

/*
## The middle probability of 0.5 sits at the P^2 median's marker position:
## on the 20 observations of Jain and Chlamtac (1985) the list (0.5) and
## the single P^2 estimator agree
%!test
%! jc = [0.02, 0.15, 0.74, 3.39, 0.83, 22.37, 10.15, 15.43, 38.62, 15.92, ...
%!       34.60, 10.28, 1.47, 0.40, 0.05, 11.39, 0.27, 0.42, 0.09, 11.37];
%! assert (boost_accumulators_extended_p_square (jc', 0.5), 4.440634353260337, 1e-15);

## Close to the sample quantiles; the order of the request is kept, and the
## result is one row whatever the shapes
%!test
%! randn ("seed", 5);
%! x = randn (1e5, 1);
%! p = [0.01, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99];
%! q = boost_accumulators_extended_p_square (x, p);
%! assert (size (q), [1, 7]);
%! assert (q, quantile (x, p)(:)', 0.03);
%! q2 = boost_accumulators_extended_p_square (x', [0.75; 0.25]);
%! assert (size (q2), [1, 2]);
%! assert (q2(1) > q2(2));
%! assert (q2, quantile (x, [0.75, 0.25])(:)', 0.03);
%! q4 = boost_accumulators_extended_p_square (reshape (x, 100, 1000), [0.1, 0.5; 0.25, 0.9]);
%! assert (q4, quantile (x, [0.1, 0.25, 0.5, 0.9])(:)', 0.03);
## The estimators place their markers in the order of the list, so the list
## goes to them in ascending order and the estimates come back in the
## order of the request
%!test
%! randn ("seed", 9);
%! x = randn (1e4, 1);
%! p = [0.9, 0.1, 0.5, 0.25, 0.1];
%! [s, i] = sort (p);
%! q = boost_accumulators_extended_p_square (x, p);
%! qs = boost_accumulators_extended_p_square (x, s);
%! assert (q(i), qs);
%! assert (q, quantile (x, p)(:)', 0.05);
%!test
%! x = [1:10, NaN, 11:20];
%! assert (boost_accumulators_extended_p_square (x, [0.2, 0.8]), boost_accumulators_extended_p_square (x(! isnan (x)), [0.2, 0.8]));

## No sample; up to 20 probabilities
%!assert (boost_accumulators_extended_p_square ([], [0.1, 0.5, 0.9]), [0, 0, 0])
%!assert (boost_accumulators_extended_p_square ([NaN; NaN], 0.5), 0)
%!assert (size (boost_accumulators_extended_p_square (1:100, linspace (0.01, 0.99, 20))), [1, 20])

%!error <Invalid call to boost_accumulators_extended_p_square> boost_accumulators_extended_p_square (1)
%!error <Invalid call to boost_accumulators_extended_p_square> boost_accumulators_extended_p_square (1, 0.5, 1)
%!error <boost_accumulators_extended_p_square: DATA must be a numeric matrix> boost_accumulators_extended_p_square ({1}, [])
%!error <boost_accumulators_extended_p_square: PROBABILITIES must be a numeric vector> boost_accumulators_extended_p_square (1, {0.5})
%!error <boost_accumulators_extended_p_square: PROBABILITIES must contain at least one probability> boost_accumulators_extended_p_square (1, [])
%!error <boost_accumulators_extended_p_square: at most 20 probabilities are supported> boost_accumulators_extended_p_square (1, linspace (0.01, 0.99, 21))
%!error <boost_accumulators_extended_p_square: at most 20 probabilities are supported> boost_accumulators_extended_p_square (1, 2:22)
## Probabilities outside the open interval (0, 1) are refused
%!test
%! for p = {[50, 90], 0, 1, [0.5, 1], -0.25, [0.2, NaN], NaN, Inf, -Inf, [0.1; 1.5], [0.3, 0.5; 0, 0.7]}
%!   try
%!     boost_accumulators_extended_p_square (1:5, p{1});
%!     error ("PROBABILITIES accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_extended_p_square: PROBABILITIES must be in the range (0, 1)");
%!   end_try_catch
%! endfor

%!demo
%! ## Nineteen quantiles estimated at once in one pass, against Octave's
%! ## quantile of the stored samples and the exact quantiles
%! rand ("seed", 4);
%! x = -log (rand (50000, 1));            # exponential samples
%! p = 0.05:0.05:0.95;
%! q = boost_accumulators_extended_p_square (x, p);
%! plot (p, -log (1 - p), "-", p, quantile (x, p), "s", p, q, "o", ...
%!       "linewidth", 1.5);
%! xlabel ("probability");  ylabel ("quantile");
%! legend ({"exact: -log (1 - p)", "quantile (x, p)", ...
%!          "boost_accumulators_extended_p_square (x, p)"}, ...
%!         "interpreter", "none", "location", "northwest");
%! legend boxoff;
%! title ("50000 exponential samples");
*/
