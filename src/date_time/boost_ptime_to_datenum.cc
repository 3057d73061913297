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

BOCT_DEFUN (boost_ptime_to_datenum, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{n} =} boost_ptime_to_datenum (@var{p})
Return the point in time @var{p} as Octave's serial date number, the
days since the year 0 (@code{datenum}), which @code{plot},
@code{datetick} and @code{datestr} take.  The day is exact; the time of
day is the nearest fraction of a day a double holds: datenums from 1435
to 2870 are spaced 2^-33 days (10 microseconds) apart, so a point of
today is held to within 5 microseconds; the spacing doubles in 2871 and
again in 5742.  A special point gives NaN (not-a-date-time), Inf or -Inf.
@code{boost_ptime_from_datenum} reads the number back.
)--" BOCT_PTIME_INPUT_FORMS BOCT_DATE_ARRAYS ("an array") R"--(
Based on @code{boost::posix_time::ptime}.

@example
@group
n = boost_ptime_to_datenum ("2026-12-13 12:00:00")
@result{} n = 740329.5
@end group
@end example
@seealso{boost_ptime_from_datenum, boost_ptime_to_time_t, datenum}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_ptime a (who, args);
  return boost_oct::each_real (who, a, dates::to_datenum);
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
%!assert (boost_ptime_to_datenum ({"2026-12-13 12:00:00", "1400-01-01", "pos_infin", "neg_infin", "not_a_date_time"}), [740329.5, datenum(1400, 1, 1), Inf, -Inf, NaN])
## Against datenum: the day and the fraction of the day, added once
%!assert (boost_ptime_to_datenum (p), dn + us / 86400e6)
## ... and back through from_datenum, within half the spacing of datenums
%!test
%! ## (the datenum of the last microsecond of 9999 rounds to 10000-01-01)
%! p.date.day(2) = 30;
%! x = boost_ptime_to_datenum (p);
%! q = boost_ptime_from_datenum (x);
%! err = boost_time_duration_total_microseconds (boost_ptime_minus_ptime (q, p));
%! assert (all (abs (err) <= eps (x) * 86400e6 / 2 + 0.5));
%! assert (max (abs (err(x < 2^20))) <= 5);
*/
