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

#include "../frame/frame.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

BOCT_DEFUN (boost_time_duration_ticks_per_second, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{ticks} =} boost_time_duration_ticks_per_second ()
Return the number of ticks in a second.  For example, if the duration
supports nanoseconds then the returned result will be 1,000,000,000
(1e+9).

This is a static member of @code{boost::posix_time::time_duration}.

Based on @code{boost::posix_time::time_duration::ticks_per_second()}.

@example
@group
boost_time_duration_ticks_per_second ()
@result{} 1000000
@end group
@end example
@seealso{boost_time_duration_resolution, boost_time_duration_num_fractional_digits, boost_time_duration_ticks}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  return octave_value
           (double (boost::posix_time::time_duration::ticks_per_second ()));
}

/*
%!assert (boost_time_duration_ticks_per_second (), 1e6)
%!assert (class (boost_time_duration_ticks_per_second ()), "double")
## The tick of the other functions is this one: a second is 1e6 ticks
%!assert (boost_time_duration_ticks (0, 0, 1), boost_time_duration_ticks_per_second ())
%!error <Invalid call to boost_time_duration_ticks_per_second> boost_time_duration_ticks_per_second ('x')
*/
