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

BOCT_DEFUN (boost_ptime_plus_time_duration, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{q} =} boost_ptime_plus_time_duration (@var{p}, @var{td})
@deftypefnx {Loadable Function} {@var{q} =} boost_ptime_plus_time_duration (@var{p}, @var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{q} =} boost_ptime_plus_time_duration (@var{p}, @var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Return the point in time @var{p} plus the time duration @var{td}, exactly
to the microsecond.  The duration takes every form the time-duration functions take: a
time-duration struct, a text such as @qcode{"01:30:00.25"} or a special
name, or 3 or 4 numbers @var{hours}, @var{minutes}, @var{seconds} and
@var{fractional_seconds} (microseconds).  Special values follow Boost's rules: an
infinity plus an ordinary duration stays that infinity, an ordinary point
plus an infinite duration is an infinity, and opposite infinities or
not-a-date-time give not-a-date-time.  A point beyond the years 1400 to
9999 is an error.

Returns a struct with fields @qcode{"date"} (fields @qcode{"year"},
@qcode{"month"}, @qcode{"day"}) and @qcode{"time_of_day"} (a
time-duration struct: @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, @qcode{"total_seconds"}).
The record of a special point in time holds NaN (not-a-date-time), Inf or
-Inf in every field of its date and the special duration of the same kind
as its time of day, and reads back as that point.
)--" BOCT_PTIME_INPUT_FORMS BOCT_DATE_ARRAYS ("one struct whose fields are arrays") R"--(
Based on @code{boost::posix_time::ptime::operator+(time_duration)}.

@example
@group
q = boost_ptime_plus_time_duration ("2026-12-31 23:00:00", 1, 30, 0)
@result{} q.date: year = 2027, month = 1, day = 1
   q.time_of_day: hours = 0, minutes = 30
@end group
@end example
@seealso{boost_ptime_plus_time_duration, boost_ptime_minus_time_duration, boost_ptime_minus_ptime, boost_time_duration_plus_time_duration}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const dates::ptime_and_duration a (who, args);
  return dates::each_ptime (who, a, dates::plus_duration);
}

/*
%!shared p, dn, us, v
%! rand ("seed", 27);
%! n = 3000;
%! dn = [datenum(1400, 1, 1); datenum(9999, 12, 31); datenum(2000, 2, 29); datenum(2024, 12, 31); ...
%!       floor(datenum(1400, 1, 1) + rand(n, 1) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! us = [0; 86399999999; 43200000000; 1; floor(rand(n, 1) * 86400e6)];
%! us(5:7:end) = round (us(5:7:end) / 1e6) * 1e6;
%! v = datevec (dn);
%! p = struct ("date", struct ("year", v(:,1), "month", v(:,2), "day", v(:,3)), ...
%!             "time_of_day", struct ("hours", floor (us / 3600e6), ...
%!                                    "minutes", floor (mod (us, 3600e6) / 60e6), ...
%!                                    "seconds", floor (mod (us, 60e6) / 1e6), ...
%!                                    "fractional_seconds", mod (us, 1e6)));
## The same point: date and time of day field by field
%!function same_point (q, p)
%!  assert (q.date, p.date);
%!  for f = {"hours", "minutes", "seconds", "fractional_seconds"}
%!    assert (q.time_of_day.(f{1}), p.time_of_day.(f{1}));
%!  endfor
%!endfunction
%!test
%! q = boost_ptime_plus_time_duration ("2026-12-31 23:00:00", 1, 30, 0);
%! assert (boost_ptime_to_simple_string (q), "2027-Jan-01 00:30:00");
%! q = boost_ptime_plus_time_duration ("2026-12-31 23:00:00", {"00:00:00.000001", "-24:00:00", "100000:00:00"});
%! assert (boost_ptime_to_simple_string (q), {"2026-Dec-31 23:00:00.000001", "2026-Dec-30 23:00:00", "2038-May-29 15:00:00"});
## plus then minus_ptime gives the duration back; minus undoes plus
%!test
%! td = struct ("hours", round ((rand (size (us)) - 0.5) * 1e5), "minutes", 0, "seconds", 0, ...
%!              "fractional_seconds", round (rand (size (us)) * 1e6));
%! ok = dn + td.hours / 24 > datenum (1400, 1, 2) & dn + td.hours / 24 < datenum (9999, 12, 30);
%! pk = struct ("date", structfun (@(x) x(ok), p.date, "UniformOutput", false), ...
%!              "time_of_day", structfun (@(x) x(ok), p.time_of_day, "UniformOutput", false));
%! tk = structfun (@(x) x(min (end, find (ok))), td, "UniformOutput", false);
%! q = boost_ptime_plus_time_duration (pk, tk);
%! assert (boost_time_duration_eq (boost_ptime_minus_ptime (q, pk), tk), true (nnz (ok), 1));
%! same_point (boost_ptime_minus_time_duration (q, tk), pk);
%! ## any negative part makes the whole duration negative
%! sec = (1 - 2 * (tk.hours < 0)) .* (abs (tk.hours) * 3600 + tk.fractional_seconds / 1e6);
%! assert (boost_ptime_to_datenum (q), boost_ptime_to_datenum (pk) + sec / 86400, 1e-9);
## Special operands by Boost's rules: rows the point, columns the duration
%!test
%! P = "pos_infin"; M = "neg_infin"; N = "not_a_date_time"; t = "2026-01-01 00:00:00";
%! ops = {P, M, N, t};
%! tds = {P, M, N, "01:00:00"};
%! sums = {P, N, N, P; N, M, N, M; N, N, N, N; P, M, N, "2026-Jan-01 01:00:00"};
%! diffs = {N, P, N, P; M, N, N, M; N, N, N, N; M, P, N, "2025-Dec-31 23:00:00"};
%! name = @(q) strrep (strrep (strrep (boost_ptime_to_simple_string (q), "+infinity", P), "-infinity", M), "not-a-date-time", N);
%! for i = 1:4
%!   for j = 1:4
%!     assert ({i, j, name(boost_ptime_plus_time_duration (ops{i}, tds{j})), ...
%!              name(boost_ptime_minus_time_duration (ops{i}, tds{j}))}, {i, j, sums{i,j}, diffs{i,j}});
%!   endfor
%! endfor
%!error <Year is out of valid range: 1400..9999> boost_ptime_plus_time_duration ("max_date_time", 0, 0, 0, 1)
%!error <Year is out of valid range: 1400..9999> boost_ptime_plus_time_duration ("2026-01-01", "max_date_time")
%!error <Year is out of valid range: 1400..9999> boost_ptime_plus_time_duration ("2026-01-01", "min_date_time")
%!error <Year is out of valid range: 1400..9999 \(element 2\)> boost_ptime_plus_time_duration ({"2026-01-01", "9999-12-31 23:00"}, 1, 0, 0)
%!error <a time_duration given as numbers needs hours, minutes and seconds> boost_ptime_plus_time_duration ("2026-01-01", 1)
%!error <Invalid call to boost_ptime_plus_time_duration> boost_ptime_plus_time_duration ("2026-01-01")
%!error <bad lexical cast> boost_ptime_plus_time_duration ("2026-01-01", "x")
*/
