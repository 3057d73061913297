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

BOCT_DEFUN (boost_date_from_iso_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{d} =} boost_date_from_iso_string (@var{text})
Read a date from a text of eight digits, @qcode{"20261213"}, and return it as a struct with fields
@qcode{"year"}, @qcode{"month"} and @qcode{"day"}.

The reader also takes the special names @qcode{"not_a_date_time"},
@qcode{"pos_infin"}, @qcode{"neg_infin"}, @qcode{"min_date_time"}
(1400-01-01) and @qcode{"max_date_time"} (9999-12-31), and the texts the
date writers give the special dates (@qcode{"not-a-date-time"},
@qcode{"+infinity"}, @qcode{"-infinity"}).  The record of a special date
holds NaN (not-a-date-time), Inf or -Inf in all three fields and reads
back as that date.  A year outside 1400 to 9999, a month outside 1 to 12
or a day its month does not have is Boost's calendar error; any other
text is an error that names it.  Unlike Boost's reader, which ignores
what follows a date and reads an unknown text as some date or raises an
obscure error, this one accepts exactly the forms above.

@var{text} may be a cell array of texts: the fields of @var{d} are then
arrays of its size.  If an element fails, the call raises that element's
error with its index.
)--" R"--(
Based on @code{boost::gregorian::from_undelimited_string()}.

@example
@group
d = boost_date_from_iso_string ("20261213")
@result{} d.year = 2026, d.month = 12, d.day = 13
@end group
@end example
@seealso{boost_date_to_simple_string, boost_date_to_iso_string, boost_date_to_iso_extended_string, boost_ptime_from_string}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 1);
  const dates::one_text<boost::gregorian::date> a
    (who, args, dates::text_format::iso, dates::parse_date);
  return dates::each_date (who, a, [] (const boost::gregorian::date& d)
  {
    return d;
  });
}

/*
%!test
%! d = boost_date_from_iso_string ({"20261213", "14000101", "99991231", "pos_infin", "-infinity"});
%! assert ([d.year; d.month; d.day], [2026, 1400, 9999, Inf, -Inf; 12, 1, 12, Inf, -Inf; 13, 1, 31, Inf, -Inf]);
## Boost reads a text of 7 digits as some date, and one of 9 as the first 8
%!error <'2026121' is not a date such as 20261213> boost_date_from_iso_string ("2026121")
%!error <'202612131' is not a date such as 20261213> boost_date_from_iso_string ("202612131")
%!error <'2026-12-13' is not a date such as 20261213> boost_date_from_iso_string ("2026-12-13")
%!error <Day of month is not valid for year> boost_date_from_iso_string ("20230229")
%!error <Month number is out of range 1..12> boost_date_from_iso_string ("20260001")
*/
