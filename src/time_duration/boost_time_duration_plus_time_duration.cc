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


#include "time_duration_args.h"
#include "time_duration_record.h"

namespace td = boost_oct::time_duration;

BOCT_DEFUN (boost_time_duration_plus_time_duration, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td} =} boost_time_duration_plus_time_duration (@var{td1}, @var{td2})
@deftypefnx {Loadable Function} {@var{td} =} boost_time_duration_plus_time_duration (@var{hours1}, @var{minutes1}, @var{seconds1}, @var{hours2}, @var{minutes2}, @var{seconds2})
@deftypefnx {Loadable Function} {@var{td} =} boost_time_duration_plus_time_duration (@var{hours1}, @var{minutes1}, @var{seconds1}, @var{fractional_seconds1}, @var{hours2}, @var{minutes2}, @var{seconds2}, @var{fractional_seconds2})
Add two time_duration values and return the result as a new time_duration.

Each time_duration can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("one struct whose fields are arrays") R"--(
With six numbers the two durations take three each; with seven the first
takes four and the second three; with eight both take four.

Returns a struct with fields @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, and
@qcode{"total_seconds"}.  Special values follow Boost's rules (an infinity
plus an ordinary duration stays that infinity; @qcode{"pos_infin"} plus
@qcode{"neg_infin"}, or anything plus @qcode{"not_a_date_time"}, is
not-a-date-time).  A sum beyond the range of ordinary durations is an
error.
)--" BOCT_TIME_DURATION_SPECIAL_RECORDS R"--(
Based on @code{boost::posix_time::time_duration::operator+}.

@example
@group
td = boost_time_duration_plus_time_duration (1, 2, 30, 0, 10, 30);
@result{} td.hours = 1, td.minutes = 13, td.seconds = 0
@end group
@end example
@seealso{boost_time_duration_minus_time_duration, boost_chrono_duration_add, boost_time_duration_hours}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const td::two_durations a (who, args, td::second_item::duration);
  return td::each_record (who, a, td::records::full, td::plus);
}

