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


#include "date_time_args.h"

namespace dates = boost_oct::date_time;

BOCT_DEFUN (boost_ptime_minus_time_duration, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{q} =} boost_ptime_minus_time_duration (@var{p}, @var{td})
@deftypefnx {Loadable Function} {@var{q} =} boost_ptime_minus_time_duration (@var{p}, @var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{q} =} boost_ptime_minus_time_duration (@var{p}, @var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Return the point in time @var{p} minus the time duration @var{td}, exactly
to the microsecond.  The duration takes every form the time-duration functions take: a
time-duration struct, a text such as @qcode{"01:30:00.25"} or a special
name, or 3 or 4 numbers @var{hours}, @var{minutes}, @var{seconds} and
@var{fractional_seconds} (microseconds).  Special values follow Boost's rules: an
infinity minus an ordinary duration stays that infinity, an ordinary point
minus an infinite duration is an infinity, and opposite infinities or
not-a-date-time give not-a-date-time.  A point beyond the years 1400 to
9999 is an error.

Returns a struct with fields @qcode{"date"} (fields @qcode{"year"},
@qcode{"month"}, @qcode{"day"}) and @qcode{"time_of_day"} (a
time-duration struct: @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, @qcode{"total_seconds"}).
The record of a special point in time holds NaN (not-a-date-time), Inf or
-Inf in every field of its date and the special duration of the same kind
as its time of day, and reads back as that point.
)--" BOCT_PTIME_INPUT_FORMS BOCT_DATE_ARRAYS ("one struct whose fields are arrays") R"--(
Based on @code{boost::posix_time::ptime::operator-(time_duration)}.

@example
@group
q = boost_ptime_minus_time_duration ("2027-01-01 00:30:00", "01:30:00")
@result{} q.date: year = 2026, month = 12, day = 31
   q.time_of_day: hours = 23, minutes = 0
@end group
@end example
@seealso{boost_ptime_plus_time_duration, boost_ptime_minus_time_duration, boost_ptime_minus_ptime, boost_time_duration_plus_time_duration}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const dates::ptime_and_duration a (who, args);
  return dates::each_ptime (who, a, dates::minus_duration);
}

/*
%!test
%! q = boost_ptime_minus_time_duration ("2027-01-01 00:30:00", "01:30:00");
%! assert (boost_ptime_to_simple_string (q), "2026-Dec-31 23:00:00");
%! q = boost_ptime_minus_time_duration ({"2027-01-01", "pos_infin"}, 0, 0, 0, [1, 2]);
%! assert (boost_ptime_to_simple_string (q), {"2026-Dec-31 23:59:59.999999", "+infinity"});
%!error <Year is out of valid range: 1400..9999> boost_ptime_minus_time_duration ("min_date_time", 0, 0, 0, 1)
*/
