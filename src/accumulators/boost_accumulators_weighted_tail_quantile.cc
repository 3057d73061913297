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

BOCT_DEFUN (boost_accumulators_weighted_tail_quantile, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_weighted_tail_quantile (@var{data}, @var{weights})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_weighted_tail_quantile (@var{data}, @var{weights}, @var{cache_size})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_weighted_tail_quantile (@var{data}, @var{weights}, @var{cache_size}, @var{tail_type})
Tail quantile estimation based on order statistics of weighted samples
using Boost.Accumulators.

@var{weights} must have as many elements as @var{data}; the elements of
which the value or the weight is NaN are skipped.  The quantile is the
0.95 quantile for the right tail and the 0.05 quantile for the left tail.
@var{cache_size} specifies the tail cache size; it must be at least 2.  By
default it is 10000, or the number of elements of @var{data} where that
is larger, so that every sample fits.
In a stream (@code{boost_accumulators_stream}), which does not know
the size of its data, the default is 10000.  @var{tail_type} is
@qcode{'right'} (default) or @qcode{'left'}.  The estimate is NaN when
the sum of the weights is not positive, and when a @var{cache_size} given
is too small: when the weights of the samples it holds, the most extreme
first, do not add up to 5% of the sum of all weights (then with a warning,
id @qcode{"boost:tail-cache"}, that a larger @var{cache_size} is needed).

@var{result} is a struct with the fields:
@itemize
@item @qcode{"tail_quantile"}: estimated tail quantile
@item @qcode{"tail_type"}: @qcode{'right'} or @qcode{'left'}
@end itemize

@example
@group
w = rand (10000, 1);
r = boost_accumulators_weighted_tail_quantile (randn (10000, 1), w);
@result{} r.tail_quantile = 1.64 (about), r.tail_type = 'right'
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_tail_quantile}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_tail_quantile);
}

/*
## With equal weights: the order statistic of the unweighted estimate
%!test
%! x = randperm (100);
%! r = boost_accumulators_weighted_tail_quantile (x, ones (1, 100));
%! assert (fieldnames (r), {"tail_quantile"; "tail_type"});
%! assert (struct2cell (r)', {95, 'right'});
%! r = boost_accumulators_weighted_tail_quantile (x, 3 * ones (100, 1), 10, 'left');
%! assert (struct2cell (r)', {5, 'left'});

## Weight sum 10: the right 5% tail is reached by the largest sample alone
## when it weighs 0.5 or more
%!assert (boost_accumulators_weighted_tail_quantile (1:10, [ones(1, 9) * 0.5, 5.5]).tail_quantile, 10)
%!assert (boost_accumulators_weighted_tail_quantile (1:10, [5.7, ones(1, 9) * 0.3], 10, 'left').tail_quantile, 1)
## A cache too small for the weight: NaN, with a warning
%!test
%! warning ("error", "boost:tail-cache", "local");
%! try
%!   boost_accumulators_weighted_tail_quantile (1:10, [ones(1, 8), 0.01, 0.01], 2);
%!   error ("no warning");
%! catch err
%!   assert (err.identifier, "boost:tail-cache");
%!   assert (err.message, "boost_accumulators_weighted_tail_quantile: a tail of 2 of the 10 samples cannot reach their 5% tail by weight, so the answer is NaN; a CACHE_SIZE above 2 is needed");
%! end_try_catch
%! warning ("off", "boost:tail-cache", "local");
%! assert (boost_accumulators_weighted_tail_quantile (1:10, [ones(1, 8), 0.01, 0.01], 2).tail_quantile, NaN)

## The default cache grows with DATA, so that every sample fits: the call
## with that cache given.  A cache given is kept, with its NaN.
%!test
%! randn ("seed", 16);
%! rand ("seed", 16);
%! warning ("off", "boost:tail-cache", "local");
%! x = randn (400000, 1);
%! w = rand (400000, 1);
%! x(1:11:end) = NaN;
%! w(1:13:end) = NaN;
%! for t = {"right", "left"}
%!   r = boost_accumulators_weighted_tail_quantile (x, w, numel (x), t{1});
%!   assert (isfinite (r.tail_quantile));
%!   assert (boost_accumulators_weighted_tail_quantile (x, w, 10000, t{1}).tail_quantile, NaN);
%! endfor
%! assert (boost_accumulators_weighted_tail_quantile (x, w), boost_accumulators_weighted_tail_quantile (x, w, numel (x)));
%! y = x(1:5000);
%! v = w(1:5000);
%! assert (boost_accumulators_weighted_tail_quantile (y, v), boost_accumulators_weighted_tail_quantile (y, v, 10000));

## NaN values or weights drop their pair; no pair left is an error
%!assert (boost_accumulators_weighted_tail_quantile ([NaN, 1:100, 500], [1, ones(1, 100), NaN]).tail_quantile, 95)
%!error <boost_accumulators_weighted_tail_quantile: DATA contains only NaN values> boost_accumulators_weighted_tail_quantile ([1, 2], [NaN, NaN])

## A weight sum that is not positive gives NaN, never a read outside the tail
%!test
%! for w = {zeros(1, 5), [-1, -1, -1, -1, -1], [1, 1, 1, 1, -10], [Inf, -Inf, 1, 1, 1], [5e-324, 0, 0, 0, 0]}
%!   for t = {'right', 'left'}
%!     assert (boost_accumulators_weighted_tail_quantile (1:5, w{1}, 2, t{1}).tail_quantile, NaN);
%!   endfor
%! endfor

%!test
%! for c = {0, 1, 1.5, NaN, Inf, 2^64, 'a', {3}, [3, 4], [3; 4], ones(2, 2), complex(3, 0), 3+1i}
%!   try
%!     boost_accumulators_weighted_tail_quantile (1:10, 1:10, c{1});
%!     error ("CACHE_SIZE accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_weighted_tail_quantile: CACHE_SIZE must be a positive integer >= 2");
%!   end_try_catch
%! endfor
%!error <boost_accumulators_weighted_tail_quantile: TAIL_TYPE must be 'right' or 'left'> boost_accumulators_weighted_tail_quantile (1:10, 1:10, 2, 'RIGHT')
%!error <boost_accumulators_weighted_tail_quantile: TAIL_TYPE must be 'right' or 'left'> boost_accumulators_weighted_tail_quantile (1:10, 1:10, 2, 1)
%!error <boost_accumulators_weighted_tail_quantile: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_tail_quantile (1:10, 'a', 0)
%!error <boost_accumulators_weighted_tail_quantile: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_tail_quantile (1:10, 1:9, 0)
%!error <boost_accumulators_weighted_tail_quantile: DATA must be a numeric matrix> boost_accumulators_weighted_tail_quantile ({}, 1)
%!error <Invalid call to boost_accumulators_weighted_tail_quantile> boost_accumulators_weighted_tail_quantile (1:10)
%!error <Invalid call to boost_accumulators_weighted_tail_quantile> boost_accumulators_weighted_tail_quantile (1, 1, 2, 'left', 1)
*/
