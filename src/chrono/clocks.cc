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

#include <octave/quit.h>
#include <octave/pager.h>

#include <csignal>
#include <limits>

namespace
{
  // a - b and a + b, saturated instead of overflowing.  Clock readings are
  // far from the limits; this only keeps the arithmetic defined for any
  // count.
  std::int64_t
  sat_sub (std::int64_t a, std::int64_t b)
  {
    std::int64_t r;
    if (! __builtin_sub_overflow (a, b, &r))
      return r;
    return b < 0 ? std::numeric_limits<std::int64_t>::max ()
                 : std::numeric_limits<std::int64_t>::min ();
  }

  std::int64_t
  sat_add (std::int64_t a, std::int64_t b)
  {
    std::int64_t r;
    if (! __builtin_add_overflow (a, b, &r))
      return r;
    return b > 0 ? std::numeric_limits<std::int64_t>::max ()
                 : std::numeric_limits<std::int64_t>::min ();
  }

  // Reads and clears Octave's "signal caught" flag in one atomic step, so
  // that a signal arriving between the test and the clearing is never
  // lost.  Octave 7 declares the flag a volatile sig_atomic_t, later
  // versions a std::atomic<bool>; overload resolution picks the form that
  // matches the host's declaration.
  inline bool
  take_signal_flag (volatile sig_atomic_t& flag)
  {
    return __atomic_exchange_n (&flag, 0, __ATOMIC_SEQ_CST) != 0;
  }

  template <typename Atomic>
  inline bool
  take_signal_flag (Atomic& flag)
  {
    bool expected = true;
    return flag.compare_exchange_strong (expected, false);
  }
}

namespace boost_oct
{
  namespace chrono
  {
    std::int64_t
    ns_diff (std::int64_t end, std::int64_t start)
    {
      return sat_sub (end, start);
    }

    cpu_times
    process_times_diff (const cpu_times& end, const cpu_times& start)
    {
      return cpu_times (sat_sub (end.real, start.real),
                            sat_sub (end.user, start.user),
                            sat_sub (end.system, start.system));
    }

    octave_scalar_map
    process_time_record (const cpu_times& t)
    {
      octave_scalar_map m;
      m.setfield ("real", double (t.real));
      m.setfield ("user", double (t.user));
      m.setfield ("system", double (t.system));
      m.setfield ("total", double (sat_add (t.user, t.system)));
      return m;
    }

    void
    show_stop_prompt ()
    {
      octave::__stdout__ () << "Press Ctrl+C to stop...\n";
      octave::flush_stdout ();
    }

    void
    wait_for_interrupt ()
    {
      for (;;)
        {
          if (! take_signal_flag (octave_signal_caught))
            continue;
          try
            {
              octave_handle_signal ();
            }
          catch (const octave::interrupt_exception&)
            {
              // Octave marks an interrupt as being handled until its top level
              // recovers from it.  The interrupt ends here, so clear the mark
              // as that recovery does: the next Ctrl+C is then a fresh first
              // one (left marked, it would be swallowed, and the one after it
              // would count as a second press).
              octave_interrupt_state = 0;
              return;
            }
        }
    }
  }
}
