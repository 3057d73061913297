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

// Signed 64-bit arithmetic on nanosecond counts that never wraps and never
// traps: a result that does not fit raises "WHO: the result does not fit in
// a signed 64-bit count of nanoseconds".

#ifndef BOCT_CHECKED_COUNT_H
#define BOCT_CHECKED_COUNT_H

#include <cstdint>

namespace boost_oct
{
  namespace chrono
  {
    std::int64_t checked_sum (const char *who, std::int64_t a, std::int64_t b);
    std::int64_t checked_difference (const char *who, std::int64_t a,
                                     std::int64_t b);
    std::int64_t checked_product (const char *who, std::int64_t a,
                                  std::int64_t b);

    // A / B truncated toward zero; B is not 0.  The most negative count
    // divided by -1 does not fit.
    std::int64_t checked_quotient (const char *who, std::int64_t a,
                                   std::int64_t b);

    // A % B with the sign of A; B is not 0.  Any count modulo -1 is 0,
    // the most negative one included.
    std::int64_t safe_remainder (std::int64_t a, std::int64_t b);
  }
}

#endif
