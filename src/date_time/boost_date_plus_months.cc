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

BOCT_DEFUN (boost_date_plus_months, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{e} =} boost_date_plus_months (@var{d}, @var{n})
@deftypefnx {Loadable Function} {@var{e} =} boost_date_plus_months (@var{year}, @var{month}, @var{day}, @var{n})
Add @var{n} months to a date by Boost's rule and return the date struct
(fields @qcode{"year"}, @qcode{"month"}, @qcode{"day"}): the day of the
month is kept where the new month has it; where the new month is
shorter, or where the date is the last day of its month, the result is
the last day of the new month (31 January plus one month is the last day
of February, and 30 April plus one month is 31 May).  A fraction of
@var{n} is dropped (toward zero); @var{n} must be finite.  A special
date stays what it is.  A date beyond the years 1400 to 9999 is an
error.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("one struct whose fields are arrays") R"--(
Based on @code{boost::gregorian::date::operator+(months)}.

@example
@group
e = boost_date_plus_months ("2026-01-31", 1)
@result{} e.year = 2026, e.month = 2, e.day = 28
@end group
@end example
@seealso{boost_date_plus_days, boost_date_plus_months, boost_date_plus_years, boost_date_minus_date}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const dates::date_and_number<&boost_oct::numbers::integer_or_fail> a
    (who, args);
  return dates::each_date (who, a, dates::plus_months);
}

/*
%!shared dn, v
%! rand ("seed", 26);
%! dn = [datenum(1400, 1, 1), datenum(9999, 12, 31), datenum(2000, 2, 29), ...
%!       datenum(1900, 2, 28), datenum(2024, 2, 29), datenum(2023, 1, 31), ...
%!       datenum(2026, 4, 30), datenum(2026, 12, 31), ...
%!       floor(datenum(1400, 1, 1) + rand(1, 2000) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! v = datevec (dn);
## Boost's stated rules, written out: the day is kept, limited to the new
## month's length, and a month's last day stays the last day
%!function r = rule (v, n)
%!  m = v(:,1) * 12 + v(:,2) - 1 + n;
%!  y = floor (m / 12);
%!  m = m - 12 * y + 1;
%!  last = eomday (y, m);
%!  d = min (v(:,3), last);
%!  d(v(:,3) == eomday (v(:,1), v(:,2))) = last(v(:,3) == eomday (v(:,1), v(:,2)));
%!  r = [y, m, d];
%!endfunction
%!test
%! cases = {"2026-01-31", 1, [2026, 2, 28]; "2024-01-31", 1, [2024, 2, 29]; ...
%!          "2024-02-29", 1, [2024, 3, 31]; "2024-02-28", 1, [2024, 3, 28]; ...
%!          "2026-04-30", 1, [2026, 5, 31]; "2026-03-31", -1, [2026, 2, 28]; ...
%!          "2026-12-15", 1, [2027, 1, 15]; "2026-01-15", -13, [2024, 12, 15]; ...
%!          "2026-05-10", 0.9, [2026, 5, 10]; "1400-01-31", 12 * 8599 + 11, [9999, 12, 31]};
%! for k = 1:rows (cases)
%!   e = boost_date_plus_months (cases{k, 1:2});
%!   assert ({k, [e.year, e.month, e.day]}, {k, cases{k, 3}});
%! endfor
%!test
%! n = randi ([-400, 400], numel (dn), 1);
%! ok = dn(:) + n * 31 < datenum (9999, 12, 1) & dn(:) + n * 31 > datenum (1400, 2, 1);
%! e = boost_date_plus_months (v(ok,1), v(ok,2), v(ok,3), n(ok));
%! assert ([e.year, e.month, e.day], rule (v(ok,:), n(ok)));
%!test
%! e = boost_date_plus_months ({"pos_infin", "neg_infin", "not_a_date_time"}, 5);
%! assert ([e.year; e.month; e.day], [Inf, -Inf, NaN; Inf, -Inf, NaN; Inf, -Inf, NaN]);
%!error <Year is out of valid range: 1400..9999> boost_date_plus_months ("9999-12-01", 1)
%!error <Year is out of valid range: 1400..9999> boost_date_plus_months ("1400-01-31", -1)
%!error <Year is out of valid range: 1400..9999> boost_date_plus_months ("2026-01-01", 2^62)
%!error <Year is out of valid range: 1400..9999> boost_date_plus_months ("2026-01-01", -2^63)
%!error <N must be a finite value, got nan> boost_date_plus_months ("2026-01-01", NaN)
%!error <N is too large for a signed 64-bit integer> boost_date_plus_months ("2026-01-01", 1e19)
*/
