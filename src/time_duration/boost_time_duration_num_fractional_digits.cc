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

BOCT_DEFUN (boost_time_duration_num_fractional_digits, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{num_digits} =} boost_time_duration_num_fractional_digits ()
Return the number of fractional digits the time resolution has.
For example, 9 for nano, 6 for micro, 3 for milli, etc.

This is a static member of @code{boost::posix_time::time_duration}.

Based on @code{boost::posix_time::time_duration::num_fractional_digits()}.

@example
@group
boost_time_duration_num_fractional_digits ()
@result{} 6
@end group
@end example
@seealso{boost_time_duration_resolution, boost_time_duration_ticks_per_second}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  return octave_value
           (double (boost::posix_time::time_duration::num_fractional_digits ()));
}

/*
%!assert (boost_time_duration_num_fractional_digits (), 6)
%!assert (class (boost_time_duration_num_fractional_digits ()), "double")
%!error <Invalid call to boost_time_duration_num_fractional_digits> boost_time_duration_num_fractional_digits (1)
*/
