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

BOCT_DEFUN (boost_time_duration_total_nanoseconds, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{total_ns} =} boost_time_duration_total_nanoseconds (@var{td})
@deftypefnx {Loadable Function} {@var{total_ns} =} boost_time_duration_total_nanoseconds (@var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{total_ns} =} boost_time_duration_total_nanoseconds (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Get the total number of nanoseconds truncating any remaining digits from a
time duration.
Beyond about 292 years the count leaves the range of a signed 64-bit
integer; the result is then the exact count rounded to the nearest double,
never a wrapped value.

The input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("a double array") R"--(
@strong{Note:} Calling this function on a special value time_duration
(@qcode{"not_a_date_time"}, @qcode{"pos_infin"} or @qcode{"neg_infin"})
raises an error.

Based on @code{boost::posix_time::time_duration::total_nanoseconds()}.

@example
@group
boost_time_duration_total_nanoseconds (1, 2, 3, 123456789)
@result{} 3846456789000
@end group
@end example
@seealso{boost_time_duration_total_microseconds}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const td::one_duration a (who, args);
  return boost_oct::each_real (who, a, [&] (const td::duration& d)
  {
    const td::duration t = td::ordinary (d).or_fail (who);
    return td::total_nanoseconds (t);
  });
}

/*
%!assert (boost_time_duration_total_nanoseconds (1, 2, 3, 123456789), 3846456789000)
## Beyond 2^63 nanoseconds (about 292 years) the true product, rounded once
## to a double: never wrapped, and not the product of an already rounded
## tick count (which would give 7656362520268397e6 here)
%!assert (boost_time_duration_total_nanoseconds ('max_date_time'), 9223372036854775805000)
%!assert (boost_time_duration_total_nanoseconds ('min_date_time'), -9223372036854775807000)
%!assert (boost_time_duration_total_nanoseconds ('2126767366:44:28.398055'), 7656362520268398055000)
## Counts that fit 53 bits stay exact
%!assert (boost_time_duration_total_nanoseconds (2562048, 0, 0), 9223372800000000000)
%!assert (boost_time_duration_total_nanoseconds (0, 0, 0, 9007199254740), 9007199254740000)
%!assert (boost_time_duration_total_nanoseconds (0, 0, 0, -9007199254740), -9007199254740000)
%!error <boost_time_duration_total_nanoseconds: time_duration is a special value> boost_time_duration_total_nanoseconds ('neg_infin')
%!error <Invalid call to boost_time_duration_total_nanoseconds> boost_time_duration_total_nanoseconds ()
*/
