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

BOCT_DEFUN (boost_process_cpu_clock_now, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{time} =} boost_process_cpu_clock_now ()
Return the current process CPU clock time as a struct with fields
@qcode{"real"} (wall clock), @qcode{"user"}, @qcode{"system"} and
@qcode{"total"} (= user + system), each in nanoseconds.  The process CPU
clock measures the CPU time consumed by the current process (all its
threads), in steps of the system's clock tick.

Based on @code{boost::chrono::process_cpu_clock::now()}.

@example
@group
t = boost_process_cpu_clock_now ();
@result{} t.real (wall clock time in nanoseconds),
   t.user (user CPU time in nanoseconds),
   t.system (system CPU time in nanoseconds),
   t.total (user + system CPU time in nanoseconds)
@end group
@end example
@seealso{boost_thread_clock_now, boost_process_cpu_clock_duration}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  const auto t = boost::chrono::process_cpu_clock::now ();
  return chrono::process_time_record (t.time_since_epoch ().count ());
}

/*
%!test
%! t = boost_process_cpu_clock_now ();
%! assert (fieldnames (t), {"real"; "user"; "system"; "total"});
%! assert (cellfun (@(v) isa (v, "double") && isscalar (v), struct2cell (t)));
%! assert (t.real > 0 && t.user >= 0 && t.system >= 0);
%! assert (t.total, t.user + t.system);

## User time grows with busy work (it advances in clock ticks)
%!test
%! t1 = boost_process_cpu_clock_now ();
%! t0 = tic ();
%! do
%!   sum (rand (1e4, 1));
%!   t2 = boost_process_cpu_clock_now ();
%! until (t2.user > t1.user || toc (t0) > 10)
%! assert (t2.user > t1.user);
%! assert (t2.real >= t1.real);    # real and user time move in separate clock ticks
%! assert (t2.total, t2.user + t2.system);
## No argument is accepted, not even an empty one
%!error <Invalid call to boost_process_cpu_clock_now> boost_process_cpu_clock_now (1)
%!error <Invalid call to boost_process_cpu_clock_now> boost_process_cpu_clock_now ([])
%!error <Invalid call to boost_process_cpu_clock_now> boost_process_cpu_clock_now ('now', 2)

%!demo
%! ## Waiting adds real time only; computing adds user time as well
%! ms = @(a, b, f) (b.(f) - a.(f)) / 1e6;
%! t0 = boost_process_cpu_clock_now ();
%! pause (0.2);
%! t1 = boost_process_cpu_clock_now ();
%! s = 0;
%! for k = 1:300000
%!   s += k;
%! endfor
%! t2 = boost_process_cpu_clock_now ();
%! printf ("pause (0.2): real %7.1f ms, user %7.1f ms, system %7.1f ms\n",
%!         ms (t0, t1, "real"), ms (t0, t1, "user"), ms (t0, t1, "system"));
%! printf ("a loop:      real %7.1f ms, user %7.1f ms, system %7.1f ms\n",
%!         ms (t1, t2, "real"), ms (t1, t2, "user"), ms (t1, t2, "system"));
*/
