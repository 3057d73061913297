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

BOCT_DEFUN (boost_ptime_from_tm, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{ptime} =} boost_ptime_from_tm (@var{tm_struct})
Convert a @code{tm} struct back to a ptime.

The input @var{tm_struct} must be a struct with at least these fields:
@itemize @bullet
@item @qcode{"tm_year"} - years since 1900
@item @qcode{"tm_mon"} - month (0-11, 0=January)
@item @qcode{"tm_mday"} - day of month (1-31)
@item @qcode{"tm_hour"} - hours (0-23) (optional, default 0)
@item @qcode{"tm_min"} - minutes (0-59) (optional, default 0)
@item @qcode{"tm_sec"} - seconds (0-59) (optional, default 0)
@end itemize
Other fields are ignored; fractions are truncated toward zero.  The time
of day is not limited to one day: 25 hours is 1:00 of the next day, and a
negative hour, minute or second makes the whole time of day negative.

The fields may be arrays (those that are not scalars of one size, a
scalar applying to every element), or @var{tm_struct} may be a struct
array holding one number in each field of each element: the fields of
the result are then arrays of that size.  If an element fails, the call
raises that element's error with its index.

Returns a struct with fields @qcode{"date"} and @qcode{"time_of_day"}.
@qcode{"date"} has the fields @qcode{"year"}, @qcode{"month"} and
@qcode{"day"}; @qcode{"time_of_day"} has the fields @qcode{"hours"},
@qcode{"minutes"}, @qcode{"seconds"}, @qcode{"fractional_seconds"} and
@qcode{"total_seconds"}.  A point that would be special or outside the
years 1400 to 9999 is an error.  The record reads back in every function
that takes a point in time (@code{boost_ptime_to_simple_string}, ...).

Based on @code{boost::posix_time::ptime_from_tm()}.

@example
@group
tm.tm_year = 105;  tm.tm_mon = 0;  tm.tm_mday = 1;
tm.tm_hour = 1;  tm.tm_min = 2;  tm.tm_sec = 3;
pt = boost_ptime_from_tm (tm);
@result{} pt.date: year = 2005, month = 1, day = 1
   pt.time_of_day: hours = 1, minutes = 2, seconds = 3
@end group
@end example
@seealso{boost_date_from_tm, boost_ptime_from_time_t}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_tm a (who, args, true);
  return dates::each_ptime (who, a, [&] (const dates::broken_down_time& tm)
  {
    return dates::ptime_of_tm (who, tm);
  });
}

