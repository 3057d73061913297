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

BOCT_DEFUN (boost_date_to_simple_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{text} =} boost_date_to_simple_string (@var{d})
@deftypefnx {Loadable Function} {@var{text} =} boost_date_to_simple_string (@var{year}, @var{month}, @var{day})
Write a date as a text such as @qcode{"2026-Dec-13"} (the year, the month's English
abbreviation, the day of two digits).  The special dates are written
@qcode{"not-a-date-time"}, @qcode{"+infinity"} and @qcode{"-infinity"}.
Every text it writes reads back as the same date.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("a cell array of texts") R"--(
Based on @code{boost::gregorian::to_simple_string()}.

@example
@group
boost_date_to_simple_string (2026, 12, 13)
@result{} 2026-Dec-13
@end group
@end example
@seealso{boost_date_to_simple_string, boost_date_to_iso_string, boost_date_to_iso_extended_string, boost_date_from_string, boost_date_from_iso_string}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_date a (who, args);
  return boost_oct::each_text (who, a, [] (const boost::gregorian::date& d)
  {
    return dates::date_text (d, dates::text_format::simple);
  });
}

/*
%!shared dn, v
%! rand ("seed", 25);
%! dn = [datenum(1400, 1, 1), datenum(9999, 12, 31), datenum(2000, 2, 29), ...
%!       datenum(1900, 2, 28), datenum(2024, 2, 29), datenum(2023, 1, 31), ...
%!       datenum(2026, 4, 30), datenum(2026, 12, 31), ...
%!       floor(datenum(1400, 1, 1) + rand(1, 3000) * (datenum(9999, 12, 31) - datenum(1400, 1, 1)))];
%! v = datevec (dn);
%!assert (boost_date_to_simple_string (2026, 12, 13), "2026-Dec-13")
%!assert (class (boost_date_to_simple_string ("2026-12-13")), "char")
%!assert (boost_date_to_simple_string ({"1400-01-01", "99991231", "2000/2/29", "not_a_date_time", "pos_infin", "neg_infin"}), ...
%!        {"1400-Jan-01", "9999-Dec-31", "2000-Feb-29", "not-a-date-time", "+infinity", "-infinity"})
## Against datestr over the whole calendar, and the array as scalar calls
%!test
%! k = 1:40;
%! assert (boost_date_to_simple_string (v(k,1), v(k,2), v(k,3)), cellstr (datestr (dn(k), "yyyy-mmm-dd")));
%! t = boost_date_to_simple_string (v(:,1), v(:,2), v(:,3));
%! for j = 1:60:numel (dn)
%!   assert (t{j}, boost_date_to_simple_string (v(j,1), v(j,2), v(j,3)));
%! endfor
%!assert (boost_date_to_simple_string (zeros (0, 1), 1, 1), cell (0, 1))
*/
