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

#include "chrono_checked.h"

#include <limits>

namespace boost_oct
{
  namespace chrono
  {
    static const char *const does_not_fit
      = "the result does not fit in a signed 64-bit count of nanoseconds";
    static const char *const by_zero = "division by zero";

    outcome<std::int64_t>
    checked_sum (std::int64_t a, std::int64_t b)
    {
      std::int64_t r;
      if (__builtin_add_overflow (a, b, &r))
        return outcome<std::int64_t>::failure (does_not_fit);
      return r;
    }

    outcome<std::int64_t>
    checked_difference (std::int64_t a, std::int64_t b)
    {
      std::int64_t r;
      if (__builtin_sub_overflow (a, b, &r))
        return outcome<std::int64_t>::failure (does_not_fit);
      return r;
    }

    outcome<std::int64_t>
    checked_product (std::int64_t a, std::int64_t b)
    {
      std::int64_t r;
      if (__builtin_mul_overflow (a, b, &r))
        return outcome<std::int64_t>::failure (does_not_fit);
      return r;
    }

    outcome<std::int64_t>
    checked_quotient (std::int64_t a, std::int64_t b)
    {
      if (b == 0)
        return outcome<std::int64_t>::failure (by_zero);
      if (b == -1 && a == std::numeric_limits<std::int64_t>::min ())
        return outcome<std::int64_t>::failure (does_not_fit);
      return a / b;
    }

    outcome<std::int64_t>
    checked_remainder (std::int64_t a, std::int64_t b)
    {
      if (b == 0)
        return outcome<std::int64_t>::failure (by_zero);
      // INT64_MIN % -1 traps on x86-64 although its value, 0, fits.
      if (b == -1)
        return std::int64_t (0);
      return a % b;
    }

    outcome<double>
    checked_ratio (std::int64_t a, std::int64_t b)
    {
      if (b == 0)
        return outcome<double>::failure (by_zero);
      return double (a) / double (b);
    }
  }
}
