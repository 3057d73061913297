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

// Checked arithmetic on time durations.  Special values (not-a-date-time
// and the two infinities) follow Boost's own rules; ordinary durations are
// computed on their tick counts with every step checked, so that a result
// beyond the ordinary range (max_date_time down to min_date_time), which
// Boost would wrap or turn into the tick count of a special value, raises
// "WHO: time_duration is out of range" instead.  Nothing here can trap.

#ifndef BOCT_TIME_DURATION_ARITHMETIC_H
#define BOCT_TIME_DURATION_ARITHMETIC_H

#include "../frame/frame.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>
#include <limits>

namespace td_arith
{
  // Tick counts of Boost's ordinary durations: max_date_time and
  // min_date_time.  The counts above and below are its special values.
  const int64_t max_ordinary_ticks = std::numeric_limits<int64_t>::max () - 2;
  const int64_t min_ordinary_ticks = -std::numeric_limits<int64_t>::max ();

  // Raises "WHO: time_duration is out of range".
  [[noreturn]] void out_of_range (const char *who);

  // The ordinary duration of TICKS microseconds; out of range beyond the
  // ordinary tick range.
  boost::posix_time::time_duration
  from_ticks (const char *who, int64_t ticks);

  // A + B, A - B.
  boost::posix_time::time_duration
  plus (const char *who, const boost::posix_time::time_duration& a,
        const boost::posix_time::time_duration& b);
  boost::posix_time::time_duration
  minus (const char *who, const boost::posix_time::time_duration& a,
         const boost::posix_time::time_duration& b);

  // TD * K and TD / K.  A zero K in the quotient raises
  // "WHO: division by zero".
  boost::posix_time::time_duration
  times (const char *who, const boost::posix_time::time_duration& td, int k);
  boost::posix_time::time_duration
  divided (const char *who, const boost::posix_time::time_duration& td,
           int k);

  // -TD and |TD| (Boost's invert_sign () and abs ()).
  boost::posix_time::time_duration
  invert_sign (const char *who, const boost::posix_time::time_duration& td);
  boost::posix_time::time_duration
  abs (const char *who, const boost::posix_time::time_duration& td);

  // The integer operand of multiply_by_days and divide_by_days, read from
  // V, which must be a real numeric or logical scalar, and truncated toward
  // zero (2.9 acts as 2).  NAME is
  // the argument's name in the messages.  Values outside the int range,
  // infinities and NaN are refused, except that a divisor NaN is taken as
  // zero when ZERO_FOR_NAN is set (it then meets the division-by-zero
  // error).
  int int_operand (const char *who, const octave_value& v, const char *name,
                   bool zero_for_nan);

  // TD in nanoseconds, the true product of its ticks and 1000 rounded once
  // to a double: exact wherever it fits 53 bits, never wrapped.  TD must
  // be ordinary.
  double total_nanoseconds (const boost::posix_time::time_duration& td);

  // Raises "WHO: time_duration is a special value" for a special TD.
  void refuse_special (const char *who,
                       const boost::posix_time::time_duration& td);
}

#endif
