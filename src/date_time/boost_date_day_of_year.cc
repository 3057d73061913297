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

BOCT_DEFUN (boost_date_day_of_year, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{doy} =} boost_date_day_of_year (@var{d})
@deftypefnx {Loadable Function} {@var{doy} =} boost_date_day_of_year (@var{year}, @var{month}, @var{day})
Return the day of the year of a date, 1 for 1 January to 365, or 366 in
a leap year.  A special date has none: NaN.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("an array") R"--(
Based on @code{boost::gregorian::date::day_of_year()}.

@example
@group
doy = boost_date_day_of_year (2024, 12, 31)
@result{} doy = 366
@end group
@end example
@seealso{boost_date_day_of_week, boost_date_week_number}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_date a (who, args);
  return boost_oct::each_real (who, a, dates::day_of_year);
}

/*
%!shared dn, v
%! rand ("seed", 25);
%! dn = [datenum(1400, 1, 1), datenum(9999, 12, 31), datenum(2000, 2, 29), ...
%!       datenum(1900, 2, 28), datenum(2024, 2, 29), datenum(2023, 1, 31), ...
%!       datenum(2026, 4, 30), datenum(2026, 12, 31), ...
%!       floor(datenum(1400, 1, 1) + rand(1, 3000) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! v = datevec (dn);
%!assert (boost_date_day_of_year ("2026-01-01"), 1)
%!assert (boost_date_day_of_year ({"2024-12-31", "2023-12-31", "2024-Mar-01"}), [366, 365, 61])
## Against datenum over the whole calendar
%!assert (boost_date_day_of_year (v(:,1), v(:,2), v(:,3)), dn(:) - datenum (v(:,1), 1, 0))
%!assert (boost_date_day_of_year ({"pos_infin", "not_a_date_time"}), [NaN, NaN])
%!test
%! d = struct ("year", [2026, NaN, 2000], "month", [3, NaN, 2], "day", [1, NaN, 29]);
%! r = boost_date_day_of_year (d);
%! assert (r, [60, NaN, 60]);
%! assert (boost_date_day_of_year (d.year(3), d.month(3), d.day(3)), r(3));
%!error <Month number is out of range 1..12> boost_date_day_of_year (2026, 13, 1)
*/
