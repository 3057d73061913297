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
#include "time_duration_record.h"

namespace td = boost_oct::time_duration;

BOCT_DEFUN (boost_time_duration_unit, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td_unit} =} boost_time_duration_unit ()
Return the smallest possible unit of duration type, a time_duration of
1 microsecond.

This is a static member of @code{boost::posix_time::time_duration}.
Returns a struct with fields @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, and @qcode{"fractional_seconds"}.

Based on @code{boost::posix_time::time_duration::unit()}.

@example
@group
boost_time_duration_unit ()
@result{} struct with hours=0, minutes=0, seconds=0, fractional_seconds=1
@end group
@end example
@seealso{boost_time_duration_resolution, boost_time_duration_ticks_per_second, boost_time_duration_num_fractional_digits}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  return td::time_duration_to_short_struct
           (boost::posix_time::time_duration::unit ());
}

/*
%!test
%! u = boost_time_duration_unit ();
%! assert (fieldnames (u), {"hours"; "minutes"; "seconds"; "fractional_seconds"});
%! assert (struct2cell (u)', {0, 0, 0, 1});
%!error <Invalid call to boost_time_duration_unit> boost_time_duration_unit (1)
%!error <Invalid call to boost_time_duration_unit> boost_time_duration_unit ([])
*/
