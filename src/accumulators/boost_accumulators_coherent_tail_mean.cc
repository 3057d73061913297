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

BOCT_DEFUN (boost_accumulators_coherent_tail_mean, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_coherent_tail_mean (@var{data})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_coherent_tail_mean (@var{data}, @var{cache_size})
Estimate the coherent tail mean based on order statistics for both left
and right tails using Boost.Accumulators.

The right tail is read at the probability 0.95, the left tail at 0.05.
@var{cache_size} specifies the tail cache size of each side; it must be at
least 2.  By default it is 10000, or the number of elements of @var{data}
where that is larger, so that the 5% tail always fits.
In a stream (@code{boost_accumulators_stream}), which does not know
the size of its data, the default is 10000.  NaN elements of
@var{data} are skipped.  The estimates are NaN with a single sample, and
when a @var{cache_size} given is too small to hold the 5% tail: with more
than about 20 times @var{cache_size} samples; a warning (id
@qcode{"boost:tail-cache"}) then names the @var{cache_size} that answers.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"coherent_tail_mean_right"}: right tail coherent tail mean
@item @qcode{"coherent_tail_mean_left"}: left tail coherent tail mean
@item @qcode{"tail_quantile_right"}: right tail quantile (for alpha=0.95)
@item @qcode{"tail_quantile_left"}: left tail quantile (for alpha=0.05)
@end itemize

@example
@group
r = boost_accumulators_coherent_tail_mean (randn (10000, 1));
@result{} r.coherent_tail_mean_right = 2.06 (about), r.tail_quantile_right = 1.64 (about)
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_non_coherent_tail_mean, boost_accumulators_tail_quantile}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::coherent_tail_mean);
}

/*
## Of 1:100, the right tail reads the 6 largest (100 * (1 - 0.95) rounds up
## to 6), the left tail the 5 smallest
%!test
%! x = randperm (100);
%! r = boost_accumulators_coherent_tail_mean (x);
%! assert (fieldnames (r), {"coherent_tail_mean_right"; "coherent_tail_mean_left"; "tail_quantile_right"; "tail_quantile_left"});
%! nr = ceil (100 * (1 - 0.95));
%! assert (r.coherent_tail_mean_right, mean (95:100) + 95 / nr * (1 - 0.95 - nr / 100), 1e-12);
%! ## Boost 1.74 leaves the term - n / count out of the left side's
%! ## correction (operator precedence in coherent_tail_mean_impl)
%! assert (r.coherent_tail_mean_left, mean (1:5) + 5 / 5 * 0.05, 1e-12);
%! assert ([r.tail_quantile_right, r.tail_quantile_left], [95, 5]);
%! assert (boost_accumulators_coherent_tail_mean ([x, NaN]', 7), r);

## The default cache grows with DATA, so that the 5% tail fits: the call
## with that cache given.  A cache given is kept, with its NaN.
%!test
%! randn ("seed", 15);
%! x = [randn(1, 260000), NaN];
%! warning ("off", "boost:tail-cache", "local");
%! r = boost_accumulators_coherent_tail_mean (x);
%! assert (r, boost_accumulators_coherent_tail_mean (x, numel (x)));
%! assert (all (isfinite (cell2mat (struct2cell (r)))));
%! assert (struct2cell (boost_accumulators_coherent_tail_mean (x, 10000))', {NaN, NaN, NaN, NaN});
%! y = x(1:3000);
%! assert (boost_accumulators_coherent_tail_mean (y), boost_accumulators_coherent_tail_mean (y, 10000));
%! ## a cache larger than the 5% tail changes nothing
%! assert (boost_accumulators_coherent_tail_mean (y, 400), boost_accumulators_coherent_tail_mean (y, 3000));

## Too small a cache, or a single sample: NaN
## (for the cache, with a warning that names the CACHE_SIZE that answers)
%!test
%! warning ("error", "boost:tail-cache", "local");
%! try
%!   boost_accumulators_coherent_tail_mean (1:100, 5);
%!   error ("no warning");
%! catch err
%!   assert (err.identifier, "boost:tail-cache");
%!   assert (err.message, "boost_accumulators_coherent_tail_mean: a tail of 5 of the 100 samples cannot reach their 5% tail, so the answer is NaN; a CACHE_SIZE of 7 or more answers");
%! end_try_catch
%!test
%! warning ("off", "boost:tail-cache", "local");
%! assert (struct2cell (boost_accumulators_coherent_tail_mean (1:100, 5))', {NaN, NaN, NaN, NaN})
%!assert (struct2cell (boost_accumulators_coherent_tail_mean (3))', {NaN, NaN, NaN, NaN})

%!test
%! for c = {0, 1, 1.5, NaN, Inf, 2^64, 'a', {3}, [3, 4], [3; 4], ones(2, 2), complex(3, 0), 3+1i}
%!   try
%!     boost_accumulators_coherent_tail_mean (1:10, c{1});
%!     error ("CACHE_SIZE accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_coherent_tail_mean: CACHE_SIZE must be a positive integer >= 2");
%!   end_try_catch
%! endfor
%!error <boost_accumulators_coherent_tail_mean: DATA contains only NaN values> boost_accumulators_coherent_tail_mean ([], 2)
%!error <boost_accumulators_coherent_tail_mean: DATA must be a numeric matrix> boost_accumulators_coherent_tail_mean (struct ())
%!error <Invalid call to boost_accumulators_coherent_tail_mean> boost_accumulators_coherent_tail_mean (1:10, 2, 'left')
*/
