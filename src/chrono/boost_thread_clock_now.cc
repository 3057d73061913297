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

BOCT_DEFUN (boost_thread_clock_now, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{time} =} boost_thread_clock_now ()
Return the current thread CPU clock time as a struct with fields
@qcode{"count"} and @qcode{"unit"}.  The thread clock measures the CPU
time consumed by the current thread (the Octave interpreter's); the count
is in nanoseconds.

An error is raised if the platform does not support the thread clock.

Based on @code{boost::chrono::thread_clock::now()}.

@example
@group
t = boost_thread_clock_now ();
@result{} t.count (nanoseconds since thread clock epoch), t.unit = 'nanoseconds'
@end group
@end example
@seealso{boost_process_cpu_clock_now, boost_thread_clock_duration}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  try
    {
      return chrono::duration_record (
        chrono::ns_since_epoch (boost::chrono::thread_clock::now ()));
    }
  catch (...)
    {
      boost_oct::raise_as_error (std::string (who) + ": thread clock not "
                                 "supported on this platform: ");
    }
}

/*
%!test
%! t = boost_thread_clock_now ();
%! assert (fieldnames (t), {"count"; "unit"});
%! assert (t.unit, "nanoseconds");
%! assert (isa (t.count, "double") && isreal (t.count) && isscalar (t.count));
%! assert (t.count >= 0);

## It counts the interpreter thread's CPU time: busy work makes it grow
%!test
%! t1 = boost_thread_clock_now ();
%! t0 = tic ();
%! do
%!   sum (rand (1e4, 1));
%!   t2 = boost_thread_clock_now ();
%! until (t2.count > t1.count + 1e6 || toc (t0) > 10)
%! assert (t2.count > t1.count + 1e6);
## No argument is accepted, not even an empty one
%!error <Invalid call to boost_thread_clock_now> boost_thread_clock_now (1)
%!error <Invalid call to boost_thread_clock_now> boost_thread_clock_now ([])
%!error <Invalid call to boost_thread_clock_now> boost_thread_clock_now ('now', 2)
*/
