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

BOCT_DEFUN (boost_accumulators_non_coherent_tail_mean, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_non_coherent_tail_mean (@var{data})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_non_coherent_tail_mean (@var{data}, @var{cache_size})
Estimate the non-coherent tail mean based on order statistics for both
left and right tails using Boost.Accumulators.

The right tail mean is the mean of the largest 5% of the samples, the left
tail mean that of the smallest 5%.  @var{cache_size} specifies the tail
cache size of each side; it must be at least 2.  By default it is 10000,
or the number of elements of @var{data} where that is larger, so that the
5% tail always fits.
In a stream (@code{boost_accumulators_stream}), which does not know
the size of its data, the default is 10000.  NaN elements of @var{data} are skipped.  The
estimates are NaN when a @var{cache_size} given is too small to hold the
5% tail: with more than about 20 times @var{cache_size} samples; a warning
(id @qcode{"boost:tail-cache"}) then names the @var{cache_size} that
answers.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"non_coherent_tail_mean_right"}: right tail non-coherent tail mean
@item @qcode{"non_coherent_tail_mean_left"}: left tail non-coherent tail mean
@end itemize

@example
@group
r = boost_accumulators_non_coherent_tail_mean (randn (10000, 1));
@result{} r.non_coherent_tail_mean_right = 2.06 (about)
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge exactly (@code{merge}): the merged
stream answers what this function answers for all of the data.

@seealso{boost_accumulators_coherent_tail_mean}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::non_coherent_tail_mean);
}

/*
%!test
%! x = randperm (100);
%! r = boost_accumulators_non_coherent_tail_mean (x);
%! assert (fieldnames (r), {"non_coherent_tail_mean_right"; "non_coherent_tail_mean_left"});
%! assert (struct2cell (r)', {mean(95:100), mean(1:5)});
%! ## 200 samples: the 11 largest and the 10 smallest, in a cache of 12
%! assert (boost_accumulators_non_coherent_tail_mean ([x, NaN; -x, NaN](:), 12), struct ("non_coherent_tail_mean_right", mean (90:100), "non_coherent_tail_mean_left", -mean (91:100)));
%!test
%! warning ("off", "boost:tail-cache", "local");
%! assert (struct2cell (boost_accumulators_non_coherent_tail_mean (1:100, 5))', {NaN, 3})
%!test
%! warning ("error", "boost:tail-cache", "local");
%! try
%!   boost_accumulators_non_coherent_tail_mean (1:100, 5);
%!   error ("no warning");
%! catch err
%!   assert (err.identifier, "boost:tail-cache");
%!   assert (err.message, "boost_accumulators_non_coherent_tail_mean: a tail of 5 of the 100 samples cannot reach their 5% tail, so the answer is NaN; a CACHE_SIZE of 6 or more answers");
%! end_try_catch
%!assert (struct2cell (boost_accumulators_non_coherent_tail_mean ([Inf, -Inf, 1]))', {Inf, -Inf})

## The means of the ceil (5%) most extreme kept samples, whatever the cache
## holds beyond them; NaN when it holds too few.  The default cache grows
## with DATA: the call with that cache given.
%!test
%! randn ("seed", 14);
%! rand ("seed", 14);
%! warning ("off", "boost:tail-cache", "local");
%! for n = [3, 20, 21, 999, 40000]
%!   x = randn (n, 1);
%!   x(rand (n, 1) < 0.1) = NaN;
%!   s = sort (x(! isnan (x)), "descend");
%!   m = numel (s);
%!   kr = ceil (m * (1 - 0.95));
%!   kl = ceil (m * 0.05);
%!   for c = unique (max (2, [kr - 1, kr, kr + 1, 3 * kr, 10 * n]))
%!     r = boost_accumulators_non_coherent_tail_mean (x, c);
%!     want = [NaN, NaN];
%!     if (kr <= min (c, m))
%!       want(1) = mean (s(1:kr));
%!     endif
%!     if (kl <= min (c, m))
%!       want(2) = mean (s(end-kl+1:end));
%!     endif
%!     assert ([r.non_coherent_tail_mean_right, r.non_coherent_tail_mean_left], want, 1e-12);
%!   endfor
%!   assert (boost_accumulators_non_coherent_tail_mean (x), boost_accumulators_non_coherent_tail_mean (x, max (n, 10000)));
%! endfor
%!test
%! x = randn (1, 300000);
%! warning ("off", "boost:tail-cache", "local");
%! r = boost_accumulators_non_coherent_tail_mean ([x, NaN]);
%! assert (isfinite ([r.non_coherent_tail_mean_right, r.non_coherent_tail_mean_left]));
%! assert (struct2cell (boost_accumulators_non_coherent_tail_mean (x, 10000))', {NaN, NaN});

%!test
%! for c = {0, 1, 1.5, NaN, Inf, 2^64, [3, 4], [3; 4], ones(2, 2), complex(3, 0), 3+1i}
%!   try
%!     boost_accumulators_non_coherent_tail_mean (1:10, c{1});
%!     error ("CACHE_SIZE accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_non_coherent_tail_mean: CACHE_SIZE must be a positive integer >= 2");
%!   end_try_catch
%! endfor
%!error <uint64_value> boost_accumulators_non_coherent_tail_mean (1:10, 'a')
%!error <boost_accumulators_non_coherent_tail_mean: DATA contains only NaN values> boost_accumulators_non_coherent_tail_mean (NaN)
%!error <boost_accumulators_non_coherent_tail_mean: DATA must be a numeric matrix> boost_accumulators_non_coherent_tail_mean ({})
%!error <Invalid call to boost_accumulators_non_coherent_tail_mean> boost_accumulators_non_coherent_tail_mean (1:10, 2, 'left')
*/
