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

BOCT_DEFUN (boost_time_duration_minutes, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{minutes} =} boost_time_duration_minutes (@var{td})
@deftypefnx {Loadable Function} {@var{minutes} =} boost_time_duration_minutes (@var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{minutes} =} boost_time_duration_minutes (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Get the number of normalized minutes +/- (0..59) from a time duration.

The input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("a double array") R"--(
@strong{Note:} Calling this function on a special value time_duration
(@qcode{"not_a_date_time"}, @qcode{"pos_infin"} or @qcode{"neg_infin"})
raises an error.

Based on @code{boost::posix_time::time_duration::minutes()}.

@example
@group
boost_time_duration_minutes (1, 2, 3)
@result{} 2
@end group
@end example
@seealso{boost_time_duration_hours, boost_time_duration_seconds}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const td::one_duration a (who, args);
  return boost_oct::each_real (who, a, [&] (const td::duration& d)
  {
    const td::duration t = td::ordinary (d).or_fail (who);
    return double (t.minutes ());
  });
}

/*
%!assert (boost_time_duration_minutes (1, 2, 3), 2)
%!assert (boost_time_duration_minutes (-1, 30, 0), -30)
%!assert (boost_time_duration_minutes (0, 90, 0), 30)
%!error <boost_time_duration_minutes: time_duration is a special value> boost_time_duration_minutes ('neg_infin')
%!error <Invalid call to boost_time_duration_minutes> boost_time_duration_minutes ()
*/
