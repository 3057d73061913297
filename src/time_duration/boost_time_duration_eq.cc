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

#include <functional>

namespace td = boost_oct::time_duration;

BOCT_DEFUN (boost_time_duration_eq, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{tf} =} boost_time_duration_eq (@var{td1}, @var{td2})
@deftypefnx {Loadable Function} {@var{tf} =} boost_time_duration_eq (@var{hours1}, @var{minutes1}, @var{seconds1}, @var{hours2}, @var{minutes2}, @var{seconds2})
@deftypefnx {Loadable Function} {@var{tf} =} boost_time_duration_eq (@var{hours1}, @var{minutes1}, @var{seconds1}, @var{fractional_seconds1}, @var{hours2}, @var{minutes2}, @var{seconds2}, @var{fractional_seconds2})
Compare two time durations for equality.

Each input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("a logical array") R"--(
With six numbers the two durations take three each; with seven the first
takes four and the second three; with eight both take four.
Not-a-date-time equals only itself. @qcode{"neg_infin"} is below and
@qcode{"pos_infin"} above every ordinary duration.

Based on @code{boost::posix_time::time_duration::operator==}.

@example
@group
boost_time_duration_eq (1, 2, 3, 1, 2, 3)
@result{} 1
boost_time_duration_eq (1, 2, 3, 4, 5, 6)
@result{} 0
@end group
@end example
@seealso{boost_time_duration_ne, boost_time_duration_lt, boost_time_duration_le, boost_time_duration_gt, boost_time_duration_ge}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const td::two_durations a (who, args, td::second_item::compared_duration);
  return boost_oct::each_logical (who, a, std::equal_to<td::duration> ());
}

/*
%!assert (boost_time_duration_eq (1, 2, 3, 1, 2, 3), true)
%!assert (boost_time_duration_eq (1, 2, 3, 4, 5, 6), false)
%!assert (boost_time_duration_eq ("not_a_date_time", "not_a_date_time"), true)
%!assert (boost_time_duration_eq ('01:00:00', 1, 0, 0), true)

## Split forms: 3+3, 4+3 and 4+4 numbers, text or struct first
%!assert (boost_time_duration_eq (1, 0, 0, 0, 1, 0, 0), true)
%!assert (boost_time_duration_eq (1, 2, 3, 4, 1, 2, 3, 4), true)
%!assert (boost_time_duration_eq (1, 2, 3, 4, 1, 2, 3, 5), false)
%!assert (boost_time_duration_eq (1, 2, 3, 4, 1, 2, 3), false)
%!assert (boost_time_duration_eq (struct ("minutes", 60), '01:00:00'), true)
%!assert (boost_time_duration_eq ('00:00:01', 0, 0, 0, 1000000), true)

## Every comparison over every pair of a table ordered from low to high,
## not-a-date-time first: it equals only itself, lt and gt with it are
## false, le and ge true.
%!test
%! ops = {"not_a_date_time", "neg_infin", "min_date_time", "-00:00:00.000001", ...
%!        "00:00:00", "00:00:00.000001", "max_date_time", "pos_infin"};
%! f = {@boost_time_duration_eq, @boost_time_duration_ne, @boost_time_duration_lt, ...
%!      @boost_time_duration_le, @boost_time_duration_gt, @boost_time_duration_ge};
%! for i = 1:8
%!   for j = 1:8
%!     got = cellfun (@(c) c (ops{i}, ops{j}), f, "UniformOutput", false);
%!     assert (all (cellfun ("islogical", got)));
%!     if (i == 1 || j == 1)
%!       want = [i == j, i != j, false, true, false, true];
%!     else
%!       want = [i == j, i != j, i < j, i <= j, i > j, i >= j];
%!     endif
%!     assert ([i, j, got{:}], [i, j, want]);
%!   endfor
%! endfor
%!error <boost_time_duration_eq: invalid arguments for first time_duration> boost_time_duration_eq (1, 2)
%!error <Invalid call to boost_time_duration_eq> boost_time_duration_eq (1)
%!error <boost_time_duration_eq: missing the second time_duration> boost_time_duration_eq (1, 2, 3)
%!error <only 2 numbers are given from argument 4 on> boost_time_duration_eq (1, 2, 3, 4, 5)
%!error <bad lexical cast> boost_time_duration_eq ('01:00:00', 'x')
## Arrays on either side, or both; the split depends on the number of
## arguments only, so two arrays alone are still two numbers
%!assert (boost_time_duration_eq ({"01:00:00", "not_a_date_time"}, 1, 0, 0), [true, false])
%!assert (boost_time_duration_lt ([1; 2; 3], 0, 0, 2, 0, 0), [true; false; false])
%!assert (boost_time_duration_ge (struct ("hours", {1, 3}), {"pos_infin", "02:00:00"}), [false, true])
%!error <boost_time_duration_eq: invalid arguments for first time_duration> boost_time_duration_eq ([1, 2], [1, 2])
%!error <^boost_time_duration_le: arguments must be scalars or arrays of one common size \(2x1 and 1x2 given\)$> boost_time_duration_le ([1; 2], 0, 0, [1, 2], 0, 0)
*/
