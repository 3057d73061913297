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

BOCT_DEFUN (boost_date_julian_day, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{jd} =} boost_date_julian_day (@var{d})
@deftypefnx {Loadable Function} {@var{jd} =} boost_date_julian_day (@var{year}, @var{month}, @var{day})
Return the Julian day number of a date: the count of days of the
Julian period, 2451545 on 2000-01-01, the number
@code{boost_date_gregorian_from_day_number} takes back.  It equals
Octave's @code{datenum} plus 1721059.  A special date gives NaN
(not-a-date-time), Inf or -Inf.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("an array") R"--(
Based on @code{boost::gregorian::date::julian_day()}.

@example
@group
jd = boost_date_julian_day (2000, 1, 1)
@result{} jd = 2451545
@end group
@end example
@seealso{boost_date_modjulian_day, boost_date_gregorian_from_day_number, datenum}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_date a (who, args);
  return boost_oct::each_real (who, a, dates::julian_day);
}

/*
%!shared dn, v
%! rand ("seed", 25);
%! dn = [datenum(1400, 1, 1), datenum(9999, 12, 31), datenum(2000, 2, 29), ...
%!       datenum(1900, 2, 28), datenum(2024, 2, 29), datenum(2023, 1, 31), ...
%!       datenum(2026, 4, 30), datenum(2026, 12, 31), ...
%!       floor(datenum(1400, 1, 1) + rand(1, 3000) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! v = datevec (dn);
%!assert (boost_date_julian_day ({"1400-01-01", "9999-12-31", "1970-01-01"}), [2232400, 5373484, 2440588])
%!assert (boost_date_julian_day (v(:,1), v(:,2), v(:,3)), dn(:) + 1721059)
%!assert (boost_date_julian_day ({"not_a_date_time", "pos_infin", "neg_infin"}), [NaN, Inf, -Inf])
## It reads back through from_day_number
%!test
%! d = boost_date_gregorian_from_day_number (boost_date_julian_day (v(:,1), v(:,2), v(:,3)));
%! assert ([d.year, d.month, d.day], v(:,1:3));
*/
