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

BOCT_DEFUN (boost_time_duration_lt, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{tf} =} boost_time_duration_lt (@var{td1}, @var{td2})
@deftypefnx {Loadable Function} {@var{tf} =} boost_time_duration_lt (@var{hours1}, @var{minutes1}, @var{seconds1}, @var{hours2}, @var{minutes2}, @var{seconds2})
@deftypefnx {Loadable Function} {@var{tf} =} boost_time_duration_lt (@var{hours1}, @var{minutes1}, @var{seconds1}, @var{fractional_seconds1}, @var{hours2}, @var{minutes2}, @var{seconds2}, @var{fractional_seconds2})
Compare two time durations, return true if @var{td1} < @var{td2}.

Each input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("a logical array") R"--(
With six numbers the two durations take three each; with seven the first
takes four and the second three; with eight both take four.
Any comparison with not-a-date-time is false. @qcode{"neg_infin"} is below
and @qcode{"pos_infin"} above every ordinary duration.

Based on @code{boost::posix_time::time_duration::operator<}.

@example
@group
boost_time_duration_lt (1, 0, 0, 5, 0, 0)
@result{} 1
boost_time_duration_lt (5, 0, 0, 1, 0, 0)
@result{} 0
@end group
@end example
@seealso{boost_time_duration_eq, boost_time_duration_ne, boost_time_duration_le, boost_time_duration_gt, boost_time_duration_ge}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const td::two_durations a (who, args, td::second_item::compared_duration);
  return boost_oct::each_logical (who, a, std::less<td::duration> ());
}

/*
%!assert (boost_time_duration_lt (1, 0, 0, 5, 0, 0), true)
%!assert (boost_time_duration_lt (5, 0, 0, 1, 0, 0), false)
%!assert (boost_time_duration_lt ("neg_infin", "min_date_time"), true)
%!assert (boost_time_duration_lt ("not_a_date_time", 1, 0, 0), false)
%!error <boost_time_duration_lt: invalid arguments for first time_duration> boost_time_duration_lt (1, 2)
%!error <Invalid call to boost_time_duration_lt> boost_time_duration_lt (1)
*/
