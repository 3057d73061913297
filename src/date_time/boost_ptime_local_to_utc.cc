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

BOCT_DEFUN (boost_ptime_local_to_utc, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{q} =} boost_ptime_local_to_utc (@var{p}, @var{tz})
Return the UTC point in time of the local time @var{p} in the time zone
@var{tz}.  A local time that does not exist (the hour a change to
daylight-saving time skips) or that exists twice (the hour a change back
repeats) is an error naming the element, never a guess.  A special point
stays itself.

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
Based on @code{boost::local_time::local_date_time}.

@example
@group
q = boost_ptime_local_to_utc ("2026-07-01 14:00:00", "CET-1CEST,M3.5.0,M10.5.0/3");
boost_ptime_to_simple_string (q)
@result{} 2026-Jul-01 12:00:00
@end group
@end example
@seealso{boost_ptime_utc_to_local, boost_ptime_to_simple_string}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const dates::ptime_and_zone a (who, args);
  return dates::each_ptime (who, a, [] (const boost::posix_time::ptime& p,
                                        const dates::time_zone& tz)
  {
    return tz.utc_of (p);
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

## Back from local time, across both changes, except the repeated hour
%!test
%! local = boost_ptime_utc_to_local (boost_ptime_from_datenum (utc), tz);
%! x = boost_ptime_to_datenum (local);
%! repeated = x >= datenum (2026, 10, 25, 2, 0, 0) & x < datenum (2026, 10, 25, 3, 0, 0);
%! k = find (! repeated);
%! q = boost_ptime_local_to_utc (boost_ptime_from_datenum (x(k)), tz);
%! assert (boost_ptime_to_datenum (q), utc(k), 1e-9);
%! assert (boost_ptime_to_simple_string (boost_ptime_local_to_utc ({"2026-03-29 01:59:59", "2026-03-29 03:00:00", ...
%!         "2026-10-25 01:59:59", "2026-10-25 03:00:00"}, tz)), ...
%!         {"2026-Mar-29 00:59:59", "2026-Mar-29 01:00:00", "2026-Oct-24 23:59:59", "2026-Oct-25 02:00:00"});
%!assert (boost_ptime_to_simple_string (boost_ptime_local_to_utc ("2026-01-15 11:00", "AEST-10AEDT,M10.1.0,M4.1.0/3")), "2026-Jan-15 00:00:00")
%!assert (boost_ptime_to_simple_string (boost_ptime_local_to_utc ("neg_infin", tz)), "-infinity")
%!error <^boost_ptime_local_to_utc: local time does not exist: a daylight-saving change skips it$> boost_ptime_local_to_utc ("2026-03-29 02:30:00", tz)
%!error <^boost_ptime_local_to_utc: local time is ambiguous: a daylight-saving change repeats it$> boost_ptime_local_to_utc ("2026-10-25 02:30:00", tz)
%!error <^boost_ptime_local_to_utc: local time does not exist: a daylight-saving change skips it \(element 3\)$> boost_ptime_local_to_utc ({"2026-03-29 01:59:59", "2026-03-29 03:00:00", "2026-03-29 02:00:00"}, tz)
%!error <^boost_ptime_local_to_utc: local time is ambiguous: a daylight-saving change repeats it \(element 2\)$> boost_ptime_local_to_utc ("2026-10-25 02:00:00", {"UTC0", tz})
*/
