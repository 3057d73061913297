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

#include "clocks.h"
#include "chrono_record.h"

#include "../frame/frame.h"

namespace chrono = boost_oct::chrono;

BOCT_DEFUN (boost_chrono_system_clock_now, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{time} =} boost_chrono_system_clock_now ()
Return the current system clock time as a struct with fields
@qcode{"count"} and @qcode{"unit"}.  The count is the number of
nanoseconds since the system clock epoch (typically 1970-01-01 UTC);
@qcode{"unit"} is @qcode{'nanoseconds'}.

A count near the present date exceeds 2^53, so it is the nearest double:
a multiple of 256 nanoseconds.

Based on @code{boost::chrono::system_clock::now()}.

@example
@group
t = boost_chrono_system_clock_now ();
@result{} t.count (nanoseconds since epoch), t.unit = 'nanoseconds'
@end group
@end example
@seealso{boost_chrono_steady_clock_now, boost_chrono_system_clock_duration}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  return chrono::duration_record (
    chrono::ns_since_epoch (boost::chrono::system_clock::now ()));
}

/*
%!test
%! t = boost_chrono_system_clock_now ();
%! assert (fieldnames (t), {"count"; "unit"});
%! assert (t.unit, "nanoseconds");
%! assert (isa (t.count, "double") && isreal (t.count) && isscalar (t.count));
%! ## the same time as Octave's own clock, to the nearest double
%! assert (abs (t.count / 1e9 - time ()), 0, 60);
%! assert (t.count > 2^60 && mod (t.count, 256) == 0);
## No argument is accepted, not even an empty one
%!error <Invalid call to boost_chrono_system_clock_now> boost_chrono_system_clock_now (1)
%!error <Invalid call to boost_chrono_system_clock_now> boost_chrono_system_clock_now ([])
%!error <Invalid call to boost_chrono_system_clock_now> boost_chrono_system_clock_now ('now', 2)
*/
