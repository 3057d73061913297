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

BOCT_DEFUN (boost_date_gregorian_is_leap_year, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{tf} =} boost_date_gregorian_is_leap_year (@var{year})
Return true if the specified year is a leap year in the Gregorian calendar.

@var{year} must lie between 1400 and 9999; a fractional year is truncated
toward zero.  @var{year} may be an array: @var{tf} is then a logical
array of its size.  If an element fails, the call raises that element's
error with its index.

Based on @code{boost::gregorian::gregorian_calendar::is_leap_year()}.

@example
@group
tf = boost_date_gregorian_is_leap_year (2000)
@result{} tf = 1 (true)
tf = boost_date_gregorian_is_leap_year (2001)
@result{} tf = 0 (false)
@end group
@end example
@seealso{boost_date_gregorian_end_of_month_day}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 1);
  const dates::one_number<&boost_oct::numbers::finite> a (who, args, "year");
  return boost_oct::each_logical (who, a, dates::is_leap_year);
}

/*
%!assert (boost_date_gregorian_is_leap_year (2000), true)
%!assert (boost_date_gregorian_is_leap_year (2001), false)
%!assert (boost_date_gregorian_is_leap_year (1900), false)
%!assert (boost_date_gregorian_is_leap_year (2024), true)
%!assert (boost_date_gregorian_is_leap_year (2000.9), true)
%!assert (boost_date_gregorian_is_leap_year (int16 (1600)), true)

## Against Octave's own calendar, every year Boost knows, in one array call
%!test
%! y = 1400:9999;
%! tf = boost_date_gregorian_is_leap_year (y);
%! assert (tf, is_leap_year (y));
%! assert (boost_date_gregorian_is_leap_year ((1900:2100)'), is_leap_year ((1900:2100)'));
%! assert (boost_date_gregorian_is_leap_year (int16 ([1600; 1700])), [true; false]);
%! assert (size (boost_date_gregorian_is_leap_year (zeros (0, 2))), [0, 2]);

## The year is taken as the number it is: 67536 is not 2000 in 16 bits
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_is_leap_year (1399)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_is_leap_year (10000)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_is_leap_year (67536)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_is_leap_year (2^32 + 2000)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_is_leap_year (-63536)
%!error <^Year is out of valid range: 1400..9999$> boost_date_gregorian_is_leap_year (realmax)
%!error <boost_date_gregorian_is_leap_year: year must be a finite value, got nan> boost_date_gregorian_is_leap_year (NaN)
%!error <boost_date_gregorian_is_leap_year: year must be a finite value, got -inf> boost_date_gregorian_is_leap_year (-Inf)
%!error <Invalid call to boost_date_gregorian_is_leap_year> boost_date_gregorian_is_leap_year ()
%!error <Invalid call to boost_date_gregorian_is_leap_year> boost_date_gregorian_is_leap_year (2000, 1)
%!error boost_date_gregorian_is_leap_year ({2000})
%!error boost_date_gregorian_is_leap_year ("2000")
%!error <^Year is out of valid range: 1400..9999 \(element 3\)$> boost_date_gregorian_is_leap_year ([2000, 2001, 1399, NaN])
%!error <^boost_date_gregorian_is_leap_year: year must be a finite value, got nan \(element 2\)$> boost_date_gregorian_is_leap_year ([2000, NaN, 1399])
%!error <^boost_date_gregorian_is_leap_year: year must be a real numeric scalar or array$> boost_date_gregorian_is_leap_year (2000 + 1i)
*/
