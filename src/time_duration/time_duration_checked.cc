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

#include "time_duration_checked.h"

namespace pt = boost::posix_time;

namespace boost_oct
{
  namespace time_duration
  {
    const char out_of_range[] = "time_duration is out of range";
    const char special_value[] = "time_duration is a special value";
    const char not_a_date_time[] = "time_duration is not-a-date-time";
    const char division_by_zero[] = "division by zero";

    namespace
    {
      const std::int64_t ticks_per_second
        = pt::time_duration::ticks_per_second ();

      // |V| of any 64-bit value, in 128 bits.
      __int128 magnitude (std::int64_t v)
      {
        return v < 0 ? -__int128 (v) : __int128 (v);
      }

      // The special value whose tick count is T, if its record's four
      // components are exactly H, M, S, FS.
      bool
      special_of_record (__int128 t, std::int64_t h, std::int64_t m,
                         std::int64_t s, std::int64_t fs, duration *out)
      {
        static const pt::special_values specials[]
          = { pt::not_a_date_time, pt::pos_infin, pt::neg_infin };
        for (pt::special_values sv : specials)
          {
            const duration d (sv);
            if (t == d.ticks () && h == d.hours () && m == d.minutes ()
                && s == d.seconds () && fs == d.fractional_seconds ())
              {
                *out = d;
                return true;
              }
          }
        return false;
      }
    }

    checked_duration
    from_ticks (std::int64_t ticks)
    {
      if (ticks > max_ordinary_ticks || ticks < min_ordinary_ticks)
        return checked_duration::failure (out_of_range);
      // One negative component makes the whole duration negative, so the
      // fractional seconds alone carry the count with its sign.
      return duration (0, 0, 0, ticks);
    }

    checked_duration
    compose (std::int64_t h, std::int64_t m, std::int64_t s, std::int64_t fs)
    {
      // The tick count as Boost's constructor computes it, in 128 bits,
      // where no 64-bit components can overflow it.
      const bool negative = h < 0 || m < 0 || s < 0 || fs < 0;
      const __int128 size
        = ((magnitude (h) * 3600 + magnitude (m) * 60 + magnitude (s))
           * ticks_per_second + magnitude (fs));
      const __int128 t = negative ? -size : size;
      if (t >= min_ordinary_ticks && t <= max_ordinary_ticks)
        return duration (0, 0, 0, std::int64_t (t));
      duration special;
      if (special_of_record (t, h, m, s, fs, &special))
        return special;
      return checked_duration::failure (out_of_range);
    }

    checked_duration
    plus (const duration& a, const duration& b)
    {
      if (a.is_special () || b.is_special ())
        return a + b;
      std::int64_t t;
      if (__builtin_add_overflow (a.ticks (), b.ticks (), &t))
        return checked_duration::failure (out_of_range);
      return from_ticks (t);
    }

    checked_duration
    minus (const duration& a, const duration& b)
    {
      if (a.is_special () || b.is_special ())
        return a - b;
      std::int64_t t;
      if (__builtin_sub_overflow (a.ticks (), b.ticks (), &t))
        return checked_duration::failure (out_of_range);
      return from_ticks (t);
    }

    checked_duration
    times (const duration& td, int k)
    {
      if (td.is_special ())
        return td * k;
      std::int64_t t;
      if (__builtin_mul_overflow (td.ticks (), std::int64_t (k), &t))
        return checked_duration::failure (out_of_range);
      return from_ticks (t);
    }

    checked_duration
    divided (const duration& td, int k)
    {
      if (k == 0)
        return checked_duration::failure (division_by_zero);
      if (td.is_special ())
        return td / k;
      // An ordinary count is never INT64_MIN, so even k = -1 cannot trap;
      // it can still leave the ordinary range (min_date_time / -1).
      return from_ticks (td.ticks () / k);
    }

    checked_duration
    invert_sign (const duration& td)
    {
      if (td.is_special ())
        return td.invert_sign ();
      return from_ticks (-td.ticks ());
    }

    checked_duration
    abs (const duration& td)
    {
      return td.is_negative () ? invert_sign (td) : td;
    }

    checked_duration
    ordinary (const duration& td)
    {
      if (td.is_special ())
        return checked_duration::failure (special_value);
      return td;
    }

    checked_duration
    formattable (const duration& td)
    {
      if (td.is_not_a_date_time ())
        return checked_duration::failure (not_a_date_time);
      return td;
    }

    double
    total_nanoseconds (const duration& td)
    {
      // The product needs up to 74 bits; the conversion from 128 bits
      // rounds to nearest once.
      return double (__int128 (td.ticks ()) * 1000);
    }
  }
}
