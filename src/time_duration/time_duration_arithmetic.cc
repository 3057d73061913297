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

#include "time_duration_arithmetic.h"

#include <cmath>
#include <cstdio>

namespace pt = boost::posix_time;

namespace td_arith
{
  void
  out_of_range (const char *who)
  {
    boost_oct::fail (who, "time_duration is out of range");
  }

  pt::time_duration
  from_ticks (const char *who, int64_t ticks)
  {
    if (ticks > max_ordinary_ticks || ticks < min_ordinary_ticks)
      out_of_range (who);
    // One negative component makes the whole duration negative, so the
    // fractional seconds alone carry the count with its sign.
    return pt::time_duration (0, 0, 0, ticks);
  }

  pt::time_duration
  plus (const char *who, const pt::time_duration& a,
        const pt::time_duration& b)
  {
    if (a.is_special () || b.is_special ())
      return a + b;
    int64_t t;
    if (__builtin_add_overflow (a.ticks (), b.ticks (), &t))
      out_of_range (who);
    return from_ticks (who, t);
  }

  pt::time_duration
  minus (const char *who, const pt::time_duration& a,
         const pt::time_duration& b)
  {
    if (a.is_special () || b.is_special ())
      return a - b;
    int64_t t;
    if (__builtin_sub_overflow (a.ticks (), b.ticks (), &t))
      out_of_range (who);
    return from_ticks (who, t);
  }

  pt::time_duration
  times (const char *who, const pt::time_duration& td, int k)
  {
    if (td.is_special ())
      return td * k;
    int64_t t;
    if (__builtin_mul_overflow (td.ticks (), int64_t (k), &t))
      out_of_range (who);
    return from_ticks (who, t);
  }

  pt::time_duration
  divided (const char *who, const pt::time_duration& td, int k)
  {
    if (k == 0)
      boost_oct::fail (who, "division by zero");
    if (td.is_special ())
      return td / k;
    // An ordinary count is never INT64_MIN, so even k = -1 cannot trap;
    // it can still leave the ordinary range (min_date_time / -1).
    return from_ticks (who, td.ticks () / k);
  }

  pt::time_duration
  invert_sign (const char *who, const pt::time_duration& td)
  {
    if (td.is_special ())
      return td.invert_sign ();
    return from_ticks (who, -td.ticks ());
  }

  pt::time_duration
  abs (const char *who, const pt::time_duration& td)
  {
    return td.is_negative () ? invert_sign (who, td) : td;
  }

  int
  int_operand (const char *who, const octave_value& v, const char *name,
               bool zero_for_nan)
  {
    // One real number: an array, a complex number or a text is refused
    // rather than reduced to its first element or its real part.
    if (! (v.isnumeric () || v.islogical ()) || v.iscomplex ()
        || v.numel () != 1)
      boost_oct::fail (who, "%s must be a real scalar", name);
    const double d = v.double_value ();
    if (std::isnan (d) && zero_for_nan)
      return 0;
    const double t = std::trunc (d);
    if (! (t >= std::numeric_limits<int>::min ()
           && t <= std::numeric_limits<int>::max ()))
      {
        // The value as Octave writes it: NaN, Inf, -Inf or the number.
        char text[32];
        if (std::isnan (d))
          std::snprintf (text, sizeof text, "NaN");
        else if (std::isinf (d))
          std::snprintf (text, sizeof text, d > 0 ? "Inf" : "-Inf");
        else
          std::snprintf (text, sizeof text, "%.15g", d);
        boost_oct::fail (who, "%s must be a number from %d to %d, not %s",
                         name, std::numeric_limits<int>::min (),
                         std::numeric_limits<int>::max (), text);
      }
    return int (t);
  }

  double
  total_nanoseconds (const pt::time_duration& td)
  {
    // The product needs up to 74 bits; the conversion from 128 bits
    // rounds to nearest once.
    return double (__int128 (td.ticks ()) * 1000);
  }

  void
  refuse_special (const char *who, const pt::time_duration& td)
  {
    if (td.is_special ())
      boost_oct::fail (who, "time_duration is a special value");
  }
}
