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

BOCT_DEFUN (boost_time_duration_minus_time_duration, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td} =} boost_time_duration_minus_time_duration (@var{td1}, @var{td2})
@deftypefnx {Loadable Function} {@var{td} =} boost_time_duration_minus_time_duration (@var{hours1}, @var{minutes1}, @var{seconds1}, @var{hours2}, @var{minutes2}, @var{seconds2})
@deftypefnx {Loadable Function} {@var{td} =} boost_time_duration_minus_time_duration (@var{hours1}, @var{minutes1}, @var{seconds1}, @var{fractional_seconds1}, @var{hours2}, @var{minutes2}, @var{seconds2}, @var{fractional_seconds2})
Subtract td2 from td1 and return the result as a new time_duration.

Each time_duration can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("one struct whose fields are arrays") R"--(
With six numbers the two durations take three each; with seven the first
takes four and the second three; with eight both take four.

Returns a struct with fields @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, and
@qcode{"total_seconds"}.  Special values follow Boost's rules (an
ordinary duration minus an infinity is the opposite infinity; an infinity
minus itself, or anything with @qcode{"not_a_date_time"}, is
not-a-date-time).  A difference beyond the range of ordinary durations is
an error.
)--" BOCT_TIME_DURATION_SPECIAL_RECORDS R"--(
Based on @code{boost::posix_time::time_duration::operator-}.

@example
@group
td = boost_time_duration_minus_time_duration (2, 30, 0, 1, 45, 0);
@result{} td.hours = 0, td.minutes = 45, td.seconds = 0
@end group
@end example
@seealso{boost_time_duration_plus_time_duration, boost_chrono_duration_minus, boost_time_duration_hours}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const td::two_durations a (who, args, td::second_item::duration);
  return td::each_record (who, a, td::records::full, td::minus);
}

/*
## Special operands against each other: see the table of
## boost_time_duration_plus_time_duration, which checks both operations.
%!function r = minus_rec (varargin)
%!  r = cell2mat (struct2cell (boost_time_duration_minus_time_duration (varargin{:})))';
%!endfunction
%!assert (minus_rec (2, 30, 0, 1, 45, 0), [0, 45, 0, 0, 2700])
%!assert (minus_rec (0, 0, 1, 0, 0, 2), [0, 0, -1, 0, -1])
%!assert (minus_rec (1, 0, 0, 5, 0, 0, 1), [0, 59, 59, 5, 3599])
%!assert (minus_rec (1, 0, 0, 5, 0, 0, 1, 7), [0, 59, 58, 999998, 3598])
%!assert (minus_rec ('01:30:00.5', struct ("minutes", 30)), [1, 0, 0, 500000, 3600])
%!assert (minus_rec ('01:00:00', '-01:00:00'), [2, 0, 0, 0, 7200])
%!assert (minus_rec ('max_date_time', 'max_date_time'), [0, 0, 0, 0, 0])
%!assert (minus_rec ('min_date_time', 0, 0, 0), -[2562047788, 0, 54, 775807, 9223372036854])
%!assert (minus_rec (0, 0, 0, 'neg_infin'), [2562047788, 0, 54, 775807, 9223372036854])

%!error <boost_time_duration_minus_time_duration: time_duration is out of range> boost_time_duration_minus_time_duration ('min_date_time', 0, 0, 0, 1)
%!error <boost_time_duration_minus_time_duration: time_duration is out of range> boost_time_duration_minus_time_duration ('max_date_time', '-00:00:00.000001')
%!error <boost_time_duration_minus_time_duration: time_duration is out of range> boost_time_duration_minus_time_duration ('max_date_time', 'min_date_time')
%!error <boost_time_duration_minus_time_duration: time_duration is out of range> boost_time_duration_minus_time_duration ('min_date_time', 'max_date_time')

%!error <Invalid call to boost_time_duration_minus_time_duration> boost_time_duration_minus_time_duration (1)
%!error <boost_time_duration_minus_time_duration: missing the second time_duration> boost_time_duration_minus_time_duration (1, 2, 3)
%!error <only 2 numbers are given from argument 4 on> boost_time_duration_minus_time_duration (1, 2, 3, 4, 5)
*/
