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

BOCT_DEFUN (boost_accumulators_tail_variate, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_tail_variate (@var{data})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_tail_variate (@var{data}, @var{cache_size})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_tail_variate (@var{data}, @var{cache_size}, @var{tail_type})
Track the covariates of the largest or smallest N samples using
Boost.Accumulators.

@var{data} is an Nx2 matrix: the first column holds the sample values,
the second column their covariates; further columns are ignored, and rows
holding a NaN are skipped.  @var{cache_size} (default 10) specifies how many
extreme samples to keep; 0 gives empty vectors.  @var{tail_type} is
@qcode{'right'} (default) or @qcode{'left'}.

The most extreme sample comes first.  Rows with equal sample values keep
the order of @var{data} in the right tail and come in reverse order in the
left tail.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"tail"}: vector of extreme sample values
@item @qcode{"tail_variate"}: vector of corresponding covariate values
@item @qcode{"tail_type"}: @qcode{'right'} or @qcode{'left'}
@item @qcode{"count"}: number of values in the tail
@end itemize

@example
@group
r = boost_accumulators_tail_variate ([8, 3; 5, 7; 9, 2; 3, 6], 3);
@result{} r.tail = [9 8 5], r.tail_variate = [2 3 7], r.count = 3
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge exactly (@code{merge}) where the values
are distinct (among equal values, the kept rows are some that one call
could have kept).

@seealso{boost_accumulators_tail}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::tail_variate);
}

/*
%!test
%! r = boost_accumulators_tail_variate ([8, 3; 5, 7; 9, 2; 3, 6], 3);
%! assert (fieldnames (r), {"tail"; "tail_variate"; "tail_type"; "count"});
%! assert (struct2cell (r)', {[9 8 5], [2 3 7], 'right', 3});
%! r = boost_accumulators_tail_variate ([8, 3; 5, 7; 9, 2; 3, 6], 3, 'left');
%! assert (struct2cell (r)', {[3 5 8], [6 7 3], 'left', 3});

## Ties: data order in the right tail, reverse data order in the left tail
%!test
%! x = [1, 10; 1, 20; 0, 30];
%! r = boost_accumulators_tail_variate (x, 2);
%! assert ({r.tail, r.tail_variate}, {[1 1], [10 20]});
%! r = boost_accumulators_tail_variate (x, 2, 'left');
%! assert ({r.tail, r.tail_variate}, {[0 1], [30 20]});

## The kept rows and their order are those of sorting all valid rows with
## that tie rule, on inputs full of ties, NaN rows, infinities and zeros of
## both signs, for cache sizes below, at and beyond the row count
%!function [v, c] = ref_tail (x, k, left)
%!  x = x(! any (isnan (x(:, 1:2)), 2), :);
%!  r = (1:rows (x))';
%!  if (left)
%!    [~, i] = sortrows ([x(:, 1), -r]);
%!  else
%!    [~, i] = sortrows ([-x(:, 1), r]);
%!  endif
%!  i = i(1:min (k, numel (i)));
%!  v = x(i, 1)';
%!  c = x(i, 2)';
%!endfunction
%!test
%! rand ("seed", 7);
%! vals = [-Inf, -1, -0, 0, 1, 2, Inf, NaN];
%! for trial = 1:300
%!   n = randi (60);
%!   x = [vals(randi (numel (vals), n, 1))', (1:n)' + 0.5, rand(n, 1)];
%!   x(rand (n, 1) < 0.1, 2) = NaN;
%!   k = randi (n + 3) - 1;
%!   for left = [false, true]
%!     sides = {'right', 'left'};
%!     [v, c] = ref_tail (x, k, left);
%!     if (isempty (v))
%!       continue;
%!     endif
%!     r = boost_accumulators_tail_variate (x, k, sides{left + 1});
%!     assert (r.tail_variate, c);
%!     assert (r.tail, v);
%!     assert (signbit (r.tail), signbit (v));
%!     assert (r.count, numel (v));
%!   endfor
%! endfor
%!test
%! x = [randi(20, 1e5, 1) - 10, (1:1e5)'];
%! for k = [1, 10, 1000]
%!   [v, c] = ref_tail (x, k, false);
%!   r = boost_accumulators_tail_variate (x, k);
%!   assert ({r.tail, r.tail_variate}, {v, c});
%!   [v, c] = ref_tail (x, k, true);
%!   r = boost_accumulators_tail_variate (x, k, 'left');
%!   assert ({r.tail, r.tail_variate}, {v, c});
%! endfor

## One row given as a 1xN row; columns past the second ignored
%!assert (boost_accumulators_tail_variate ([4, 5, 6, 7, 8]), struct ("tail", 4, "tail_variate", 5, "tail_type", 'right', "count", 1))

## CACHE_SIZE 0: empty rows; huge sizes do not allocate beyond the data
%!test
%! r = boost_accumulators_tail_variate ([1, 2; 3, 4], 0);
%! assert (size (r.tail), [1 0]);
%! assert (size (r.tail_variate), [1 0]);
%! assert (r.count, 0);
%!test
%! for c = {2^63, 2^64 - 2048, uint64(18446744073709551615)}
%!   r = boost_accumulators_tail_variate ([1, 2; 3, 4; 2, 0], c{1}, 'left');
%!   assert ({r.tail, r.tail_variate}, {[1 2 3], [2 0 4]});
%! endfor

%!test
%! for c = {-1, 2.5, NaN, Inf, 2^64, 1e300, 'a', {1}, [3, 4], [3; 4], ones(2, 2), complex(3, 0), 3+1i}
%!   try
%!     boost_accumulators_tail_variate ([1, 2], c{1});
%!     error ("CACHE_SIZE accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_tail_variate: CACHE_SIZE must be a positive integer");
%!   end_try_catch
%! endfor
%!test
%! for t = {'Left', 'right ', '', 5, {'left'}}
%!   try
%!     boost_accumulators_tail_variate ([1, 2], 1, t{1});
%!     error ("TAIL_TYPE accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_tail_variate: TAIL_TYPE must be 'right' or 'left'");
%!   end_try_catch
%! endfor

## The column check comes before the other arguments
%!error <boost_accumulators_tail_variate: DATA must have at least 2 columns \(value and covariate\)> boost_accumulators_tail_variate ((1:5)', -1)
%!error <boost_accumulators_tail_variate: DATA must have at least 2 columns> boost_accumulators_tail_variate ([])
%!error <boost_accumulators_tail_variate: DATA contains no valid \(non-NaN\) rows> boost_accumulators_tail_variate ([NaN, 1; 1, NaN])
%!error <boost_accumulators_tail_variate: DATA contains no valid \(non-NaN\) rows> boost_accumulators_tail_variate (zeros (0, 2), 0)
%!error <boost_accumulators_tail_variate: DATA must be a numeric matrix> boost_accumulators_tail_variate ({1, 2})
%!error <Invalid call to boost_accumulators_tail_variate> boost_accumulators_tail_variate ()
%!error <Invalid call to boost_accumulators_tail_variate> boost_accumulators_tail_variate ([1, 2], 1, 'left', 1)
*/
