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

BOCT_DEFUN (boost_ptime_from_iso_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{p} =} boost_ptime_from_iso_string (@var{text})
Read a point in time from a text such as @qcode{"20261213T101530.25"}: the date of eight digits, a
@qcode{"T"} and the time of day @qcode{"HHMMSS.ffffff"}.  The seconds and their fraction
may be left out, or the whole time of day (midnight); hours run from 0 to
23, minutes and seconds from 0 to 59, and digits of the fraction beyond
the sixth (microseconds) are dropped, as Boost drops them.  The reader
also takes the special names @qcode{"not_a_date_time"},
@qcode{"pos_infin"}, @qcode{"neg_infin"}, @qcode{"min_date_time"}
(1400-01-01 00:00:00) and @qcode{"max_date_time"} (9999-12-31
23:59:59.999999), and the texts the writers give the special values
(@qcode{"not-a-date-time"}, @qcode{"+infinity"}, @qcode{"-infinity"}).
Boost's own reader moves a time such as 25:00 into the next day, throws
for a text without a time of day and ignores text after a date; this one
accepts exactly the forms above and names any other text in its error.
A year, month or day out of range is Boost's calendar error.

Returns a struct with fields @qcode{"date"} (fields @qcode{"year"},
@qcode{"month"}, @qcode{"day"}) and @qcode{"time_of_day"} (a
time-duration struct: @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, @qcode{"total_seconds"}).
The record of a special point in time holds NaN (not-a-date-time), Inf or
-Inf in every field of its date and the special duration of the same kind
as its time of day, and reads back as that point.

@var{text} may be a cell array of texts: every field of @var{p} is then
an array of its size.  If an element fails, the call raises that
element's error with its index.
)--" R"--(
Based on @code{boost::posix_time::from_iso_string()}.

@example
@group
p = boost_ptime_from_iso_string ("20261213T101530.25")
@result{} p.date: year = 2026, month = 12, day = 13
   p.time_of_day: hours = 10, minutes = 15, seconds = 30, fractional_seconds = 250000
@end group
@end example
@seealso{boost_ptime_to_simple_string, boost_ptime_to_iso_string, boost_ptime_to_iso_extended_string, boost_ptime_from_string, boost_ptime_from_iso_string, boost_ptime_from_iso_extended_string}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 1);
  const dates::one_text<boost::posix_time::ptime> a
    (who, args, dates::text_format::iso, dates::parse_ptime);
  return dates::each_ptime (who, a, [] (const boost::posix_time::ptime& p)
  {
    return p;
  });
}

/*
%!test
%! q = boost_ptime_from_iso_string ({"20261213T101530.25", "20261213T1015", "20261213", "14000101T000000", "99991231T235959.999999"});
%! assert ([q.date.year; q.date.month; q.date.day], [2026, 2026, 2026, 1400, 9999; 12, 12, 12, 1, 12; 13, 13, 13, 1, 31]);
%! assert (boost_time_duration_total_microseconds (q.time_of_day), [36930250000, 36900e6, 0, 0, 86399999999]);
%!error <'2026-12-13T10:15:30' is not a point in time such as 20261213T101530.25> boost_ptime_from_iso_string ("2026-12-13T10:15:30")
%!error <'20261213T10:15:30' is not a point in time> boost_ptime_from_iso_string ("20261213T10:15:30")
%!error <'20261213T101' is not a point in time> boost_ptime_from_iso_string ("20261213T101")
*/
