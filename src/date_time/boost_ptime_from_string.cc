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

BOCT_DEFUN (boost_ptime_from_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{p} =} boost_ptime_from_string (@var{text})
Read a point in time from a text such as @qcode{"2026-12-13 10:15:30.25"}: a date as
@code{boost_date_from_string} reads it (@qcode{"2026-Dec-13"} as Boost
writes it, @qcode{"2026/12/13"}, ...), a blank and the time of day
@qcode{"H:MM:SS.ffffff"}.  The seconds and their fraction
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
Based on @code{boost::posix_time::time_from_string()}.

@example
@group
p = boost_ptime_from_string ("2026-12-13 10:15:30.25")
@result{} p.date: year = 2026, month = 12, day = 13
   p.time_of_day: hours = 10, minutes = 15, seconds = 30, fractional_seconds = 250000
@end group
@end example
@seealso{boost_ptime_to_simple_string, boost_ptime_to_iso_string, boost_ptime_to_iso_extended_string, boost_ptime_from_string, boost_ptime_from_iso_string, boost_ptime_from_iso_extended_string}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 1);
  const dates::one_text<boost::posix_time::ptime> a
    (who, args, dates::text_format::simple, dates::parse_ptime);
  return dates::each_ptime (who, a, [] (const boost::posix_time::ptime& p)
  {
    return p;
  });
}

/*
%!shared p, dn, us, v
%! rand ("seed", 27);
%! n = 3000;
%! dn = [datenum(1400, 1, 1); datenum(9999, 12, 31); datenum(2000, 2, 29); datenum(2024, 12, 31); ...
%!       floor(datenum(1400, 1, 1) + rand(n, 1) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! us = [0; 86399999999; 43200000000; 1; floor(rand(n, 1) * 86400e6)];
%! us(5:7:end) = round (us(5:7:end) / 1e6) * 1e6;
%! v = datevec (dn);
%! p = struct ("date", struct ("year", v(:,1), "month", v(:,2), "day", v(:,3)), ...
%!             "time_of_day", struct ("hours", floor (us / 3600e6), ...
%!                                    "minutes", floor (mod (us, 3600e6) / 60e6), ...
%!                                    "seconds", floor (mod (us, 60e6) / 1e6), ...
%!                                    "fractional_seconds", mod (us, 1e6)));
## The same point: date and time of day field by field
%!function same_point (q, p)
%!  assert (q.date, p.date);
%!  for f = {"hours", "minutes", "seconds", "fractional_seconds"}
%!    assert (q.time_of_day.(f{1}), p.time_of_day.(f{1}));
%!  endfor
%!endfunction
%!test
%! q = boost_ptime_from_string ("2026-12-13 10:15:30.25");
%! assert (fieldnames (q), {"date"; "time_of_day"});
%! assert (q.date, struct ("year", 2026, "month", 12, "day", 13));
%! assert (q.time_of_day, struct ("hours", 10, "minutes", 15, "seconds", 30, ...
%!                                "fractional_seconds", 250000, "total_seconds", 36930));
## The forms it reads, as [date, ticks of the day]
%!function r = pt (t)
%!  q = boost_ptime_from_string (t);
%!  r = [q.date.year(:), q.date.month(:), q.date.day(:), ...
%!       boost_time_duration_total_microseconds(q.time_of_day)(:)];
%!endfunction
%!test
%! t = {"2026-12-13 10:15:30.25", "2026-Dec-13 10:15:30.250000", "2026/12/13 10:15:30,25", ...
%!      "2026-12-13 10:15", "2026-12-13", "2026-12-13 0:00:00", "2026-12-13 23:59:59.9999999", ...
%!      "2026-12-13 00:00:00.000001", "min_date_time", "max_date_time"};
%! assert (pt (t), [2026, 12, 13, 36930250000; 2026, 12, 13, 36930250000; 2026, 12, 13, 36930250000; ...
%!                  2026, 12, 13, 36900e6; 2026, 12, 13, 0; 2026, 12, 13, 0; 2026, 12, 13, 86399999999; ...
%!                  2026, 12, 13, 1; 1400, 1, 1, 0; 9999, 12, 31, 86399999999]);
## Write -> read, every writer, on random points across the calendar
%!test
%! same_point (boost_ptime_from_string (boost_ptime_to_simple_string (p)), p);
%! same_point (boost_ptime_from_iso_string (boost_ptime_to_iso_string (p)), p);
%! same_point (boost_ptime_from_iso_extended_string (boost_ptime_to_iso_extended_string (p)), p);
## Special values: records that read back, through every writer and reader
%!test
%! s = {"not_a_date_time", "pos_infin", "neg_infin", "not-a-date-time", "+infinity", "-infinity"};
%! q = boost_ptime_from_string (s);
%! assert (q.date.year, [NaN, Inf, -Inf, NaN, Inf, -Inf]);
%! assert (boost_time_duration_is_pos_infinity (q.time_of_day), [false, true, false, false, true, false]);
%! assert (boost_ptime_to_simple_string (q), repmat ({"not-a-date-time", "+infinity", "-infinity"}, 1, 2));
%! assert (boost_ptime_from_iso_string (boost_ptime_to_iso_string (q)), q);
%! assert (boost_ptime_from_string (boost_ptime_to_simple_string (q)), q);
%! assert (boost_ptime_from_string ("pos_infin"), struct ("date", struct ("year", Inf, "month", Inf, "day", Inf), ...
%!                                                 "time_of_day", boost_time_duration_plus_time_duration ("pos_infin", 0, 0, 0)));
%!error <'2026-12-13 25:00:00' is not a point in time such as 2026-12-13 10:15:30.25> boost_ptime_from_string ("2026-12-13 25:00:00")
%!error <'2026-12-13 10:60:00' is not a point in time> boost_ptime_from_string ("2026-12-13 10:60:00")
%!error <'2026-12-13 10:00:60' is not a point in time> boost_ptime_from_string ("2026-12-13 10:00:60")
%!error <'2026-12-13 -01:00:00' is not a point in time> boost_ptime_from_string ("2026-12-13 -01:00:00")
%!error <'2026-12-13 10' is not a point in time> boost_ptime_from_string ("2026-12-13 10")
%!error <'2026-12-13 10:00:00.' is not a point in time> boost_ptime_from_string ("2026-12-13 10:00:00.")
%!error <'2026-12-13 10:00:00 ' is not a point in time> boost_ptime_from_string ("2026-12-13 10:00:00 ")
%!error <'2026-12-13T10:00:00' is not a point in time> boost_ptime_from_string ("2026-12-13T10:00:00")
%!error <Day of month is not valid for year \(element 2\)> boost_ptime_from_string ({"2026-12-13", "2026-02-30 10:00"})
%!error <TEXT must be a text or a cell array of texts> boost_ptime_from_string (5)
%!error <Invalid call to boost_ptime_from_string> boost_ptime_from_string ()
*/
