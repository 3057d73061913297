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


#include "time_duration_args.h"

#include <cstdlib>
#include <limits>

namespace td = boost_oct::time_duration;

BOCT_DEFUN (boost_time_duration_to_tm, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{tm_struct} =} boost_time_duration_to_tm (@var{hours}, @var{minutes}, @var{seconds})
Convert a time duration to a @code{tm} struct (compatible with C's
@code{struct tm}).
The time duration is specified as @var{hours}, @var{minutes}, and
@var{seconds}, and as numbers only: unlike the other time-duration
functions, this one reads no struct and no text.  Fractions are dropped,
and a fourth argument is ignored.  Each number may be an array; those
that are not scalars must have one size, a scalar applies to every
element, and the fields of @var{tm_struct} are then arrays of that size.
If an element fails, the call raises that element's error with its index.

The fields of @var{tm_struct} are:
@itemize
@item @qcode{"tm_year"}: always 0
@item @qcode{"tm_mon"}: always 0
@item @qcode{"tm_mday"}: always 0
@item @qcode{"tm_wday"}: always 0
@item @qcode{"tm_yday"}: always 0
@item @qcode{"tm_hour"}: the absolute number of whole hours of the duration
(not bounded to 0-23)
@item @qcode{"tm_min"}: minutes (0-59)
@item @qcode{"tm_sec"}: seconds (0-59)
@item @qcode{"tm_isdst"}: always -1
@end itemize

Based on @code{boost::posix_time::to_tm(time_duration)}.

@example
@group
tm = boost_time_duration_to_tm (1, 2, 3);
@result{} tm.tm_year = 0, tm.tm_mon = 0, tm.tm_mday = 0,
   tm.tm_wday = 0, tm.tm_yday = 0, tm.tm_hour = 1,
   tm.tm_min = 2, tm.tm_sec = 3, tm.tm_isdst = -1
@end group
@end example
@seealso{boost_time_duration_to_simple_string, boost_time_duration_to_iso_string}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 3);
  boost_oct::common_size size (who);
  const td::durations d = td::parse_numbers (who, args, 0, 3, size);
  static const boost_oct::field_names fields
    = { "tm_year", "tm_mon", "tm_mday", "tm_wday", "tm_yday", "tm_hour",
        "tm_min", "tm_sec", "tm_isdst" };
  boost_oct::record_of_arrays tm (size, fields);
  boost_oct::for_each_element (size, [&] (octave_idx_type i)
  {
    const td::duration t = d (i);
    // tm_hour is an int in C's struct tm.
    const int64_t hours = std::llabs (t.hours ());
    if (hours > std::numeric_limits<int>::max ())
      boost_oct::fail (who, "%lld hours do not fit in tm_hour",
                       static_cast<long long> (hours));
    for (int k = 0; k < 5; k++)
      tm.column (k)[i] = 0;
    tm.column (5)[i] = double (hours);
    tm.column (6)[i] = double (std::llabs (t.minutes ()));
    tm.column (7)[i] = double (std::llabs (t.seconds ()));
    tm.column (8)[i] = -1;
  });
  return tm.map ();
}

/*
%!test
%! tm = boost_time_duration_to_tm (1, 2, 3);
%! assert (fieldnames (tm), {"tm_year"; "tm_mon"; "tm_mday"; "tm_wday"; ...
%!                           "tm_yday"; "tm_hour"; "tm_min"; "tm_sec"; "tm_isdst"});
%! assert (struct2cell (tm)', {0, 0, 0, 0, 0, 1, 2, 3, -1});
%! assert (isa (tm.tm_hour, "double"));

## hours, minutes, seconds of the normalised duration, as absolute values
%!function r = hms (varargin)
%!  tm = boost_time_duration_to_tm (varargin{:});
%!  r = [tm.tm_hour, tm.tm_min, tm.tm_sec];
%!endfunction
%!assert (hms (25, 0, 0), [25, 0, 0])
%!assert (hms (0, 90, 0), [1, 30, 0])
%!assert (hms (0, 0, 3725), [1, 2, 5])
%!assert (hms (-1, 2, 3), [1, 2, 3])
%!assert (hms (1, 2, 3, 4), [1, 2, 3])
%!assert (hms (1.9, 2, 3), [1, 2, 3])
%!assert (hms (2147483647, 0, 0), [2147483647, 0, 0])

%!error <Invalid call to boost_time_duration_to_tm> boost_time_duration_to_tm (1, 2)
%!error <Invalid call to boost_time_duration_to_tm> boost_time_duration_to_tm ()
## A text is not decoded as a duration: it goes to the integer conversion
%!error boost_time_duration_to_tm ('01:02:03', 0, 0)
%!error <boost_time_duration_to_tm: 2147483648 hours do not fit in tm_hour> boost_time_duration_to_tm (2147483648, 0, 0)
%!error <boost_time_duration_to_tm: time_duration is out of range> boost_time_duration_to_tm (3e15, 0, 0)
## Arrays: one record of arrays, every field of the common size
%!test
%! tm = boost_time_duration_to_tm ([1; -25], [2; 0], 3);
%! assert (tm.tm_hour, [1; 25]);
%! assert (tm.tm_min, [2; 0]);
%! assert (tm.tm_sec, [3; 3]);
%! assert (tm.tm_year, [0; 0]);
%! assert (tm.tm_isdst, [-1; -1]);
%!error <^boost_time_duration_to_tm: 2147483648 hours do not fit in tm_hour \(element 2\)$> boost_time_duration_to_tm ([1, 2147483648], 0, 0)
%!error <^boost_time_duration_to_tm: SECONDS must be a finite value, got nan \(element 1\)$> boost_time_duration_to_tm ([1, 2], 0, [NaN, 1])
%!error <^boost_time_duration_to_tm: HOURS must be a real numeric scalar or array$> boost_time_duration_to_tm ({1}, 0, 0)
*/
