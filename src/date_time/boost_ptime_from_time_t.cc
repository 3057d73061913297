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

BOCT_DEFUN (boost_ptime_from_time_t, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{ptime} =} boost_ptime_from_time_t (@var{time_t_value})
Create a ptime from a @code{time_t} value (seconds since 1970-01-01
00:00:00 UTC).

The input @var{time_t_value} is a numeric scalar representing the number
of seconds since the Unix epoch (1970-Jan-01); a fraction is truncated
toward zero.  The point in time must fall in the years 1400 to 9999.

Returns a struct with fields @qcode{"date"} and @qcode{"time_of_day"}.
@qcode{"date"} has the fields @qcode{"year"}, @qcode{"month"} and
@qcode{"day"}; @qcode{"time_of_day"} has the fields @qcode{"hours"},
@qcode{"minutes"}, @qcode{"seconds"}, @qcode{"fractional_seconds"} and
@qcode{"total_seconds"}.

@var{time_t_value} may be an array: every field of @var{ptime}.date and
@var{ptime}.time_of_day is then an array of its size
(@code{@var{ptime}.date.year} holds the year of every element).  If an
element fails, the call raises that element's error with its index.  A
point that would be special or outside the years 1400 to 9999 is an
error.  The record reads back in every function that takes a point in
time (@code{boost_ptime_to_simple_string}, ...).

Based on @code{boost::posix_time::from_time_t()}.

@example
@group
pt = boost_ptime_from_time_t (1118158776);
@result{} pt.date: year = 2005, month = 6, day = 7
   pt.time_of_day: hours = 15, minutes = 39, seconds = 36
@end group
@end example
@seealso{boost_ptime_from_tm}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_number<&boost_oct::numbers::finite> a
    (who, args, "time_t value");
  return dates::each_ptime (who, a, [&] (double seconds)
  {
    return dates::ptime_of_time_t (who, seconds);
  });
}

/*
%!test
%! pt = boost_ptime_from_time_t (1118158776);
%! assert (fieldnames (pt), {"date"; "time_of_day"});
%! assert (pt.date, struct ("year", 2005, "month", 6, "day", 7));
%! assert (pt.time_of_day, struct ("hours", 15, "minutes", 39, "seconds", 36, ...
%!                                 "fractional_seconds", 0, "total_seconds", 56376));

## [year month day hours minutes seconds] of the point
%!function r = pt (t)
%!  p = boost_ptime_from_time_t (t);
%!  r = [p.date.year, p.date.month, p.date.day, p.time_of_day.hours, ...
%!       p.time_of_day.minutes, p.time_of_day.seconds];
%!endfunction
%!assert (pt (0), [1970, 1, 1, 0, 0, 0])
%!assert (pt (-1), [1969, 12, 31, 23, 59, 59])
%!assert (pt (1.9), [1970, 1, 1, 0, 0, 1])
%!assert (pt (-1.9), [1969, 12, 31, 23, 59, 59])
%!assert (pt (int64 (2^31)), [2038, 1, 19, 3, 14, 8])
%!assert (pt (-17987443200), [1400, 1, 1, 0, 0, 0])
%!assert (pt (253402300799), [9999, 12, 31, 23, 59, 59])

## Against Octave's datevec: before 1970, around it and far ahead
%!test
%! t = [-17987443200, -1e10, -86401, -3600, -1, 0, 1, 59, 86399, 86400, ...
%!      951782400, 1118158776, 4102444800, 1e11, 253402300799, ...
%!      round(linspace(-17987443200, 253402300799, 300))];
%! v = zeros (numel (t), 6);
%! for i = 1:numel (t)
%!   v(i,:) = pt (t(i));
%! endfor
%! assert (v, datevec (t(:) / 86400 + datenum (1970, 1, 1)), 1e-4);

## Beyond the calendar: an out-of-range year, never wrapped into a valid one
%!error <^Year is out of valid range: 1400..9999$> pt (-17987443201)
%!error <^Year is out of valid range: 1400..9999$> pt (253402300800)
%!error <^Year is out of valid range: 1400..9999$> pt (1e12)
%!error <^Year is out of valid range: 1400..9999$> pt (2.07e12)
%!error <^Year is out of valid range: 1400..9999$> pt (-1e12)
## Beyond the 64-bit tick count
%!error <boost_ptime_from_time_t: time_t value 9.22337e\+12 is out of range for a point in time> pt (9223372036854)
%!error <boost_ptime_from_time_t: time_t value 1e\+13 is out of range for a point in time> pt (1e13)
%!error <boost_ptime_from_time_t: time_t value -1e\+13 is out of range for a point in time> pt (-1e13)
%!error <boost_ptime_from_time_t: time_t value 1.79769e\+308 is out of range for a point in time> pt (realmax)
%!error <boost_ptime_from_time_t: time_t value must be a finite value, got nan> pt (NaN)
%!error <boost_ptime_from_time_t: time_t value must be a finite value, got -inf> pt (-Inf)
%!error <Invalid call to boost_ptime_from_time_t> boost_ptime_from_time_t ()
%!error boost_ptime_from_time_t ("0")
%!error boost_ptime_from_time_t ({0})
## A column of time_t values: one record whose fields are columns, nested
%!test
%! p = boost_ptime_from_time_t ([0; 86399; 1118158776]);
%! assert (p.date, struct ("year", [1970; 1970; 2005], "month", [1; 1; 6], "day", [1; 1; 7]));
%! assert (p.time_of_day.hours, [0; 23; 15]);
%! assert (p.time_of_day.total_seconds, [0; 86399; 56376]);
%! ## the time of day is a time-duration record and reads back as one
%! assert (boost_time_duration_total_seconds (p.time_of_day), [0; 86399; 56376]);
%! v = datevec ([0; 86399; 1118158776] / 86400 + datenum (1970, 1, 1));
%! assert ([p.date.year, p.date.month, p.date.day, p.time_of_day.hours, ...
%!          p.time_of_day.minutes, p.time_of_day.seconds], v, 1e-4);
%!test
%! p = boost_ptime_from_time_t (zeros (2, 0));
%! assert (size (p.date.month), [2, 0]);
%! assert (size (p.time_of_day.seconds), [2, 0]);
%!error <^Year is out of valid range: 1400..9999 \(element 2\)$> boost_ptime_from_time_t ([0, 1e12, NaN])
%!error <^boost_ptime_from_time_t: time_t value 1e\+13 is out of range for a point in time \(element 3\)$> boost_ptime_from_time_t ([0, 1, 1e13])
%!error <^boost_ptime_from_time_t: time_t value must be a real numeric scalar or array$> boost_ptime_from_time_t (1 + 1e9i)
%!assert (boost_ptime_from_time_t (int64 (1118158776)).time_of_day.hours, 15)
*/
