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

BOCT_DEFUN (boost_accumulators_weighted_extended_p_square, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{quantiles} =} boost_accumulators_weighted_extended_p_square (@var{data}, @var{probabilities}, @var{weights})
Compute multiple weighted quantile estimates using the extended P^2
algorithm from Boost.Accumulators, in one pass and without storing the
samples.

@var{data} is a numeric matrix.  @var{probabilities} is a vector of 1 to
20 probability values in (0,1) (others are refused), in any order: the
estimates come in the order of the request.  @var{weights} is a vector of weights the same size
as @var{data}.  Elements whose value
or weight is NaN are skipped.

@var{quantiles} is a row of the estimated weighted quantiles corresponding
to each probability.  With no sample they are 0.

@example
@group
x = mod ((0:999) * 37, 1000);   # 0 to 999, shuffled
w = 1 + mod (0:999, 2);          # weights 1 and 2 in turn
q = boost_accumulators_weighted_extended_p_square (x, [0.1, 0.5, 0.9], w)
@result{} q = 94.267   494.636   892.871
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere, but
streams of it cannot be merged: its P^2 markers follow the order of each
stream's own samples and do not combine.

@seealso{boost_accumulators_extended_p_square, boost_accumulators_weighted_p_square_quantile_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_extended_p_square);
}

/*
## Weights shift the estimates: with weight w(x) = x on uniform samples the
## weighted quantile at p is sqrt (p); unit weights give the sample
## quantiles.  The order of the request is kept; the result is one row.
%!test
%! rand ("seed", 13);
%! x = rand (1e5, 1);
%! p = [0.9, 0.1, 0.25, 0.5];
%! q = boost_accumulators_weighted_extended_p_square (x, p, x);
%! assert (size (q), [1, 4]);
%! assert (q, sqrt (p), 0.01);
%! q1 = boost_accumulators_weighted_extended_p_square (x', reshape (p, 2, 2), ones (1, 1e5));
%! assert (q1, quantile (x, p)(:)', 0.01);
%! [s, i] = sort (p);
%! assert (q(i), boost_accumulators_weighted_extended_p_square (x, s, x));

## NaN values and NaN weights drop their element
%!test
%! x = [5, 1, NaN, 4, 2, 8, 3, 9, 7, 6, 10, 12, 11];
%! w = [1, 1, 1, NaN, 1, 1, 2, 1, 1, 1, 1, 1, 1];
%! k = ! isnan (x) & ! isnan (w);
%! assert (boost_accumulators_weighted_extended_p_square (x, [0.3, 0.6], w), ...
%!         boost_accumulators_weighted_extended_p_square (x(k), [0.3, 0.6], w(k)));

%!assert (boost_accumulators_weighted_extended_p_square ([], [0.1; 0.9], []), [0, 0])
%!assert (boost_accumulators_weighted_extended_p_square ([1, 2], 0.5, [NaN, NaN]), 0)
%!assert (size (boost_accumulators_weighted_extended_p_square (1:100, linspace (0.01, 0.99, 20), ones (1, 100))), [1, 20])

%!error <Invalid call to boost_accumulators_weighted_extended_p_square> boost_accumulators_weighted_extended_p_square (1, 0.5)
%!error <boost_accumulators_weighted_extended_p_square: DATA must be a numeric array> boost_accumulators_weighted_extended_p_square ({1}, {}, {})
%!error <boost_accumulators_weighted_extended_p_square: PROBABILITIES must be a numeric array> boost_accumulators_weighted_extended_p_square (1, {0.5}, {})
%!error <boost_accumulators_weighted_extended_p_square: WEIGHTS must be a numeric array> boost_accumulators_weighted_extended_p_square (1, [], {1})
%!error <boost_accumulators_weighted_extended_p_square: PROBABILITIES must contain at least one probability> boost_accumulators_weighted_extended_p_square (1, [], 1)
%!error <boost_accumulators_weighted_extended_p_square: at most 20 probabilities are supported> boost_accumulators_weighted_extended_p_square (1, linspace (0.01, 0.99, 21), 1)
## The count of WEIGHTS is checked before that of PROBABILITIES, which
## is checked before their range
%!error <boost_accumulators_weighted_extended_p_square: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_extended_p_square ([1, 2], linspace (0.01, 0.99, 21), 1)
%!error <boost_accumulators_weighted_extended_p_square: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_extended_p_square ([1, 2], 2, 1)
%!error <boost_accumulators_weighted_extended_p_square: at most 20 probabilities are supported> boost_accumulators_weighted_extended_p_square (1, 2:22, 1)
## Probabilities outside the open interval (0, 1) are refused
%!test
%! for p = {[50, 90], 0, 1, [0.5, 1], -0.25, [0.2, NaN], NaN, Inf, -Inf, [0.1; 1.5], [0.3, 0.5; 0, 0.7]}
%!   try
%!     boost_accumulators_weighted_extended_p_square (1:5, p{1}, ones (1, 5));
%!     error ("PROBABILITIES accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_weighted_extended_p_square: PROBABILITIES must be in the range (0, 1)");
%!   end_try_catch
%! endfor
*/
