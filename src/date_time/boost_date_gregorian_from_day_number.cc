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

BOCT_DEFUN (boost_date_gregorian_from_day_number, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{date} =} boost_date_gregorian_from_day_number (@var{day_number})
Convert a serial day number back into a date struct.

The day number is the Julian day number Boost counts dates by
(2000-01-01 is 2451545); a fractional day number is truncated toward
zero.  Returns a struct with fields @qcode{"year"}, @qcode{"month"} and
@qcode{"day"}.  @var{day_number} may be an array: the fields of
@var{date} are then arrays of its size.  If an element fails, the call
raises that element's error with its index.

Based on the @code{boost::gregorian::date} constructor from a day number.

A day number outside the representable date range (years 1400-9999,
day numbers 2232400 to 5373484) raises an error instead of a segfault or
abort.

@example
@group
d = boost_date_gregorian_from_day_number (2452285);
@result{} d.year = 2002, d.month = 1, d.day = 10
@end group
@end example
@seealso{boost_date_from_tm}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 1);
  const dates::one_number<&boost_oct::numbers::finite> a
    (who, args, "day number");
  return dates::each_date (who, a, [&] (double n)
  {
    return dates::date_of_day_number (who, n);
  });
}

/*
%!test
%! d = boost_date_gregorian_from_day_number (2451545);
%! assert (fieldnames (d), {"year"; "month"; "day"});
%! assert (struct2cell (d)', {2000, 1, 1});

%!function r = ymd (n)
%!  d = boost_date_gregorian_from_day_number (n);
%!  r = [d.year, d.month, d.day];
%!endfunction
%!assert (ymd (2452285), [2002, 1, 10])
%!assert (ymd (2232400), [1400, 1, 1])
%!assert (ymd (5373484), [9999, 12, 31])
%!assert (ymd (2440588), [1970, 1, 1])
%!assert (ymd (2451545.7), [2000, 1, 1])
%!assert (ymd (int32 (2451545)), [2000, 1, 1])

## Against Octave's datevec across the whole range: day number is
## datenum + 1721059
%!test
%! n = [2232400:97:5373484, 5373484];
%! d = boost_date_gregorian_from_day_number (n');
%! e = datevec (n - 1721059);
%! assert ([d.year, d.month, d.day], e(:,1:3));

## Outside the calendar every number is an out-of-range year; none wraps
## into a valid date, a negative one included
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_from_day_number (2232399)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_from_day_number (5373485)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_from_day_number (-2)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_from_day_number (0)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_from_day_number (2^32 + 2451545)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_from_day_number (4294967295)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_from_day_number (-realmax)
%!error <boost_date_gregorian_from_day_number: day number 4.29497e\+09 produces an invalid date> boost_date_gregorian_from_day_number (4294967294)
%!error <boost_date_gregorian_from_day_number: day number 4.29497e\+09 produces an invalid date> boost_date_gregorian_from_day_number (4294967294.5)
%!error <boost_date_gregorian_from_day_number: day number must be a finite value, got inf> boost_date_gregorian_from_day_number (Inf)
%!error <boost_date_gregorian_from_day_number: day number must be a finite value, got nan> boost_date_gregorian_from_day_number (NaN)
%!error <Invalid call to boost_date_gregorian_from_day_number> boost_date_gregorian_from_day_number ()
%!error <Invalid call to boost_date_gregorian_from_day_number> boost_date_gregorian_from_day_number (1, 2)
%!error boost_date_gregorian_from_day_number ({1})
## Arrays: a date record of arrays; a failing element raises its error
%!assert (boost_date_gregorian_from_day_number ([2451545, 2440588]), struct ("year", [2000, 1970], "month", [1, 1], "day", [1, 1]))
%!error <^boost_date_gregorian_from_day_number: day number 4.29497e\+09 produces an invalid date \(element 2\)$> boost_date_gregorian_from_day_number ([2451545, 4294967294, 0])
%!error <^Year is out of valid range: 1400..9999 \(element 2\)$> boost_date_gregorian_from_day_number ([2451545; 0])
*/
