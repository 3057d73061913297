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

BOCT_DEFUN (boost_ptime_from_datenum, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{p} =} boost_ptime_from_datenum (@var{n})
Return the point in time of Octave's serial date number @var{n} (days
since the year 0, as @code{datenum} and @code{boost_ptime_to_datenum}
give them), rounded to the nearest microsecond.  A datenum of today is
a double spaced 2^-33 days (10 microseconds) from the next, so the point
read back from @code{boost_ptime_to_datenum} is within 5 microseconds of
the point written (see there for other years).  NaN, Inf and -Inf give
the special points not-a-date-time, positive and negative infinity.  A
number outside the years 1400 to 9999 is an error, and so is the
datenum of the last microseconds of 9999, which a double rounds to
10000-01-01.

Returns a struct with fields @qcode{"date"} (fields @qcode{"year"},
@qcode{"month"}, @qcode{"day"}) and @qcode{"time_of_day"} (a
time-duration struct: @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, @qcode{"total_seconds"}).
The record of a special point in time holds NaN (not-a-date-time), Inf or
-Inf in every field of its date and the special duration of the same kind
as its time of day, and reads back as that point.

@var{n} may be an array: every field of @var{p} is then an array of its
size.  If an element fails, the call raises that element's error with
its index.
)--" R"--(
Based on @code{boost::posix_time::ptime}.

@example
@group
p = boost_ptime_from_datenum (datenum (2026, 12, 13, 10, 15, 30.25))
@result{} p.date: year = 2026, month = 12, day = 13
   p.time_of_day: hours = 10, minutes = 15, seconds = 30, fractional_seconds = 250000
@end group
@end example
@seealso{boost_ptime_to_datenum, boost_ptime_from_time_t, datenum, datevec}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 1);
  const dates::one_number<&boost_oct::numbers::real> a (who, args, "N");
  return dates::each_ptime (who, a, dates::from_datenum);
}

/*
%!test
%! q = boost_ptime_from_datenum ([datenum(2026, 12, 13, 10, 15, 30.25), datenum(1400, 1, 1), datenum(9999, 12, 31), NaN, Inf, -Inf]);
%! assert (boost_ptime_to_simple_string (q), {"2026-Dec-13 10:15:30.250000", "1400-Jan-01 00:00:00", "9999-Dec-31 00:00:00", ...
%!                                            "not-a-date-time", "+infinity", "-infinity"});
## Against datenum and datevec: a time of day across the calendar comes
## back within what datenum's own rounding leaves of it
%!test
%! rand ("seed", 28);
%! day = datevec (floor (datenum (1400, 1, 1) + rand (3000, 1) * (datenum (9999, 12, 31) - datenum (1400, 1, 1))));
%! v = [1400, 1, 1, 0, 0, 0; 9999, 12, 31, 23, 59, 59; day(:, 1:3), floor(rand (3000, 1) .* [24, 60, 60])];
%! x = datenum (v);
%! q = boost_ptime_from_datenum (x);
%! assert ([q.date.year, q.date.month, q.date.day], v(:, 1:3));
%! t = q.time_of_day;
%! assert (t.hours * 3600 + t.minutes * 60 + t.seconds + t.fractional_seconds / 1e6, ...
%!         v(:, 4:6) * [3600; 60; 1], 2 * eps (x) * 86400);
%! assert (datevec (boost_ptime_to_datenum (q)), v, 1e-4);
%! assert (boost_time_duration_total_microseconds (t), round ((x - floor (x)) * 86400e6));
%!error <Year is out of valid range: 1400..9999> boost_ptime_from_datenum (datenum (1400, 1, 1) - 1e-6)
%!error <Year is out of valid range: 1400..9999> boost_ptime_from_datenum (datenum (10000, 1, 1))
%!error <Year is out of valid range: 1400..9999 \(element 2\)> boost_ptime_from_datenum ([740000, 1e300])
%!error <N must be a real numeric scalar or array> boost_ptime_from_datenum ("2026-01-01")
%!error <Invalid call to boost_ptime_from_datenum> boost_ptime_from_datenum ()
*/
