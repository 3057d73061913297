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

BOCT_DEFUN (boost_accumulators_tail_quantile, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_tail_quantile (@var{data})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_tail_quantile (@var{data}, @var{cache_size})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_tail_quantile (@var{data}, @var{cache_size}, @var{tail_type})
Tail quantile estimation based on order statistics for both left and
right tails using Boost.Accumulators.

The quantile is the 0.95 quantile for the right tail and the 0.05 quantile
for the left tail.  @var{cache_size} specifies the tail cache size; it
must be at least 2.  By default it is 10000, or the number of elements of
@var{data} where that is larger, so that the 5% tail always fits.
In a stream (@code{boost_accumulators_stream}), which does not know
the size of its data, the default is 10000.
@var{tail_type} is @qcode{'right'} (default) or @qcode{'left'}.  NaN
elements of @var{data} are skipped.  The estimate is NaN with a single
sample, and when a @var{cache_size} given is too small to hold the 5%
tail: with more than about 20 times @var{cache_size} samples; a warning
(id @qcode{"boost:tail-cache"}) then names the @var{cache_size} that
answers.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"tail_quantile"}: estimated tail quantile value
@item @qcode{"tail_type"}: @qcode{'right'} or @qcode{'left'}
@end itemize

@example
@group
r = boost_accumulators_tail_quantile (randn (10000, 1));
@result{} r.tail_quantile = 1.64 (about), r.tail_type = 'right'
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge exactly (@code{merge}): the merged
stream answers what this function answers for all of the data.

@seealso{boost_accumulators_weighted_tail_quantile, boost_accumulators_tail}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::tail_quantile);
}

/*
## Order statistics: of 100 samples the 5th smallest (left) or, as
## 100 * (1 - 0.95) rounds up to 6, the 6th largest (right)
%!test
%! x = randperm (100);
%! r = boost_accumulators_tail_quantile (x);
%! assert (fieldnames (r), {"tail_quantile"; "tail_type"});
%! assert (struct2cell (r)', {95, 'right'});
%! assert (boost_accumulators_tail_quantile (x, 10, 'left'), struct ("tail_quantile", 5, "tail_type", 'left'));
%! assert (boost_accumulators_tail_quantile ([x, NaN](:), 7).tail_quantile, 95);
%! warning ("off", "boost:tail-cache", "local");
%! assert (boost_accumulators_tail_quantile (x, 6).tail_quantile, NaN);

## Too small a cache, or a single sample: NaN; for the cache, with a
## warning that names the CACHE_SIZE that answers
%!test
%! warning ("error", "boost:tail-cache", "local");
%! try
%!   boost_accumulators_tail_quantile (1:100, 5);
%!   error ("no warning");
%! catch err
%!   assert (err.identifier, "boost:tail-cache");
%!   assert (err.message, "boost_accumulators_tail_quantile: a tail of 5 of the 100 samples cannot reach their 5% tail, so the answer is NaN; a CACHE_SIZE of 7 or more answers");
%! end_try_catch
%!test
%! warning ("error", "boost:tail-cache", "local");
%! assert (boost_accumulators_tail_quantile (7).tail_quantile, NaN)
%! assert (boost_accumulators_tail_quantile (1:100, 7).tail_quantile, 95)
%! assert (boost_accumulators_tail_quantile (1:100, 7, "left").tail_quantile, 5)
%!assert (boost_accumulators_tail_quantile ([7, 8], 2).tail_quantile, 8)
%!assert (boost_accumulators_tail_quantile ([-Inf, 1:99], 2^63, 'left').tail_quantile, 4)

%!test
%! for c = {0, 1, 1.5, -2, NaN, Inf, 2^64, [3, 4], [3; 4], ones(2, 2), complex(3, 0), 3+1i}
%!   try
%!     boost_accumulators_tail_quantile (1:10, c{1});
%!     error ("CACHE_SIZE accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_tail_quantile: CACHE_SIZE must be a positive integer >= 2");
%!   end_try_catch
%! endfor
## The order statistic of the kept samples, whatever the cache holds
## beyond the entries read; NaN when it holds too few of them
%!test
%! randn ("seed", 11);
%! rand ("seed", 11);
%! warning ("off", "boost:tail-cache", "local");
%! for n = [2, 19, 20, 21, 100, 1234, 30000]
%!   x = randn (n, 1);
%!   x(rand (n, 1) < 0.1) = NaN;
%!   s = sort (x(! isnan (x)), "descend");
%!   m = numel (s);
%!   kr = ceil (m * (1 - 0.95));
%!   kl = ceil (m * 0.05);
%!   for c = unique (max (2, [kr, kr + 1, 2 * kr + 5, n, 10 * n]))
%!     want = NaN;
%!     if (kr < min (c, m))
%!       want = s(kr);
%!     endif
%!     assert (boost_accumulators_tail_quantile (x, c).tail_quantile, want);
%!     want = NaN;
%!     if (kl < min (c, m))
%!       want = s(m - kl + 1);
%!     endif
%!     assert (boost_accumulators_tail_quantile (x, c, "left").tail_quantile, want);
%!   endfor
%! endfor

## The default cache grows with DATA, so that the 5% tail fits: the call
## with that cache given.  A cache given is kept, with its NaN.
%!test
%! randn ("seed", 12);
%! x = randn (250000, 1);
%! warning ("off", "boost:tail-cache", "local");
%! x(1:7:end) = NaN;
%! r = boost_accumulators_tail_quantile (x);
%! assert (r, boost_accumulators_tail_quantile (x, numel (x)));
%! s = sort (x(! isnan (x)), "descend");
%! assert (r.tail_quantile, s(ceil (numel (s) * (1 - 0.95))));
%! assert (boost_accumulators_tail_quantile (x, 10000).tail_quantile, NaN);
%! assert (boost_accumulators_tail_quantile (x(1:5000)), boost_accumulators_tail_quantile (x(1:5000), 10000));

%!error <boost_accumulators_tail_quantile: TAIL_TYPE must be 'right' or 'left'> boost_accumulators_tail_quantile (1:10, 2, 'Left')
%!error <uint64_value> boost_accumulators_tail_quantile (1:10, {2})
%!error <boost_accumulators_tail_quantile: DATA contains only NaN values> boost_accumulators_tail_quantile ([NaN, NaN])
%!error <boost_accumulators_tail_quantile: DATA must be a numeric matrix> boost_accumulators_tail_quantile ('abc')
%!error <Invalid call to boost_accumulators_tail_quantile> boost_accumulators_tail_quantile (1, 2, 'left', 4)

%!demo
%! ## The 0.95 and 0.05 quantiles, each from a cache of the 1000 most
%! ## extreme samples on its side, marked on the data
%! randn ("seed", 5);
%! x = randn (10000, 1);
%! r = boost_accumulators_tail_quantile (x, 1000, "right");
%! l = boost_accumulators_tail_quantile (x, 1000, "left");
%! tail = x > r.tail_quantile | x < l.tail_quantile;
%! i = (1:numel (x))';
%! plot (i(! tail), x(! tail), ".", i(tail), x(tail), ".");
%! line ([1, numel(x); 1, numel(x)]', ...
%!       [r.tail_quantile, r.tail_quantile; l.tail_quantile, l.tail_quantile]', ...
%!       "color", "k", "linewidth", 2);
%! xlabel ("sample");  ylabel ("value");
%! title (sprintf ("tail quantiles %.3f (left) and %.3f (right)",
%!                 l.tail_quantile, r.tail_quantile));
%! printf ("%.1f%% of the samples beyond them\n", 100 * mean (tail));
*/
