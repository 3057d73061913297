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

// Checked operations on time durations.  Special values (not-a-date-time
// and the two infinities) follow Boost's own rules; ordinary durations are
// computed on their tick counts with every step checked, so that a result
// beyond the ordinary range (max_date_time down to min_date_time), which
// Boost would wrap or turn into the tick count of a special value, is the
// failure "time_duration is out of range" instead.  Nothing here can trap,
// and nothing raises: each operation returns its value or why it has none,
// and the caller decides (usually or_fail (who)).

#ifndef BOCT_TIME_DURATION_CHECKED_H
#define BOCT_TIME_DURATION_CHECKED_H

#include "../frame/elementwise.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>
#include <limits>

namespace boost_oct
{
  namespace time_duration
  {
    typedef boost::posix_time::time_duration duration;
    typedef outcome<duration> checked_duration;

    // Tick counts of Boost's ordinary durations: max_date_time and
    // min_date_time.  The counts above and below are its special values.
    const std::int64_t max_ordinary_ticks
      = std::numeric_limits<std::int64_t>::max () - 2;
    const std::int64_t min_ordinary_ticks
      = -std::numeric_limits<std::int64_t>::max ();

    // The reasons of the failures below.
    extern const char out_of_range[];     // "time_duration is out of range"
    extern const char special_value[];    // "time_duration is a special value"
    extern const char not_a_date_time[];  // "time_duration is not-a-date-time"
    extern const char division_by_zero[]; // "division by zero"

    // The ordinary duration of TICKS microseconds; out of range beyond the
    // ordinary tick range.
    checked_duration from_ticks (std::int64_t ticks);

    // Boost's time_duration (HOURS, MINUTES, SECONDS, FRACTIONAL_SECONDS):
    // any negative component makes the whole duration negative.  A total
    // beyond the ordinary range is out of range, except that the four
    // components Boost's accessors give for a special value (the record of
    // not-a-date-time or an infinity: hours 2562047788, minutes 0, seconds
    // 54 and fractional seconds 775806 or 775807, or all negated with
    // 775808) stand for that special value, so that every record read back
    // means what it meant.
    checked_duration compose (std::int64_t hours, std::int64_t minutes,
                              std::int64_t seconds,
                              std::int64_t fractional_seconds);

    // A + B, A - B.
    checked_duration plus (const duration& a, const duration& b);
    checked_duration minus (const duration& a, const duration& b);

    // TD * K and TD / K; a zero K in the quotient is a division by zero.
    checked_duration times (const duration& td, int k);
    checked_duration divided (const duration& td, int k);

    // -TD and |TD| (Boost's invert_sign () and abs ()).
    checked_duration invert_sign (const duration& td);
    checked_duration abs (const duration& td);

    // TD itself, special or not.
    inline duration as_is (const duration& td)
    {
      return td;
    }

    // TD itself where it is ordinary; a special value fails.
    checked_duration ordinary (const duration& td);

    // TD itself unless it is not-a-date-time, which has no text.
    checked_duration formattable (const duration& td);

    // TD in nanoseconds, the true product of its ticks and 1000 rounded
    // once to a double: exact wherever it fits 53 bits, never wrapped.  TD
    // must be ordinary.
    double total_nanoseconds (const duration& td);
  }
}

#endif
