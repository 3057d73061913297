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

BOCT_DEFUN (boost_date_minus_date, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{days} =} boost_date_minus_date (@var{a}, @var{b})
@deftypefnx {Loadable Function} {@var{days} =} boost_date_minus_date (@var{year1}, @var{month1}, @var{day1}, @var{year2}, @var{month2}, @var{day2})
Return the number of days from date @var{b} to date @var{a}, @var{a}
minus @var{b}.  Either date may be given as a struct, a text or three
numbers.  With a special date the result is what Boost's rules give, as
a number: NaN for not-a-date-time (and for an infinity minus the same
infinity), Inf or -Inf for an infinity.
)--" R"--(
Based on @code{boost::gregorian::date::operator-(date)}.

@example
@group
days = boost_date_minus_date ("2027-01-01", 2026, 12, 13)
@result{} days = 19
@end group
@end example
@seealso{boost_date_plus_days, boost_date_julian_day}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const dates::two_dates a (who, args);
  return boost_oct::each_real (who, a, dates::days_between);
}

/*
%!shared dn, v
%! rand ("seed", 26);
%! dn = [datenum(1400, 1, 1), datenum(9999, 12, 31), datenum(2000, 2, 29), ...
%!       datenum(1900, 2, 28), datenum(2024, 2, 29), datenum(2023, 1, 31), ...
%!       datenum(2026, 4, 30), datenum(2026, 12, 31), ...
%!       floor(datenum(1400, 1, 1) + rand(1, 2000) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! v = datevec (dn);
%!assert (boost_date_minus_date ("2027-01-01", 2026, 12, 13), 19)
%!assert (boost_date_minus_date (2026, 12, 13, "2027-01-01"), -19)
%!assert (boost_date_minus_date (2026, 12, 13, 2026, 12, 13), 0)
%!assert (boost_date_minus_date ("max_date_time", "min_date_time"), 5373484 - 2232400)
## Against datenum, over the calendar
%!test
%! k = randperm (numel (dn));
%! assert (boost_date_minus_date (v(:,1), v(:,2), v(:,3), struct ("year", v(k,1), "month", v(k,2), "day", v(k,3))), ...
%!         dn(:) - dn(k)');
## Special dates: Boost's rules as NaN and +-Inf
%!test
%! d = {"pos_infin", "neg_infin", "not_a_date_time", "2026-01-01"};
%! want = [NaN, Inf, NaN, Inf; -Inf, NaN, NaN, -Inf; NaN, NaN, NaN, NaN; -Inf, Inf, NaN, 0];
%! [i, j] = ndgrid (1:4);
%! assert (boost_date_minus_date (d(i), d(j)), want);
%! for k = 1:16
%!   assert (isequaln (boost_date_minus_date (d{i(k)}, d{j(k)}), want(k)));
%! endfor
%!error <B given as numbers needs YEAR, MONTH and DAY, but only 1 number is given from argument 4 on> boost_date_minus_date (2026, 1, 1, 2026)
%!error <missing B at argument 4> boost_date_minus_date (2026, 1, 1)
%!error <Invalid call to boost_date_minus_date> boost_date_minus_date ("2026-01-01", "2026-01-01", 1)
*/
