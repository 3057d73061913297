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

BOCT_DEFUN (boost_date_week_number, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{week} =} boost_date_week_number (@var{d})
@deftypefnx {Loadable Function} {@var{week} =} boost_date_week_number (@var{year}, @var{month}, @var{day})
Return the ISO 8601 week number of a date, 1 to 53: weeks begin on
Monday, and week 1 of a year is the week that holds its first Thursday,
so the first days of January may belong to the last week of the year
before and the last days of December to week 1 of the next.  A special
date has none: NaN.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("an array") R"--(
Based on @code{boost::gregorian::date::week_number()}.

@example
@group
week = boost_date_week_number ("2026-12-13")
@result{} week = 50
@end group
@end example
@seealso{boost_date_day_of_week, boost_date_day_of_year}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_date a (who, args);
  return boost_oct::each_real (who, a, dates::week_number);
}

/*
%!shared dn, v
%! rand ("seed", 25);
%! dn = [datenum(1400, 1, 1), datenum(9999, 12, 31), datenum(2000, 2, 29), ...
%!       datenum(1900, 2, 28), datenum(2024, 2, 29), datenum(2023, 1, 31), ...
%!       datenum(2026, 4, 30), datenum(2026, 12, 31), ...
%!       floor(datenum(1400, 1, 1) + rand(1, 3000) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! v = datevec (dn);
## The rule itself: the week of the Thursday of the date's week
%!function w = iso_week (dn)
%!  thursday = dn - mod (weekday (dn) + 5, 7) + 3;
%!  v = datevec (thursday);
%!  w = floor ((thursday - datenum (v(:,1), 1, 1)) / 7) + 1;
%!endfunction
%!assert (boost_date_week_number ({"2026-01-01", "2021-01-01", "2020-12-31", "2024-12-30", "2015-12-31"}), [1, 53, 53, 1, 53])
%!assert (boost_date_week_number (v(:,1), v(:,2), v(:,3)), iso_week (dn(:)))
%!assert (boost_date_week_number ("neg_infin"), NaN)
*/
