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

BOCT_DEFUN (boost_date_to_iso_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{text} =} boost_date_to_iso_string (@var{d})
@deftypefnx {Loadable Function} {@var{text} =} boost_date_to_iso_string (@var{year}, @var{month}, @var{day})
Write a date as a text of eight digits, such as @qcode{"20261213"}.  The special dates are written
@qcode{"not-a-date-time"}, @qcode{"+infinity"} and @qcode{"-infinity"}.
Every text it writes reads back as the same date.
)--" BOCT_DATE_INPUT_FORMS BOCT_DATE_ARRAYS ("a cell array of texts") R"--(
Based on @code{boost::gregorian::to_iso_string()}.

@example
@group
boost_date_to_iso_string ("2026-Dec-13")
@result{} 20261213
@end group
@end example
@seealso{boost_date_to_simple_string, boost_date_to_iso_string, boost_date_to_iso_extended_string, boost_date_from_string, boost_date_from_iso_string}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_date a (who, args);
  return boost_oct::each_text (who, a, [] (const boost::gregorian::date& d)
  {
    return dates::date_text (d, dates::text_format::iso);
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
%!assert (boost_date_to_iso_string ({"1400-01-01", "9999-12-31", "not_a_date_time", "neg_infin"}), {"14000101", "99991231", "not-a-date-time", "-infinity"})
%!assert (boost_date_to_iso_string (v(:,1), v(:,2), v(:,3)), cellstr (datestr (dn(:), "yyyymmdd")))
*/
