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

namespace td = boost_oct::time_duration;

BOCT_DEFUN (boost_time_duration_hours, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{hours} =} boost_time_duration_hours (@var{td})
@deftypefnx {Loadable Function} {@var{hours} =} boost_time_duration_hours (@var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{hours} =} boost_time_duration_hours (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Get the number of normalized hours from a time duration.

The input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("a double array") R"--(
@strong{Note:} Calling this function on a special value time_duration
(@qcode{"not_a_date_time"}, @qcode{"pos_infin"} or @qcode{"neg_infin"})
raises an error.

Based on @code{boost::posix_time::time_duration::hours()}.

@example
@group
boost_time_duration_hours (1, 2, 3)
@result{} 1
@end group
@end example
@seealso{boost_time_duration_minutes, boost_time_duration_seconds, boost_time_duration_total_seconds}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const td::one_duration a (who, args);
  return boost_oct::each_real (who, a, [&] (const td::duration& d)
  {
    const td::duration t = td::ordinary (d).or_fail (who);
    return double (t.hours ());
  });
}

/*
%!assert (boost_time_duration_hours (1, 2, 3), 1)
%!assert (boost_time_duration_hours (-1, 30, 0), -1)
%!assert (boost_time_duration_hours (0, 90, 0), 1)
%!assert (class (boost_time_duration_hours (1, 2, 3)), "double")

## Every numeric query over a table of durations; columns: hours, minutes,
## seconds, fractional_seconds, total_seconds, total_milliseconds,
## total_microseconds, total_nanoseconds, ticks.  Every value carries the
## duration's sign; max_date_time and min_date_time are ordinary.
%!shared queries
%! queries = {@boost_time_duration_hours, @boost_time_duration_minutes, ...
%!            @boost_time_duration_seconds, @boost_time_duration_fractional_seconds, ...
%!            @boost_time_duration_total_seconds, @boost_time_duration_total_milliseconds, ...
%!            @boost_time_duration_total_microseconds, @boost_time_duration_total_nanoseconds, ...
%!            @boost_time_duration_ticks};
%!test
%! cases = {
%!  {1, 2, 3}, [1, 2, 3, 0, 3723, 3723000, 3723000000, 3723000000000, 3723000000]
%!  {-1, 30, 0}, [-1, -30, 0, 0, -5400, -5400000, -5400000000, -5400000000000, -5400000000]
%!  {0, 90, 0}, [1, 30, 0, 0, 5400, 5400000, 5400000000, 5400000000000, 5400000000]
%!  {0, 0, 0, 1999}, [0, 0, 0, 1999, 0, 1, 1999, 1999000, 1999]
%!  {0, 0, 0, -1999}, [0, 0, 0, -1999, 0, -1, -1999, -1999000, -1999]
%!  {1, 2, 3, 123456789}, [1, 4, 6, 456789, 3846, 3846456, 3846456789, 3846456789000, 3846456789]
%!  {'-01:30:00.5'}, [-1, -30, 0, -500000, -5400, -5400500, -5400500000, -5400500000000, -5400500000]
%!  {struct("seconds", -59, "fractional_seconds", 1)}, [0, 0, -59, -1, -59, -59000, -59000001, -59000001000, -59000001]
%!  {'max_date_time'}, [2562047788, 0, 54, 775805, 9223372036854, 9223372036854775, 9223372036854775805, 9223372036854775805000, 9223372036854775805]
%!  {'min_date_time'}, [-2562047788, 0, -54, -775807, -9223372036854, -9223372036854775, -9223372036854775807, -9223372036854775807000, -9223372036854775807]
%! };
%! for i = 1:rows (cases)
%!   got = cellfun (@(q) q (cases{i,1}{:}), queries);
%!   assert ([i, got], [i, cases{i,2}]);
%! endfor

## Every query refuses every special value with its own message
%!test
%! for q = queries
%!   for s = {"pos_infin", "neg_infin", "not_a_date_time"}
%!     try
%!       q{1} (s{1});
%!       error ("%s accepted %s", func2str (q{1}), s{1});
%!     catch err
%!       assert (err.message, [func2str(q{1}) ": time_duration is a special value"]);
%!     end_try_catch
%!   endfor
%! endfor
%!error <boost_time_duration_hours: time_duration is a special value> boost_time_duration_hours ('pos_infin')
%!error <Invalid call to boost_time_duration_hours> boost_time_duration_hours ()
## Arrays: a query per element; a special element is refused with its index
%!assert (boost_time_duration_hours ([1, 2; -3, 40], 30, 0), [1, 2; -3, 40])
%!assert (boost_time_duration_hours ({"01:00:00"; "-02:59:59"}), [1; -2])
%!assert (boost_time_duration_total_nanoseconds (0, 0, 0, [int64(1), int64(2)^53 + 1]), [1000, 9007199254740993000])
%!assert (size (boost_time_duration_hours (zeros (3, 0), 0, 0)), [3, 0])
%!error <^boost_time_duration_hours: time_duration is a special value \(element 2\)$> boost_time_duration_hours ({"01:00:00", "pos_infin", "x"})
*/
