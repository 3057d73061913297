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

BOCT_DEFUN (boost_chrono_high_resolution_clock_now, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{time} =} boost_chrono_high_resolution_clock_now ()
Return the current high resolution clock time as a struct with fields
@qcode{"count"} and @qcode{"unit"}.  The high resolution clock is
typically the clock with the shortest tick period on the system; here it
is the steady clock.  The count
is in nanoseconds since the clock's epoch.

Based on @code{boost::chrono::high_resolution_clock::now()}.

@example
@group
t = boost_chrono_high_resolution_clock_now ();
@result{} t.count (nanoseconds since epoch), t.unit = 'nanoseconds'
@end group
@end example
@seealso{boost_chrono_steady_clock_now, boost_chrono_high_resolution_clock_duration}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  return chrono::duration_record (
    chrono::ns_since_epoch (boost::chrono::high_resolution_clock::now ()));
}

/*
%!test
%! t = boost_chrono_high_resolution_clock_now ();
%! assert (fieldnames (t), {"count"; "unit"});
%! assert (t.unit, "nanoseconds");
%! assert (isa (t.count, "double") && isreal (t.count) && isscalar (t.count));

## It reads the steady clock: a reading falls between two steady readings,
## and successive readings never decrease
%!test
%! for i = 1:100
%!   s1 = boost_chrono_steady_clock_now ();
%!   h = boost_chrono_high_resolution_clock_now ();
%!   s2 = boost_chrono_steady_clock_now ();
%!   assert (s1.count <= h.count && h.count <= s2.count);
%! endfor
%! h2 = boost_chrono_high_resolution_clock_now ();
%! assert (h2.count >= h.count);
## No argument is accepted, not even an empty one
%!error <Invalid call to boost_chrono_high_resolution_clock_now> boost_chrono_high_resolution_clock_now (1)
%!error <Invalid call to boost_chrono_high_resolution_clock_now> boost_chrono_high_resolution_clock_now ([])
%!error <Invalid call to boost_chrono_high_resolution_clock_now> boost_chrono_high_resolution_clock_now ('now', 2)
*/
