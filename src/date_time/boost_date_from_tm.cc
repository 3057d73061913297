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

BOCT_DEFUN (boost_date_from_tm, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{date} =} boost_date_from_tm (@var{tm_struct})
Convert a @code{tm} struct back to a Boost.Gregorian date.

The input @var{tm_struct} must be a struct with at least these fields:
@itemize @bullet
@item @qcode{"tm_year"} - years since 1900
@item @qcode{"tm_mon"} - month (0-11, 0=January)
@item @qcode{"tm_mday"} - day of month (1-31)
@end itemize
Other fields are ignored; fractions are truncated toward zero.  The
fields may be arrays (those that are not scalars of one size, a scalar
applying to every element), or @var{tm_struct} may be a struct array
holding one number in each field of each element: the fields of the
result are then arrays of that size.  If an element fails, the call
raises that element's error with its index.

Returns a struct with fields @qcode{"year"}, @qcode{"month"}, @qcode{"day"}.

Based on @code{boost::gregorian::date_from_tm()}.

@example
tm.tm_year = 105;  tm.tm_mon = 0;  tm.tm_mday = 1;
d = boost_date_from_tm (tm);
@result{} struct with year=2005, month=1, day=1
@end example
@seealso{boost_ptime_from_tm, boost_date_gregorian_from_day_number}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const dates::one_tm a (who, args, false);
  return dates::each_date (who, a, [] (const dates::broken_down_time& tm)
  {
    return dates::date_of_tm (tm);
  });
}

/*
%!test
%! d = boost_date_from_tm (struct ("tm_year", 105, "tm_mon", 0, "tm_mday", 1));
%! assert (fieldnames (d), {"year"; "month"; "day"});
%! assert (struct2cell (d)', {2005, 1, 1});

%!function r = ymd (y, m, d, varargin)
%!  s = boost_date_from_tm (struct ("tm_year", y, "tm_mon", m, "tm_mday", d, varargin{:}));
%!  r = [s.year, s.month, s.day];
%!endfunction
%!assert (ymd (100, 1, 29), [2000, 2, 29])
%!assert (ymd (-500, 0, 1), [1400, 1, 1])
%!assert (ymd (8099, 11, 31), [9999, 12, 31])
%!assert (ymd (105.9, 0.9, 1.9), [2005, 1, 1])
## Time fields and other fields play no part
%!assert (ymd (105, 0, 1, "tm_hour", 25, "tm_sec", NaN, "x", {{}}), [2005, 1, 1])
%!assert (boost_date_from_tm (struct ("tm_year", 70, "tm_mon", 0, "tm_mday", 1), 5).year, 1970)

## Boost's checks in order: year, month, day of month, day in the month;
## every number is taken as it is, with no 16- or 32-bit wrap
%!error <^Year is out of valid range: 1400..9999$> ymd (-501, 0, 1)
%!error <^Year is out of valid range: 1400..9999$> ymd (8100, 0, 1)
%!error <^Year is out of valid range: 1400..9999$> ymd (65536 + 100, 0, 1)
%!error <^Year is out of valid range: 1400..9999$> ymd (2^32 + 105, 0, 1)
%!error <^Year is out of valid range: 1400..9999$> ymd (-501, 12, 32)
%!error <^Month number is out of range 1..12$> ymd (105, 12, 1)
%!error <^Month number is out of range 1..12$> ymd (105, -1, 1)
%!error <^Month number is out of range 1..12$> ymd (105, 65536, 1)
%!error <^Month number is out of range 1..12$> ymd (105, 12, 32)
%!error <^Day of month value is out of range 1..31$> ymd (105, 0, 0)
%!error <^Day of month value is out of range 1..31$> ymd (105, 0, 32)
%!error <^Day of month value is out of range 1..31$> ymd (105, 0, 65537)
%!error <^Day of month is not valid for year$> ymd (105, 1, 29)
%!error <^Day of month is not valid for year$> ymd (0, 1, 29)

%!error <boost_date_from_tm: field 'tm_year' must be a finite value, got nan> ymd (NaN, 0, 1)
%!error <boost_date_from_tm: field 'tm_mon' must be a finite value, got inf> ymd (105, Inf, 1)
%!error <boost_date_from_tm: field 'tm_mday' must be a finite value, got -inf> ymd (105, 0, -Inf)
%!error <boost_date_from_tm: argument must be a struct with fields 'tm_year', 'tm_mon', 'tm_mday'> boost_date_from_tm (5)
%!error <boost_date_from_tm: argument must be a struct with fields 'tm_year', 'tm_mon', 'tm_mday'> boost_date_from_tm ({})
%!error <boost_date_from_tm: struct must have fields 'tm_year', 'tm_mon', 'tm_mday'> boost_date_from_tm (struct ("tm_year", 105, "tm_mon", 0))
%!error <boost_date_from_tm: struct must have fields 'tm_year', 'tm_mon', 'tm_mday'> boost_date_from_tm (struct ())
%!error <Invalid call to boost_date_from_tm> boost_date_from_tm ()

## Arrays: fields of one size (or scalars), or a struct array
%!assert (boost_date_from_tm (struct ("tm_year", {105, 106}, "tm_mon", 0, "tm_mday", 1)), struct ("year", [2005, 2006], "month", [1, 1], "day", [1, 1]))
%!assert (boost_date_from_tm (struct ("tm_year", [100; 101], "tm_mon", 1, "tm_mday", [29; 28])), struct ("year", [2000; 2001], "month", [2; 2], "day", [29; 28]))
%!error <^Day of month is not valid for year \(element 2\)$> boost_date_from_tm (struct ("tm_year", [100, 101], "tm_mon", 1, "tm_mday", 29))
%!error <^boost_date_from_tm: arguments must be scalars or arrays of one common size \(1x2 and 1x3 given\)$> boost_date_from_tm (struct ("tm_year", [100, 101], "tm_mon", [1, 2, 3], "tm_mday", 1))
%!error <^boost_date_from_tm: field 'tm_mday' must hold one number in each element of a struct array \(element 2\)$> boost_date_from_tm (struct ("tm_year", {105, 106}, "tm_mon", 0, "tm_mday", {1, []}))
%!test
%! d = boost_date_from_tm (struct ("tm_year", zeros (0, 2), "tm_mon", 0, "tm_mday", 1));
%! assert (size (d.year), [0, 2]);
%!error boost_date_from_tm (struct ("tm_year", "105", "tm_mon", 0, "tm_mday", 1))
*/
