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

BOCT_DEFUN (boost_chrono_steady_clock_duration, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{dur} =} boost_chrono_steady_clock_duration ()
Measure the elapsed monotonic time using
@code{boost::chrono::steady_clock}, which is monotonic and not affected by
system time adjustments.  The elapsed time is returned as a struct with
fields @qcode{"count"} (nanoseconds) and @qcode{"unit"}.

The function prints @samp{Press Ctrl+C to stop...} and enters an
infinite loop; press Ctrl+C to exit it.  The interrupt ends the loop, not
the call: the measurement is returned as usual and the session goes on.

Based on @code{boost::chrono::steady_clock::now()}.

@example
@group
dur = boost_chrono_steady_clock_duration ();
@print{} Press Ctrl+C to stop...
@result{} dur.count (elapsed nanoseconds), dur.unit = 'nanoseconds'
@end group
@end example
@seealso{boost_chrono_steady_clock_now, boost_chrono_high_resolution_clock_duration}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  const auto start = boost::chrono::steady_clock::now ();
  chrono::show_stop_prompt ();
  chrono::wait_for_interrupt ();
  const auto end = boost::chrono::steady_clock::now ();
  return chrono::duration_record (chrono::elapsed_ns (end, start));
}

/*
## Any argument is refused at once: no prompt, no wait
%!error <Invalid call to boost_chrono_steady_clock_duration> boost_chrono_steady_clock_duration (1)
%!error <Invalid call to boost_chrono_steady_clock_duration> boost_chrono_steady_clock_duration ([])
%!test
%! out = evalc ("try, boost_chrono_steady_clock_duration ('x'); end_try_catch");
%! assert (out, "");
*/