/*
%!test
%! pt = boost_ptime_from_tm (struct ("tm_year", 105, "tm_mon", 0, "tm_mday", 1, ...
%!                                   "tm_hour", 1, "tm_min", 2, "tm_sec", 3));
%! assert (fieldnames (pt), {"date"; "time_of_day"});
%! assert (pt.date, struct ("year", 2005, "month", 1, "day", 1));
%! assert (fieldnames (pt.time_of_day), ...
%!         {"hours"; "minutes"; "seconds"; "fractional_seconds"; "total_seconds"});
%! assert (struct2cell (pt.time_of_day)', {1, 2, 3, 0, 3723});

## [year month day hours minutes seconds total_seconds] of the point
%!function r = pt (varargin)
%!  p = boost_ptime_from_tm (struct (varargin{:}));
%!  r = [p.date.year, p.date.month, p.date.day, p.time_of_day.hours, ...
%!       p.time_of_day.minutes, p.time_of_day.seconds, p.time_of_day.total_seconds];
%!endfunction
%!shared d
%! d = {"tm_year", 105, "tm_mon", 0, "tm_mday", 1};
%!assert (pt (d{:}), [2005, 1, 1, 0, 0, 0, 0])
%!assert (pt (d{:}, "tm_hour", 25), [2005, 1, 2, 1, 0, 0, 3600])
%!assert (pt (d{:}, "tm_sec", -1), [2004, 12, 31, 23, 59, 59, 86399])
%!assert (pt (d{:}, "tm_hour", 1, "tm_min", -30), [2004, 12, 31, 22, 30, 0, 81000])
%!assert (pt (d{:}, "tm_min", 90, "tm_sec", 3600), [2005, 1, 1, 2, 30, 0, 9000])
%!assert (pt (d{:}, "tm_hour", 1.9, "tm_sec", -0.5), [2005, 1, 1, 1, 0, 0, 3600])
%!assert (pt ("tm_year", 105.9, "tm_mon", 0, "tm_mday", 1), [2005, 1, 1, 0, 0, 0, 0])
%!assert (pt (d{:}, "tm_hour", 24 * 365), [2006, 1, 1, 0, 0, 0, 0])
%!assert (pt ("tm_year", -500, "tm_mon", 0, "tm_mday", 1), [1400, 1, 1, 0, 0, 0, 0])

## A time of day that leaves the calendar, or the tick range, is an error
%!error <^Year is out of valid range: 1400..9999$> pt ("tm_year", 8099, "tm_mon", 11, "tm_mday", 31, "tm_hour", 24)
%!error <^Year is out of valid range: 1400..9999$> pt ("tm_year", -500, "tm_mon", 0, "tm_mday", 1, "tm_sec", -1)
## 65536 years ahead is beyond 9999, not wrapped back to 2005 in 16 bits
%!error <^Year is out of valid range: 1400..9999$> pt (d{:}, "tm_hour", 24 * 23936532)
%!error <^Year is out of valid range: 1400..9999$> pt (d{:}, "tm_hour", 2^31)
%!error <^Year is out of valid range: 1400..9999$> pt (d{:}, "tm_hour", -2^31)
%!error <boost_ptime_from_tm: tm_hour, tm_min and tm_sec put the point in time out of range> pt (d{:}, "tm_hour", 2562047788)
%!error <boost_ptime_from_tm: tm_hour, tm_min and tm_sec put the point in time out of range> pt (d{:}, "tm_sec", 2^63)
%!error <boost_ptime_from_tm: tm_hour, tm_min and tm_sec put the point in time out of range> pt (d{:}, "tm_min", -realmax)

## The date as in boost_date_from_tm
%!error <^Month number is out of range 1..12$> pt ("tm_year", 105, "tm_mon", 12, "tm_mday", 1)
%!error <^Year is out of valid range: 1400..9999$> pt ("tm_year", -501, "tm_mon", 0, "tm_mday", 1)
%!error <^Day of month is not valid for year$> pt ("tm_year", 105, "tm_mon", 1, "tm_mday", 30)
%!error <^Year is out of valid range: 1400..9999$> pt ("tm_year", 2^32 + 105, "tm_mon", 0, "tm_mday", 1)
%!error <boost_ptime_from_tm: field 'tm_hour' must be a finite value, got nan> pt (d{:}, "tm_hour", NaN)
%!error <boost_ptime_from_tm: field 'tm_sec' must be a finite value, got inf> pt (d{:}, "tm_sec", Inf)
%!error <boost_ptime_from_tm: field 'tm_year' must be a finite value, got nan> pt ("tm_year", NaN, "tm_mon", 0, "tm_mday", 1)
%!error <boost_ptime_from_tm: argument must be a struct with fields 'tm_year', 'tm_mon', 'tm_mday'> boost_ptime_from_tm ("2005-01-01")
%!error <boost_ptime_from_tm: struct must have fields 'tm_year', 'tm_mon', 'tm_mday'> boost_ptime_from_tm (struct ("tm_mon", 0, "tm_mday", 1))
%!error <Invalid call to boost_ptime_from_tm> boost_ptime_from_tm ()
## Arrays: fields of one size or scalars, or a struct array; nested records
## of arrays
%!test
%! p = boost_ptime_from_tm (struct ("tm_year", 105, "tm_mon", 0, "tm_mday", [1; 2], "tm_hour", [1; 25]));
%! assert (p.date.day, [1; 3]);
%! assert (p.time_of_day.hours, [1; 1]);
%! q = boost_ptime_from_tm (struct ("tm_year", {105, 106}, "tm_mon", 0, "tm_mday", 1, "tm_sec", {0, -1}));
%! assert (q.date, struct ("year", [2005, 2005], "month", [1, 12], "day", [1, 31]));
%! assert (q.time_of_day.total_seconds, [0, 86399]);
%!error <^boost_ptime_from_tm: tm_hour, tm_min and tm_sec put the point in time out of range \(element 2\)$> boost_ptime_from_tm (struct ("tm_year", 105, "tm_mon", 0, "tm_mday", 1, "tm_hour", [0, 2562047788]))
%!error <^boost_ptime_from_tm: arguments must be scalars or arrays of one common size \(1x2 and 2x1 given\)$> boost_ptime_from_tm (struct ("tm_year", 105, "tm_mon", 0, "tm_mday", [1, 2], "tm_hour", [1; 25]))
%!error <^boost_ptime_from_tm: field 'tm_hour' must be a finite value, got nan \(element 2\)$> boost_ptime_from_tm (struct ("tm_year", 105, "tm_mon", 0, "tm_mday", 1, "tm_hour", [0, NaN]))
*/
