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

BOCT_DEFUN (boost_chrono_steady_clock_now, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{time} =} boost_chrono_steady_clock_now ()
Return the current steady clock time as a struct with fields
@qcode{"count"} and @qcode{"unit"}.  The steady clock is monotonic and
not affected by wall-clock adjustments; the count is in nanoseconds since
the clock's epoch (on Linux, typically the time the system booted).

Based on @code{boost::chrono::steady_clock::now()}.

@example
@group
t = boost_chrono_steady_clock_now ();
@result{} t.count (nanoseconds since epoch), t.unit = 'nanoseconds'
@end group
@end example
@seealso{boost_chrono_high_resolution_clock_now, boost_chrono_steady_clock_duration}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  return chrono::duration_record (
    chrono::ns_since_epoch (boost::chrono::steady_clock::now ()));
}

/*
%!test
%! t = boost_chrono_steady_clock_now ();
%! assert (fieldnames (t), {"count"; "unit"});
%! assert (t.unit, "nanoseconds");
%! assert (isa (t.count, "double") && isreal (t.count) && isscalar (t.count));
%! assert (t.count > 0);

## Successive readings never decrease
%!test
%! c = zeros (1, 1000);
%! for i = 1:numel (c)
%!   t = boost_chrono_steady_clock_now ();
%!   c(i) = t.count;
%! endfor
%! assert (all (diff (c) >= 0));
## No argument is accepted, not even an empty one
%!error <Invalid call to boost_chrono_steady_clock_now> boost_chrono_steady_clock_now (1)
%!error <Invalid call to boost_chrono_steady_clock_now> boost_chrono_steady_clock_now ([])
%!error <Invalid call to boost_chrono_steady_clock_now> boost_chrono_steady_clock_now ('now', 2)

%!demo
%! ## Time a block of code with two readings of the steady clock: a loop,
%! ## then the same sum without it
%! t0 = boost_chrono_steady_clock_now ();
%! s = 0;
%! for k = 1:100000
%!   s += sqrt (k);
%! endfor
%! t1 = boost_chrono_steady_clock_now ();
%! v = sum (sqrt (1:100000));
%! t2 = boost_chrono_steady_clock_now ();
%! printf ("the loop:           %8.3f ms\n", (t1.count - t0.count) / 1e6);
%! printf ("sum (sqrt (1:1e5)): %8.3f ms\n", (t2.count - t1.count) / 1e6);
*/
