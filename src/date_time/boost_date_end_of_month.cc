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

BOCT_DEFUN (boost_date_end_of_month, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{e} =} boost_date_end_of_month (@var{d})
@deftypefnx {Loadable Function} {@var{e} =} boost_date_end_of_month (@var{year}, @var{month}, @var{day})
Return the last day of the month of a date, as a date struct with fields
@qcode{"year"}, @qcode{"month"} and @qcode{"day"}.  A special date is its
own end of month.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("one struct whose fields are arrays") R"--(
Based on @code{boost::gregorian::date::end_of_month()}.

@example
@group
e = boost_date_end_of_month ("2024-02-10")
@result{} e.year = 2024, e.month = 2, e.day = 29
@end group
@end example
@seealso{boost_date_gregorian_end_of_month_day, boost_date_plus_months, eomday}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_date a (who, args);
  return dates::each_date (who, a, dates::end_of_month);
}

/*
%!shared dn, v
%! rand ("seed", 25);
%! dn = [datenum(1400, 1, 1), datenum(9999, 12, 31), datenum(2000, 2, 29), ...
%!       datenum(1900, 2, 28), datenum(2024, 2, 29), datenum(2023, 1, 31), ...
%!       datenum(2026, 4, 30), datenum(2026, 12, 31), ...
%!       floor(datenum(1400, 1, 1) + rand(1, 3000) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! v = datevec (dn);
%!test
%! e = boost_date_end_of_month ("2024-02-10");
%! assert (fieldnames (e), {"year"; "month"; "day"});
%! assert (struct2cell (e)', {2024, 2, 29});
## Against eomday over the whole calendar
%!test
%! e = boost_date_end_of_month (v(:,1), v(:,2), v(:,3));
%! assert ([e.year, e.month, e.day], [v(:,1:2), eomday(v(:,1), v(:,2))]);
## Special dates stay themselves, as records that read back
%!test
%! e = boost_date_end_of_month ({"not_a_date_time", "pos_infin", "neg_infin", "9999-12-05"});
%! assert ([e.year; e.month; e.day], [NaN, Inf, -Inf, 9999; NaN, Inf, -Inf, 12; NaN, Inf, -Inf, 31]);
%! assert (boost_date_to_simple_string (e), {"not-a-date-time", "+infinity", "-infinity", "9999-Dec-31"});
%! assert (boost_date_to_simple_string (boost_date_end_of_month (e)), boost_date_to_simple_string (e));
%! s = boost_date_end_of_month ("pos_infin");
%! assert (struct2cell (s)', {Inf, Inf, Inf});
*/
