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

BOCT_DEFUN (boost_time_duration_is_negative, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{tf} =} boost_time_duration_is_negative (@var{td})
@deftypefnx {Loadable Function} {@var{tf} =} boost_time_duration_is_negative (@var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{tf} =} boost_time_duration_is_negative (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Return true if the time duration is negative, false otherwise.

The input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("a logical array") R"--(
Based on @code{boost::posix_time::time_duration::is_negative()}.

@example
@group
boost_time_duration_is_negative (-1, 0, 0)
@result{} 1
@end group
@end example
@seealso{boost_time_duration_is_special, boost_time_duration_is_positive, boost_time_duration_is_zero}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const td::one_duration a (who, args);
  return boost_oct::each_logical (who, a, [] (const td::duration& t)
  {
    return t.is_negative ();
  });
}

/*
%!assert (boost_time_duration_is_negative (-1, 0, 0), true)
%!assert (boost_time_duration_is_negative ('neg_infin'), true)
%!error <Invalid call to boost_time_duration_is_negative> boost_time_duration_is_negative ()
%!error <only 2 numbers are given> boost_time_duration_is_negative (1, 2)
*/
