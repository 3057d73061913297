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

BOCT_DEFUN (boost_date_from_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{d} =} boost_date_from_string (@var{text})
Read a date from a text such as @qcode{"2026-12-13"}, @qcode{"2026-Dec-13"} or
@qcode{"2026/12/13"}: the year, the month as a number or an English name
(@qcode{"Dec"} or @qcode{"December"}, in any letter case) and the day,
separated by @qcode{"-"}, @qcode{"/"}, @qcode{"."}, @qcode{","} or a
blank, and return it as a struct with fields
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
Based on @code{boost::gregorian::from_string()}.

@example
@group
d = boost_date_from_string ("2026-Dec-13")
@result{} d.year = 2026, d.month = 12, d.day = 13
@end group
@end example
@seealso{boost_date_to_simple_string, boost_date_to_iso_string, boost_date_to_iso_extended_string, boost_ptime_from_string}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 1);
  const dates::one_text<boost::gregorian::date> a
    (who, args, dates::text_format::simple, dates::parse_date);
  return dates::each_date (who, a, [] (const boost::gregorian::date& d)
  {
    return d;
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
%!function r = ymd (t)
%!  d = boost_date_from_string (t);
%!  r = [d.year(:), d.month(:), d.day(:)];
%!endfunction
%!test
%! d = boost_date_from_string ("2026-12-13");
%! assert (fieldnames (d), {"year"; "month"; "day"});
%! assert (struct2cell (d)', {2026, 12, 13});
## The forms it reads
%!test
%! t = {"2026-12-13", "2026-Dec-13", "2026/12/13", "2026-december-13", ...
%!      "2026-DEC-13", "2026.12.13", "2026,12,13", "2026 12 13", "2026-1-5", ...
%!      "1400-01-01", "9999-12-31", "2000-Feb-29", "min_date_time", "max_date_time"};
%! assert (ymd (t), [repmat([2026, 12, 13], 8, 1); 2026, 1, 5; 1400, 1, 1; ...
%!                   9999, 12, 31; 2000, 2, 29; 1400, 1, 1; 9999, 12, 31]);
## Special values: records of NaN and +-Inf that read back
%!assert (ymd ({"not_a_date_time", "pos_infin", "neg_infin", "not-a-date-time", "+infinity", "-infinity"}), [NaN, NaN, NaN; Inf, Inf, Inf; -Inf, -Inf, -Inf; NaN, NaN, NaN; Inf, Inf, Inf; -Inf, -Inf, -Inf])
## Write -> read, every writer, over the calendar and the special values
%!test
%! d = struct ("year", [v(:,1); NaN; Inf; -Inf], "month", [v(:,2); NaN; Inf; -Inf], ...
%!             "day", [v(:,3); NaN; Inf; -Inf]);
%! for w = {@boost_date_to_simple_string, @boost_date_to_iso_extended_string}
%!   assert (boost_date_from_string (w{1} (d)), d);
%! endfor
%! assert (boost_date_from_iso_string (boost_date_to_iso_string (d)), d);
%!error <'20261213' is not a date such as 2026-12-13, 2026-Dec-13 or 2026/12/13> boost_date_from_string ("20261213")
%!error <'2026-12-13x' is not a date> boost_date_from_string ("2026-12-13x")
%!error <' 2026-12-13' is not a date> boost_date_from_string (" 2026-12-13")
%!error <'2026-12-13 10:00' is not a date> boost_date_from_string ("2026-12-13 10:00")
%!error <'2026-Dez-13' is not a date> boost_date_from_string ("2026-Dez-13")
%!error <'2026-123-1' is not a date> boost_date_from_string ("2026-123-1")
%!error <'' is not a date> boost_date_from_string ("")
%!error <'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...' is not a date> boost_date_from_string (repmat ("a", 1, 100))
%!error <Day of month is not valid for year> boost_date_from_string ("2026-02-29")
%!error <Day of month value is out of range 1..31> boost_date_from_string ("2026-01-32")
%!error <Month number is out of range 1..12> boost_date_from_string ("2026-13-01")
%!error <Year is out of valid range: 1400..9999> boost_date_from_string ("1399-12-31")
%!error <Year is out of valid range: 1400..9999> boost_date_from_string ("10000-01-01")
%!error <^boost_date_from_string: '2026' is not a date such as 2026-12-13, 2026-Dec-13 or 2026/12/13 \(element 2\)$> boost_date_from_string ({"2026-01-01", "2026"})
%!error <TEXT must be a text or a cell array of texts> boost_date_from_string (2026)
%!error <Invalid call to boost_date_from_string> boost_date_from_string ()
%!error <Invalid call to boost_date_from_string> boost_date_from_string ("2026-01-01", 1)
%!assert (size (boost_date_from_string (cell (2, 0)).day), [2, 0])
*/
