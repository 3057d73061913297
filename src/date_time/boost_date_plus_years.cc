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

BOCT_DEFUN (boost_date_plus_years, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{e} =} boost_date_plus_years (@var{d}, @var{n})
@deftypefnx {Loadable Function} {@var{e} =} boost_date_plus_years (@var{year}, @var{month}, @var{day}, @var{n})
Add @var{n} years to a date by Boost's rule, that of
@code{boost_date_plus_months} with 12 @var{n} months: 29 February plus a
year is 28 February, and 28 February of a year without 29 February, the
last day of its month, plus a year that has one is 29 February.  A
fraction of @var{n} is dropped (toward zero); @var{n} must be finite.  A
special date stays what it is.  A date beyond the years 1400 to 9999 is
an error.  Returns the date struct.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("one struct whose fields are arrays") R"--(
Based on @code{boost::gregorian::date::operator+(years)}.

@example
@group
e = boost_date_plus_years ("2024-02-29", 1)
@result{} e.year = 2025, e.month = 2, e.day = 28
@end group
@end example
@seealso{boost_date_plus_days, boost_date_plus_months, boost_date_plus_years, boost_date_minus_date}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const dates::date_and_number<&boost_oct::numbers::integer_or_fail> a
    (who, args);
  return dates::each_date (who, a, dates::plus_years);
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
%! cases = {"2024-02-29", 1, [2025, 2, 28]; "2023-02-28", 1, [2024, 2, 29]; ...
%!          "2024-02-28", 4, [2028, 2, 28]; "2026-12-13", -626, [1400, 12, 13]; ...
%!          "1400-01-01", 8599, [9999, 1, 1]};
%! for k = 1:rows (cases)
%!   e = boost_date_plus_years (cases{k, 1:2});
%!   assert ({k, [e.year, e.month, e.day]}, {k, cases{k, 3}});
%! endfor
## plus_years is plus_months of 12 n
%!test
%! n = randi ([-300, 300], numel (dn), 1);
%! ok = v(:,1) + n > 1400 & v(:,1) + n < 9999;
%! e = boost_date_plus_years (v(ok,1), v(ok,2), v(ok,3), n(ok));
%! assert (e, boost_date_plus_months (v(ok,1), v(ok,2), v(ok,3), 12 * n(ok)));
%!assert (boost_date_plus_years ("neg_infin", 3).day, -Inf)
%!error <Year is out of valid range: 1400..9999> boost_date_plus_years ("9999-01-01", 1)
%!error <Year is out of valid range: 1400..9999> boost_date_plus_years ("2026-01-01", 1e15)
%!error <Year is out of valid range: 1400..9999 \(element 1\)> boost_date_plus_years ("2026-01-01", [-1e15, 1])
*/
