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

BOCT_DEFUN (boost_date_plus_days, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{e} =} boost_date_plus_days (@var{d}, @var{n})
@deftypefnx {Loadable Function} {@var{e} =} boost_date_plus_days (@var{year}, @var{month}, @var{day}, @var{n})
Add @var{n} days to a date and return the date struct (fields
@qcode{"year"}, @qcode{"month"}, @qcode{"day"}).  A fraction of @var{n}
is dropped (toward zero).  NaN, Inf and -Inf are Boost's special day
counts (not-a-date-time and the infinities), as
@code{boost_date_minus_date} returns them: @code{boost_date_plus_days
(@var{b}, boost_date_minus_date (@var{a}, @var{b}))} is @var{a} for every
@var{a} and ordinary @var{b}.  Special dates follow Boost's rules: an
infinity plus an ordinary count stays that infinity, opposite infinities
or not-a-date-time give not-a-date-time.  A date beyond the years 1400
to 9999 is an error.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("one struct whose fields are arrays") R"--(
Based on @code{boost::gregorian::date::operator+(date_duration)}.

@example
@group
e = boost_date_plus_days ("2026-12-13", 30)
@result{} e.year = 2027, e.month = 1, e.day = 12
@end group
@end example
@seealso{boost_date_plus_days, boost_date_plus_months, boost_date_plus_years, boost_date_minus_date}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const dates::date_and_number<&boost_oct::numbers::real> a (who, args);
  return dates::each_date (who, a, dates::plus_days);
}

/*
%!shared dn, v
%! rand ("seed", 26);
%! dn = [datenum(1400, 1, 1), datenum(9999, 12, 31), datenum(2000, 2, 29), ...
%!       datenum(1900, 2, 28), datenum(2024, 2, 29), datenum(2023, 1, 31), ...
%!       datenum(2026, 4, 30), datenum(2026, 12, 31), ...
%!       floor(datenum(1400, 1, 1) + rand(1, 2000) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! v = datevec (dn);
%!test
%! e = boost_date_plus_days ("2026-12-13", 30);
%! assert (struct2cell (e)', {2027, 1, 12});
%! e = boost_date_plus_days (2024, 2, 28, [1, 2, -365.9]);
%! assert ([e.year; e.month; e.day], [2024, 2024, 2023; 2, 3, 2; 29, 1, 28]);
## Against datenum, and back again with minus_date
%!test
%! n = round ((rand (numel (dn), 1) - 0.5) * 2e5);
%! n = min (max (n, datenum (1400, 1, 1) - dn(:)), datenum (9999, 12, 31) - dn(:));
%! e = boost_date_plus_days (v(:,1), v(:,2), v(:,3), n);
%! assert ([e.year, e.month, e.day], datevec (dn(:) + n)(:, 1:3));
%! assert (boost_date_minus_date (e, v(:,1), v(:,2), v(:,3)), n);
## Special dates and counts, by Boost's rules; each record reads back
%!test
%! d = {"pos_infin", "neg_infin", "not_a_date_time", "2026-01-01"};
%! n = [Inf, -Inf, NaN, 1];
%! want = [Inf, NaN, NaN, Inf; NaN, -Inf, NaN, -Inf; NaN, NaN, NaN, NaN; Inf, -Inf, NaN, 2026];
%! for i = 1:4
%!   e = boost_date_plus_days (repmat (d(i), 1, 4), n);
%!   assert (e.year, want(i,:));
%!   assert (boost_date_plus_days (e, 0), e);
%! endfor
%!test
%! a = {"2026-12-13", "pos_infin", "9999-12-31", "not_a_date_time"};
%! b = "1400-01-01";
%! assert (boost_date_plus_days (b, boost_date_minus_date (a, b)), boost_date_from_string (a));
%!error <Year is out of valid range: 1400..9999> boost_date_plus_days ("9999-12-31", 1)
%!error <Year is out of valid range: 1400..9999> boost_date_plus_days ("1400-01-01", -1)
%!error <Year is out of valid range: 1400..9999 \(element 2\)> boost_date_plus_days ("2026-01-01", [1, 1e300])
%!error <missing N at argument 4> boost_date_plus_days (2026, 1, 1)
%!error <Invalid call to boost_date_plus_days> boost_date_plus_days ("2026-01-01")
%!error <N must be a real numeric scalar or array> boost_date_plus_days ("2026-01-01", "1")
%!error <Invalid call to boost_date_plus_days> boost_date_plus_days ("2026-01-01", 1, 2)
%!error <Invalid call to boost_date_plus_days> boost_date_plus_days (2026)
*/