/*
%!test
%! td = boost_time_duration_plus_time_duration (1, 2, 30, 0, 10, 30);
%! assert (fieldnames (td), {"hours"; "minutes"; "seconds"; ...
%!                           "fractional_seconds"; "total_seconds"});
%! assert (struct2cell (td)', {1, 13, 0, 0, 4380});

## Split forms of the pair: 3+3, 4+3 and 4+4 numbers, text or struct first
%!function r = plus_rec (varargin)
%!  r = cell2mat (struct2cell (boost_time_duration_plus_time_duration (varargin{:})))';
%!endfunction
%!assert (plus_rec (1, 2, 3, 4, 5, 6), [5, 7, 9, 0, 18429])
%!assert (plus_rec (1, 2, 3, 4, 5, 6, 7), [6, 8, 10, 4, 22090])
%!assert (plus_rec (1, 2, 3, 4, 5, 6, 7, 8), [6, 8, 10, 12, 22090])
%!assert (plus_rec ('01:00:00', 2, 0, 0), [3, 0, 0, 0, 10800])
%!assert (plus_rec ('01:00:00', 2, 0, 0, 5, 'ignored'), [3, 0, 0, 5, 10800])
%!assert (plus_rec (struct ("hours", 1), '-00:30:00'), [0, 30, 0, 0, 1800])
%!assert (plus_rec (0, 0, 0, 999999, 0, 0, 0, 1), [0, 0, 1, 0, 1])
%!assert (plus_rec (-1, 0, 0, 0, 0, 1), [0, -59, -59, 0, -3599])

## Records of the special results: decomposed from Boost's tick counts
%!assert (plus_rec ('pos_infin', 0, 0, 0), [2562047788, 0, 54, 775807, 9223372036854])
%!assert (plus_rec ('neg_infin', 0, 0, 0), -[2562047788, 0, 54, 775808, 9223372036854])
%!assert (plus_rec ('pos_infin', 'neg_infin'), [2562047788, 0, 54, 775806, 9223372036854])

## Every special value against every other operand, both operations,
## checked against Boost's rules.  Rows: first operand; columns: second.
%!test
%! P = "pos_infin"; M = "neg_infin"; N = "not_a_date_time";
%! ops = {P, M, N, "01:00:00"};
%! sums = {P, N, N, P;  N, M, N, M;  N, N, N, N;  P, M, N, 7200};
%! diffs = {N, P, N, P;  M, N, N, M;  N, N, N, N;  M, P, N, 0};
%! function n = name_of (r)
%!   ## The three special values are the tick counts above max_date_time
%!   ## (fraction 775805) and below min_date_time.
%!   names = {775806, "not_a_date_time"; 775807, "pos_infin"; -775808, "neg_infin"};
%!   n = r.total_seconds;
%!   if (abs (r.hours) == 2562047788)
%!     k = find ([names{:, 1}] == r.fractional_seconds);
%!     if (! isempty (k))
%!       n = names{k, 2};
%!     endif
%!   endif
%! endfunction
%! for i = 1:4
%!   for j = 1:4
%!     s = boost_time_duration_plus_time_duration (ops{i}, ops{j});
%!     d = boost_time_duration_minus_time_duration (ops{i}, ops{j});
%!     assert ({ops{i}, ops{j}, name_of(s), name_of(d)}, ...
%!             {ops{i}, ops{j}, sums{i,j}, diffs{i,j}});
%!   endfor
%! endfor

## Sums beyond the ordinary range are errors, never wrapped or special
%!assert (plus_rec ('max_date_time', 0, 0, 0), [2562047788, 0, 54, 775805, 9223372036854])
%!assert (plus_rec ('min_date_time', 'max_date_time'), [0, 0, 0, -2, 0])
%!error <boost_time_duration_plus_time_duration: time_duration is out of range> boost_time_duration_plus_time_duration ('max_date_time', 0, 0, 0, 1)
%!error <boost_time_duration_plus_time_duration: time_duration is out of range> boost_time_duration_plus_time_duration ('max_date_time', 0, 0, 0, 2)
%!error <boost_time_duration_plus_time_duration: time_duration is out of range> boost_time_duration_plus_time_duration ('max_date_time', 'max_date_time')
%!error <boost_time_duration_plus_time_duration: time_duration is out of range> boost_time_duration_plus_time_duration ('min_date_time', '-00:00:00.000001')
%!error <boost_time_duration_plus_time_duration: time_duration is out of range> boost_time_duration_plus_time_duration ('min_date_time', 'min_date_time')

%!error <Invalid call to boost_time_duration_plus_time_duration> boost_time_duration_plus_time_duration ()
%!error <Invalid call to boost_time_duration_plus_time_duration> boost_time_duration_plus_time_duration ('01:00:00')
%!error <boost_time_duration_plus_time_duration: missing the second time_duration> boost_time_duration_plus_time_duration (1, 2, 3)
%!error <only 2 numbers are given from argument 1 on> boost_time_duration_plus_time_duration (1, 2)
%!error <only 1 number is given from argument 4 on> boost_time_duration_plus_time_duration (1, 2, 3, 4)
%!error <bad lexical cast> boost_time_duration_plus_time_duration ('x', '01:00:00')
## Records go back in: a record of a special value reads back as that
## value, so a loop can meet an infinity, scalar and elementwise
%!test
%! td = boost_time_duration_plus_time_duration ("pos_infin", 0, 0, 0);
%! for i = 1:3
%!   td = boost_time_duration_plus_time_duration (td, 1, 0, 0);
%! endfor
%! assert (boost_time_duration_is_pos_infinity (td));
%! td = boost_time_duration_plus_time_duration ({"00:00:00", "pos_infin", "neg_infin", "not_a_date_time"}, 0, 0, 0);
%! for i = 1:3
%!   td = boost_time_duration_plus_time_duration (td, 1, 0, 0);
%! endfor
%! assert (td.hours(1), 3);
%! assert (boost_time_duration_is_pos_infinity (td), [false, true, false, false]);
%! assert (boost_time_duration_is_neg_infinity (td), [false, false, true, false]);
%! assert (boost_time_duration_is_not_a_date_time (td), [false, false, false, true]);

## Every record a function returns reads back as the duration it holds,
## special values included, from an array call and from scalar calls
%!test
%! d = {"pos_infin", "neg_infin", "not_a_date_time", "max_date_time", ...
%!      "min_date_time", "-01:02:03.000004", "00:00:00"};
%! z = "00:00:00";
%! back = {@(x) boost_time_duration_plus_time_duration (x, z), ...
%!         @(x) boost_time_duration_minus_time_duration (x, z), ...
%!         @(x) boost_time_duration_multiply_by_days (x, 1), ...
%!         @(x) boost_time_duration_divide_by_days (x, 1)};
%! for f = back
%!   assert (boost_time_duration_eq (f{1} (d), d), true (1, 7));
%!   for k = 1:7
%!     assert ({k, boost_time_duration_eq(f{1} (d{k}), d{k})}, {k, true});
%!   endfor
%! endfor
%! ## invert_sign twice, all but min_date_time (whose inverse is out of range)
%! inv = @boost_time_duration_invert_sign;
%! assert (boost_time_duration_eq (inv (inv (d([1:4, 6, 7]))), d([1:4, 6, 7])), true (1, 6));
%! for k = [1:4, 6, 7]
%!   assert ({k, boost_time_duration_eq(inv (inv (d{k})), d{k})}, {k, true});
%! endfor
%! ## abs of an array: special elements as their records
%! a = boost_time_duration_abs (d([1:4, 6, 7]));
%! assert (boost_time_duration_eq (a, {"pos_infin", "pos_infin", "not_a_date_time", ...
%!                                     "max_date_time", "01:02:03.000004", z}), true (1, 6));
%! assert (boost_time_duration_eq (boost_time_duration_unit (), 0, 0, 0, 1));

## Only the exact records of special values are special: the same tick
## count written otherwise is out of range
%!assert (boost_time_duration_is_pos_infinity (struct ("hours", 2562047788, "seconds", 54, "fractional_seconds", 775807)))
%!assert (boost_time_duration_is_pos_infinity (2562047788, 0, 54, 775807))
%!assert (boost_time_duration_is_neg_infinity (-2562047788, 0, -54, -775808))
%!error <time_duration is out of range> boost_time_duration_is_pos_infinity (0, 0, 0, intmax ("int64"))
%!error <time_duration is out of range> boost_time_duration_is_pos_infinity (2562047788, 0, 54, 775808)
%!error <time_duration is out of range> boost_time_duration_is_neg_infinity (-2562047788, 0, 54, 775808)

## Two arrays of durations, or one and a scalar; the split depends on the
## number of arguments only
%!test
%! r = boost_time_duration_plus_time_duration ([1; 2], 0, 0, 0, [30; 45], 0);
%! assert ([r.hours, r.minutes, r.total_seconds], [1, 30, 5400; 2, 45, 9900]);
%! r = boost_time_duration_plus_time_duration ([1, 2], 0, 0, 7, 0, 0, 0);
%! assert (r.fractional_seconds, [7, 7]);
%! r = boost_time_duration_plus_time_duration (struct ("hours", [1, 2]), {"00:30:00", "pos_infin"});
%! assert (r.minutes(1), 30);
%! assert (boost_time_duration_is_pos_infinity (r), [false, true]);
%! ## a cell of one text applies it to every element, as a scalar does
%! r = boost_time_duration_plus_time_duration ({"01:00:00"}, {"00:00:01"; "pos_infin"; "00:00:02"});
%! assert (r.total_seconds([1, 3]), [3601; 3602]);
%! assert (boost_time_duration_is_pos_infinity (r), [false; true; false]);
%!error <^boost_time_duration_plus_time_duration: time_duration is out of range \(element 2\)$> boost_time_duration_plus_time_duration ({"01:00:00", "max_date_time"}, 1, 0, 0)
%!error <^boost_time_duration_plus_time_duration: arguments must be scalars or arrays of one common size \(1x2 and 1x3 given\)$> boost_time_duration_plus_time_duration ([1, 2], 0, 0, [1, 2, 3], 0, 0)
*/
