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

BOCT_DEFUN (boost_ptime_to_iso_extended_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{text} =} boost_ptime_to_iso_extended_string (@var{p})
Write a point in time as a text such as @qcode{"2026-12-13T10:15:30.250000"}: the fraction of a second, in six
digits, only where it is not zero, as Boost writes it.  The special
values are written @qcode{"not-a-date-time"}, @qcode{"+infinity"} and
@qcode{"-infinity"}.  Every text it writes reads back as the same point
in time.
)--" BOCT_PTIME_INPUT_FORMS BOCT_DATE_ARRAYS ("a cell array of texts") R"--(
Based on @code{boost::posix_time::to_iso_extended_string()}.

@example
@group
boost_ptime_to_iso_extended_string ("2026-12-13 10:15:30.25")
@result{} 2026-12-13T10:15:30.250000
@end group
@end example
@seealso{boost_ptime_to_simple_string, boost_ptime_to_iso_string, boost_ptime_to_iso_extended_string, boost_ptime_from_string, boost_ptime_from_iso_string, boost_ptime_from_iso_extended_string}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_ptime a (who, args);
  return boost_oct::each_text (who, a, [] (const boost::posix_time::ptime& p)
  {
    return dates::ptime_text (p, dates::text_format::iso_extended);
  });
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
%!assert (boost_ptime_to_iso_extended_string ({"2026-12-13 10:15:30.5", "not_a_date_time"}), {"2026-12-13T10:15:30.500000", "not-a-date-time"})
%!test
%! k = find (mod (us, 1e6) == 0)(1:30);
%! assert (boost_ptime_to_iso_extended_string (p)(k), cellstr (datestr (dn(k) + us(k) / 86400e6, "yyyy-mm-ddTHH:MM:SS")));
*/
