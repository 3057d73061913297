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

BOCT_DEFUN (boost_accumulators_tail, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_tail (@var{data})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_tail (@var{data}, @var{cache_size})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_tail (@var{data}, @var{cache_size}, @var{tail_type})
Return the largest (right tail) or smallest (left tail) N values from
@var{data} using Boost.Accumulators.

@var{cache_size} (default 10) specifies how many extreme values to keep.
@var{tail_type} is @qcode{'right'} (default) or @qcode{'left'}.  NaN
elements of @var{data} are skipped.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"tail"}: vector of extreme values, the most extreme first
@item @qcode{"tail_type"}: @qcode{'right'} or @qcode{'left'}
@item @qcode{"count"}: number of values in the tail
@end itemize

@example
@group
r = boost_accumulators_tail ([8, 3, 1, 5, 9, 2], 3);
@result{} r.tail = [9 8 5], r.tail_type = 'right', r.count = 3
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge exactly (@code{merge}): the merged
stream answers what this function answers for all of the data.

@seealso{boost_accumulators_tail_variate, boost_accumulators_tail_quantile}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::tail);
}

/*
%!test
%! r = boost_accumulators_tail ([8, 3, 1, 5, 9, 2], 3);
%! assert (fieldnames (r), {"tail"; "tail_type"; "count"});
%! assert (r.tail, [9 8 5]);
%! assert (r.tail_type, 'right');
%! assert (r.count, 3);
%!test
%! r = boost_accumulators_tail ([8, 3, 1, 5, 9, 2], 3, 'left');
%! assert ({r.tail, r.tail_type, r.count}, {[1 2 3], 'left', 3});

## Default cache of 10; a cache larger than the sample count returns every
## kept sample, most extreme first; NaN skipped, Inf kept, shape plays no part
%!test
%! x = [3, NaN, -Inf; 7, Inf, 1];
%! r = boost_accumulators_tail (x);
%! assert ({r.tail, r.count}, {[Inf 7 3 1 -Inf], 5});
%! assert (boost_accumulators_tail (x(:)', 100, 'left').tail, [-Inf 1 3 7 Inf]);
%!test
%! x = randn (1000, 1);
%! s = sort (x, 'descend');
%! assert (boost_accumulators_tail (x).tail, s(1:10)');
%! assert (boost_accumulators_tail (x, 37, 'left').tail, flipud (s)(1:37)');
%! assert (boost_accumulators_tail (reshape (x, 10, 100), 1000).tail, s');
%!assert (boost_accumulators_tail ([2, 2, 1, 2], 2).tail, [2 2])

## Huge cache sizes do not allocate beyond the data
%!test
%! for c = {2^53, 2^63, 2^64 - 2048, uint64(18446744073709551615), intmax("int64")}
%!   assert (boost_accumulators_tail ([4, 1, 3], c{1}).tail, [4 3 1]);
%! endfor

## CACHE_SIZE and TAIL_TYPE
%!test
%! for c = {0, -1, 2.5, NaN, Inf, -Inf, 2^64, 1e300, 0.5, [3, 4], [3; 4], ones(2, 2), complex(3, 0), 3+1i}
%!   try
%!     boost_accumulators_tail ([1, 2, 3], c{1});
%!     error ("CACHE_SIZE %g accepted", c{1});
%!   catch err
%!     assert (err.message, "boost_accumulators_tail: CACHE_SIZE must be a positive integer");
%!   end_try_catch
%! endfor
%!assert (boost_accumulators_tail ([1, 2, 3], int8 (2)).tail, [3 2])
%!test
%! for t = {'Left', 'RIGHT', 'right ', '', 'l', 'lefts'}
%!   try
%!     boost_accumulators_tail ([1, 2, 3], 2, t{1});
%!     error ("TAIL_TYPE accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_tail: TAIL_TYPE must be 'right' or 'left'");
%!   end_try_catch
%! endfor
%!error <uint64_value> boost_accumulators_tail ([1, 2, 3], {2})
%!error <uint64_value> boost_accumulators_tail ([1, 2, 3], '2')
%!error boost_accumulators_tail ([1, 2, 3], 2, struct ())

%!error <boost_accumulators_tail: DATA contains only NaN values> boost_accumulators_tail ([])
%!error <boost_accumulators_tail: DATA contains only NaN values> boost_accumulators_tail ([NaN, NaN], 2, 'left')
%!error <boost_accumulators_tail: DATA must be a numeric matrix> boost_accumulators_tail ({1}, 0)
%!error <boost_accumulators_tail: DATA must be a numeric matrix> boost_accumulators_tail ([1, 2i])
%!error <Invalid call to boost_accumulators_tail> boost_accumulators_tail ()
%!error <Invalid call to boost_accumulators_tail> boost_accumulators_tail (1, 1, 'right', 1)
*/
