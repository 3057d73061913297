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

BOCT_DEFUN (boost_ptime_to_time_t, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{t} =} boost_ptime_to_time_t (@var{p})
Return the seconds from 1970-01-01 00:00:00 to the point in time
@var{p}, as Boost's @code{to_time_t} counts them: whole seconds, a
fraction dropped toward zero (so a point 1.5 seconds before 1970 gives
-1).  A special point gives NaN (not-a-date-time), Inf or -Inf.
@code{boost_ptime_from_time_t} reads the count back.
)--" BOCT_PTIME_INPUT_FORMS BOCT_DATE_ARRAYS ("an array") R"--(
Based on @code{boost::posix_time::to_time_t()}.

@example
@group
t = boost_ptime_to_time_t ("2005-06-07 15:39:36")
@result{} t = 1118158776
@end group
@end example
@seealso{boost_ptime_from_time_t, boost_ptime_to_datenum}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_ptime a (who, args);
  return boost_oct::each_real (who, a, dates::to_time_t);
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
%!assert (boost_ptime_to_time_t ({"1970-01-01", "1970-01-01 00:00:01.9", "1969-12-31 23:59:58.5", "pos_infin", "not_a_date_time"}), [0, 1, -1, Inf, NaN])
## Against the count done in 64-bit integers, and back through from_time_t
%!test
%! t = (dn - datenum (1970, 1, 1)) * 86400 + floor (us / 1e6);
%! t += t < 0 & mod (us, 1e6) > 0;   # toward zero
%! assert (boost_ptime_to_time_t (p), t);
%! w = mod (us, 1e6) == 0;
%! q = boost_ptime_from_time_t (boost_ptime_to_time_t (p)(w));
%! assert (q.date, structfun (@(x) x(w), p.date, "UniformOutput", false));
%! assert (q.time_of_day.seconds, p.time_of_day.seconds(w));
*/
