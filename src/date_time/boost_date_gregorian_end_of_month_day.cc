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

BOCT_DEFUN (boost_date_gregorian_end_of_month_day, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{day} =} boost_date_gregorian_end_of_month_day (@var{year}, @var{month})
Return the last day of the month for a given year and month.

This is a calendar-level function that does not require creating a date
object.  @var{year} must lie between 1400 and 9999 and @var{month} between
1 and 12; fractions are truncated toward zero.  The month is checked
before the year.  @var{year} and @var{month} may be arrays of one size,
or one of them an array and the other a scalar that applies to every
element: @var{day} is then an array of that size.  If an element fails,
the call raises that element's error with its index.

Based on @code{boost::gregorian::gregorian_calendar::end_of_month_day()}.

@example
@group
boost_date_gregorian_end_of_month_day (2000, 2)
@result{} 29
boost_date_gregorian_end_of_month_day (2001, 2)
@result{} 28
boost_date_gregorian_end_of_month_day (2002, 1)
@result{} 31
@end group
@end example
@seealso{boost_date_gregorian_is_leap_year}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 2);
  const dates::two_numbers a (who, args, "year", "month");
  return boost_oct::each_real (who, a, dates::end_of_month_day);
}

/*
%!assert (boost_date_gregorian_end_of_month_day (2000, 2), 29)
%!assert (boost_date_gregorian_end_of_month_day (1900, 2), 28)
%!assert (boost_date_gregorian_end_of_month_day (2024, 4), 30)
%!assert (boost_date_gregorian_end_of_month_day (2002, 1), 31)
%!assert (boost_date_gregorian_end_of_month_day (2000.7, 2.9), 29)
%!assert (class (boost_date_gregorian_end_of_month_day (2000, 2)), "double")

## Against Octave's own calendar, every month of every year Boost knows
%!test
%! [m, y] = ndgrid (1:12, 1400:9999);
%! assert (boost_date_gregorian_end_of_month_day (y, m), eomday (y, m));
%! assert (boost_date_gregorian_end_of_month_day (2000, (1:12)'), eomday (2000, (1:12)'));
%! assert (boost_date_gregorian_end_of_month_day ([1900, 2000, 2024], 2), [28, 29, 29]);

## Each number is taken as it is: 65538 is no February
%!error <^Month number is out of range 1..12$> boost_date_gregorian_end_of_month_day (2000, 65538)
%!error <^Month number is out of range 1..12$> boost_date_gregorian_end_of_month_day (2000, 0)
%!error <^Month number is out of range 1..12$> boost_date_gregorian_end_of_month_day (2000, 0.5)
%!error <^Month number is out of range 1..12$> boost_date_gregorian_end_of_month_day (2000, -65534)
%!error <^Month number is out of range 1..12$> boost_date_gregorian_end_of_month_day (2000, 2^32 + 2)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_end_of_month_day (67536, 2)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_end_of_month_day (1399, 12)
## The month is checked first
%!error <^Month number is out of range 1..12$> boost_date_gregorian_end_of_month_day (1000, 13)
%!error <boost_date_gregorian_end_of_month_day: month must be a finite value, got nan> boost_date_gregorian_end_of_month_day (2000, NaN)
%!error <boost_date_gregorian_end_of_month_day: year must be a finite value, got inf> boost_date_gregorian_end_of_month_day (Inf, 2)
%!error <Invalid call to boost_date_gregorian_end_of_month_day> boost_date_gregorian_end_of_month_day (2000)
%!error <Invalid call to boost_date_gregorian_end_of_month_day> boost_date_gregorian_end_of_month_day (2000, 1, 1)
%!error boost_date_gregorian_end_of_month_day (2000, struct ())
%!error <^Month number is out of range 1..12 \(element 2\)$> boost_date_gregorian_end_of_month_day ([2000, 1000, 1000], [1, 13, 2])
%!error <^Year is out of valid range: 1400..9999 \(element 3\)$> boost_date_gregorian_end_of_month_day ([2000, 2001, 1000], [1, 12, 2])
%!error <^boost_date_gregorian_end_of_month_day: arguments must be scalars or arrays of one common size \(1x2 and 2x1 given\)$> boost_date_gregorian_end_of_month_day ([2000, 2001], [1; 2])
%!assert (size (boost_date_gregorian_end_of_month_day (zeros (1, 0), 2)), [1, 0])
*/
