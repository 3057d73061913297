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

BOCT_DEFUN (boost_date_day_of_week, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{dow} =} boost_date_day_of_week (@var{d})
@deftypefnx {Loadable Function} {@var{dow} =} boost_date_day_of_week (@var{year}, @var{month}, @var{day})
Return the day of the week of a date: 0 for Sunday to 6 for Saturday
(one less than Octave's @code{weekday}).  A special date has no weekday:
NaN.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("an array") R"--(
Based on @code{boost::gregorian::date::day_of_week()}.

@example
@group
dow = boost_date_day_of_week ("2026-12-13")
@result{} dow = 0
@end group
@end example
@seealso{boost_date_day_of_year, boost_date_week_number, weekday}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_date a (who, args);
  return boost_oct::each_real (who, a, dates::day_of_week);
}

/*
%!shared dn, v
%! rand ("seed", 25);
%! dn = [datenum(1400, 1, 1), datenum(9999, 12, 31), datenum(2000, 2, 29), ...
%!       datenum(1900, 2, 28), datenum(2024, 2, 29), datenum(2023, 1, 31), ...
%!       datenum(2026, 4, 30), datenum(2026, 12, 31), ...
%!       floor(datenum(1400, 1, 1) + rand(1, 3000) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! v = datevec (dn);
%!assert (boost_date_day_of_week ("2026-12-13"), 0)
%!assert (boost_date_day_of_week (2026, 12, 19), 6)
%!assert (boost_date_day_of_week (struct ("year", 1400, "month", 1, "day", 1)), weekday (datenum (1400, 1, 1)) - 1)
## Against Octave's weekday, over the whole calendar
%!assert (boost_date_day_of_week (v(:,1), v(:,2), v(:,3)), weekday (dn(:)) - 1)
%!assert (boost_date_day_of_week (struct ("year", v(:,1)', "month", v(:,2)', "day", v(:,3)')), weekday (dn) - 1)
## Special dates: NaN; records of them read back
%!assert (boost_date_day_of_week ({"not_a_date_time", "pos_infin", "neg_infin", "max_date_time"}), [NaN, NaN, NaN, 5])
%!assert (boost_date_day_of_week (NaN, NaN, NaN), NaN)
%!assert (boost_date_day_of_week (struct ("year", Inf, "month", Inf, "day", Inf)), NaN)
## The array result is the scalar calls, element by element
%!test
%! d = {"2026-12-13", "not_a_date_time", "1400-Jan-01", "99991231", "2000/2/29"};
%! r = boost_date_day_of_week (d);
%! for k = 1:numel (d)
%!   assert (isequaln (r(k), boost_date_day_of_week (d{k})));
%! endfor
%!error <Day of month is not valid for year> boost_date_day_of_week (2026, 2, 29)
%!error <Year is out of valid range: 1400..9999 \(element 2\)> boost_date_day_of_week ([2026, 1399], 1, 1)
%!error <'2026-13' is not a date> boost_date_day_of_week ("2026-13")
%!error <a special date has NaN, Inf or -Inf in each of year, month and day> boost_date_day_of_week (NaN, 1, 1)
%!error <D given as numbers needs YEAR, MONTH and DAY, but only 2 numbers are given from argument 1 on> boost_date_day_of_week (2026, 1)
%!error <D must be a date struct with fields 'year', 'month', 'day'> boost_date_day_of_week (struct ("year", 2026))
%!error <D must be a date: a struct> boost_date_day_of_week (@sin)
%!error <Invalid call to boost_date_day_of_week> boost_date_day_of_week ()
%!error <Invalid call to boost_date_day_of_week> boost_date_day_of_week ("2026-01-01", 1)
%!error <arguments must be scalars or arrays of one common size> boost_date_day_of_week ([2026, 2027], [1; 2], 1)
%!assert (size (boost_date_day_of_week (cell (0, 3))), [0, 3])
*/
