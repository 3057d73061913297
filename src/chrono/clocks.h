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

// What the clock functions share: the process-time record, and the wait
// of the interval measurements, which spins until the user presses Ctrl+C.

#ifndef BOCT_CLOCKS_H
#define BOCT_CLOCKS_H

#include <octave/oct.h>
#include <octave/ov-struct.h>

#include <boost/chrono/process_cpu_clocks.hpp>
#include <boost/ratio/ratio.hpp>

#include <cstdint>
#include <type_traits>

namespace boost_oct
{
  namespace chrono
  {
    // A time point's count since its clock's epoch, in nanoseconds: the clocks
    // read here all count in nanoseconds, so the count is taken as it is.
    template <typename TimePoint>
    inline std::int64_t
    ns_since_epoch (const TimePoint& t)
    {
      static_assert (std::is_same<typename TimePoint::period,
                                  boost::nano>::value,
                     "the clock counts nanoseconds");
      return t.time_since_epoch ().count ();
    }

    // END minus START as signed 64-bit counts (saturated where the difference
    // would not fit).
    std::int64_t ns_diff (std::int64_t end, std::int64_t start);

    template <typename TimePoint>
    inline std::int64_t
    elapsed_ns (const TimePoint& end, const TimePoint& start)
    {
      return ns_diff (ns_since_epoch (end), ns_since_epoch (start));
    }

    // A process-clock reading, or the difference of two: real, user and system
    // time in nanoseconds.
    typedef boost::chrono::process_cpu_clock::times cpu_times;

    // The struct "real", "user", "system", "total" (user plus system), each
    // a nanosecond count as a double.
    octave_scalar_map process_time_record (const cpu_times& t);

    // END minus START, component by component.
    cpu_times process_times_diff (const cpu_times& end,
                                  const cpu_times& start);

    // Writes the line "Press Ctrl+C to stop..." to Octave's output and flushes
    // that output all the way out (past the pager, when it is on), so that the
    // user sees the line before the wait begins.
    void show_stop_prompt ();

    // Spins, without sleeping, until the user interrupts Octave (Ctrl+C), then
    // returns normally: the interrupt ends the wait and nothing else.  The
    // session stays ready for the next interrupt.  Other pending signals are
    // handed to Octave as they come; whatever Octave raises for them other
    // than the interrupt (an error, a request to exit) passes out.
    void wait_for_interrupt ();
  }
}

#endif
