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

BOCT_DEFUN (boost_ptime_utc_to_local, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{q} =} boost_ptime_utc_to_local (@var{p}, @var{tz})
Return the local time, in the time zone @var{tz}, of the UTC point in
time @var{p}: @var{p} plus the zone's offset from UTC, and plus its
daylight-saving offset where daylight-saving time is in force at @var{p}.
A special point stays itself.

@var{tz} is a POSIX time-zone text, as the last line of a zone file of
the system's time-zone database gives it, read without a database: the
standard time's name and offset, then the daylight-saving time's name,
its offset (one hour ahead where it is left out) and its rules, for
instance @qcode{"CET-1CEST,M3.5.0,M10.5.0/3"} (Central Europe),
@qcode{"EST5EDT,M3.2.0,M11.1.0"} (US Eastern) or @qcode{"UTC0"}.  As in
POSIX, offsets count hours west of UTC: @qcode{"CET-1"} is one hour ahead
of UTC.  (Boost's @code{posix_time_zone} counts them east and takes the
second offset as the change from standard time; the text is turned into
its convention before Boost reads it.)  @var{tz} may be a cell array of
such texts, one per element.  A text Boost cannot read is Boost's
error.

Returns a struct with fields @qcode{"date"} (fields @qcode{"year"},
@qcode{"month"}, @qcode{"day"}) and @qcode{"time_of_day"} (a
time-duration struct: @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, @qcode{"total_seconds"}).
The record of a special point in time holds NaN (not-a-date-time), Inf or
-Inf in every field of its date and the special duration of the same kind
as its time of day, and reads back as that point.
)--" R"--(
Based on @code{boost::local_time::local_date_time::local_time()}.

@example
@group
q = boost_ptime_utc_to_local ("2026-07-01 12:00:00", "CET-1CEST,M3.5.0,M10.5.0/3");
boost_ptime_to_simple_string (q)
@result{} 2026-Jul-01 14:00:00
@end group
@end example
@seealso{boost_ptime_local_to_utc, boost_ptime_to_simple_string}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const dates::ptime_and_zone a (who, args);
  return dates::each_ptime (who, a, [] (const boost::posix_time::ptime& p,
                                        const dates::time_zone& tz)
  {
    return tz.local_of (p);
  });
}

/*
## Central Europe in 2026: summer time from 29 March 01:00 UTC (02:00
## local becomes 03:00) to 25 October 01:00 UTC (03:00 local becomes
## 02:00)
%!shared tz, utc, off
%! tz = "CET-1CEST,M3.5.0,M10.5.0/3";
%! rand ("seed", 29);
%! start = datenum (2026, 3, 29, 1, 0, 0);  stop = datenum (2026, 10, 25, 1, 0, 0);
%! utc = [start + [-1, 1] / 86400, stop + [-1, 1] / 86400, ...
%!        datenum(2026, 1, 1) + round(rand(1, 2000) * 365 * 86400) / 86400];
%! off = 1 + (utc >= start & utc < stop);

## Across both changes of the year and at random times
%!test
%! q = boost_ptime_utc_to_local (boost_ptime_from_datenum (utc), tz);
%! assert (boost_ptime_to_datenum (q), utc + off / 24, 1e-9);
%! assert (boost_ptime_to_simple_string (boost_ptime_utc_to_local ({"2026-03-29 00:59:59", "2026-03-29 01:00:00", ...
%!         "2026-10-25 00:59:59", "2026-10-25 01:00:00"}, tz)), ...
%!         {"2026-Mar-29 01:59:59", "2026-Mar-29 03:00:00", "2026-Oct-25 02:59:59", "2026-Oct-25 02:00:00"});
## The southern hemisphere, summer time across the new year; the US
%!test
%! q = boost_ptime_utc_to_local ({"2026-01-15 00:00", "2026-07-15 00:00"}, "AEST-10AEDT,M10.1.0,M4.1.0/3");
%! assert (boost_ptime_to_simple_string (q), {"2026-Jan-15 11:00:00", "2026-Jul-15 10:00:00"});
%! q = boost_ptime_utc_to_local ("2026-07-15 12:00", {"EST5EDT,M3.2.0,M11.1.0", "UTC0", "IST-5:30", "NZST-12NZDT-13,M9.5.0,M4.1.0/3", "XST+3:30XDT+1:30,M3.2.0,M11.1.0"});
%! assert (boost_ptime_to_simple_string (q), {"2026-Jul-15 08:00:00", "2026-Jul-15 12:00:00", "2026-Jul-15 17:30:00", "2026-Jul-16 00:00:00", "2026-Jul-15 10:30:00"});
## Both changes of a southern year, and the new year in summer time
%!assert (boost_ptime_to_simple_string (boost_ptime_utc_to_local ({"2026-04-04 15:59:59", "2026-04-04 16:00:00", ...
%!        "2026-10-03 15:59:59", "2026-10-03 16:00:00", "2026-12-31 12:59:59", "2026-12-31 13:00:00", "2027-06-30 14:00"}, ...
%!        "AEST-10AEDT,M10.1.0,M4.1.0/3")), {"2026-Apr-05 02:59:59", "2026-Apr-05 02:00:00", "2026-Oct-04 01:59:59", ...
%!        "2026-Oct-04 03:00:00", "2026-Dec-31 23:59:59", "2027-Jan-01 00:00:00", "2027-Jul-01 00:00:00"})
## US Eastern over two centuries, against the rule worked out here:
## summer time from the second Sunday of March, 07:00 UTC, to the first
## Sunday of November, 06:00 UTC
%!test
%! rand ("seed", 30);
%! utc = sort (datenum (1900, 1, 1) + round (rand (3000, 1) * 73000 * 86400) / 86400);
%! y = datevec (utc)(:, 1);
%! sunday = @(y, m, n) datenum (y, m, 1) + mod (1 - weekday (datenum (y, m, 1)), 7) + 7 * (n - 1);
%! on = utc >= sunday (y, 3, 2) + 7 / 24 & utc < sunday (y, 11, 1) + 6 / 24;
%! q = boost_ptime_utc_to_local (boost_ptime_from_datenum (utc), "EST5EDT,M3.2.0,M11.1.0");
%! assert (boost_ptime_to_datenum (q), utc - (5 - on) / 24, 1e-9);
%!assert (boost_ptime_to_simple_string (boost_ptime_utc_to_local ({"pos_infin", "not_a_date_time"}, tz)), {"+infinity", "not-a-date-time"})
%!error <Year is out of valid range: 1400..9999> boost_ptime_utc_to_local ("max_date_time", tz)
%!error <TZ must be a text or a cell array of texts> boost_ptime_utc_to_local ("2026-01-01", 1)
%!error boost_ptime_utc_to_local ("2026-01-01", "CET-1CEST,M3.5.0")
## New Zealand's summer, whose second offset POSIX gives from UTC
%!assert (boost_ptime_to_simple_string (boost_ptime_utc_to_local ("2026-01-15 00:00", "NZST-12NZDT-13,M9.5.0,M4.1.0/3")), "2026-Jan-15 13:00:00")
%!error <Invalid call to boost_ptime_utc_to_local> boost_ptime_utc_to_local ("2026-01-01")
*/
