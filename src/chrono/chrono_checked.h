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

// Arithmetic on nanosecond counts in signed 64 bits that never wraps and
// never traps.  Each operation returns its result or a failure: "the result
// does not fit in a signed 64-bit count of nanoseconds", or "division by
// zero" for a divisor of 0.

#ifndef BOCT_CHRONO_CHECKED_H
#define BOCT_CHRONO_CHECKED_H

#include "../frame/elementwise.h"

#include <cstdint>

namespace boost_oct
{
  namespace chrono
  {
    outcome<std::int64_t> checked_sum (std::int64_t a, std::int64_t b);
    outcome<std::int64_t> checked_difference (std::int64_t a, std::int64_t b);
    outcome<std::int64_t> checked_product (std::int64_t a, std::int64_t b);

    // A / B truncated toward zero.  The most negative count divided by -1
    // does not fit.
    outcome<std::int64_t> checked_quotient (std::int64_t a, std::int64_t b);

    // A % B with the sign of A.  Any count modulo -1 is 0, the most
    // negative one included.
    outcome<std::int64_t> checked_remainder (std::int64_t a, std::int64_t b);

    // A / B divided as doubles.
    outcome<double> checked_ratio (std::int64_t a, std::int64_t b);
  }
}

#endif
