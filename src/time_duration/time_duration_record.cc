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

#include "time_duration_record.h"

#include <cstdint>
#include <cstdlib>

namespace boost_oct
{
  namespace time_duration
  {
    namespace
    {
      record_of_arrays
      arrays_for (const common_size& size, records::kind k)
      {
        static const field_names full_names
          = { "hours", "minutes", "seconds", "fractional_seconds",
              "total_seconds" };
        static const field_names short_names
          = { "hours", "minutes", "seconds", "fractional_seconds" };
        return record_of_arrays (size, k == records::full ? full_names
                                                         : short_names);
      }

      octave_scalar_map
      record_of (const boost::posix_time::time_duration& td, records::kind k)
      {
        records r (common_size (""), k);
        r.set (0, td);
        return r.map ();
      }
    }

    records::records (const common_size& size, kind k)
      : m_kind (k), m_arrays (arrays_for (size, k)), m_columns ()
    {
      for (int c = 0; c < (k == full ? 5 : 4); c++)
        m_columns[c] = m_arrays.column (c);
    }

    namespace
    {
      // Writes V (0 <= V) with at least two digits, or six when WIDE, at P
      // and returns the end.
      char *
      digits (char *p, std::int64_t v, bool wide = false)
      {
        char tmp[24];
        int n = 0;
        do
          {
            tmp[n++] = char ('0' + v % 10);
            v /= 10;
          }
        while (v > 0);
        for (int width = wide ? 6 : 2; n < width; )
          tmp[n++] = '0';
        while (n > 0)
          *p++ = tmp[--n];
        return p;
      }

      std::string
      text_of (const boost::posix_time::time_duration& td, bool colons)
      {
        if (td.is_pos_infinity ())
          return "+infinity";
        if (td.is_neg_infinity ())
          return "-infinity";
        // Every part of an ordinary duration is far from the 64-bit limits,
        // so its absolute value is safe.
        char buf[40];
        char *p = buf;
        if (td.is_negative ())
          *p++ = '-';
        p = digits (p, std::llabs (td.hours ()));
        if (colons)
          *p++ = ':';
        p = digits (p, std::llabs (td.minutes ()));
        if (colons)
          *p++ = ':';
        p = digits (p, std::llabs (td.seconds ()));
        const std::int64_t fraction = std::llabs (td.fractional_seconds ());
        if (fraction != 0)
          {
            *p++ = '.';
            p = digits (p, fraction, true);
          }
        return std::string (buf, p);
      }
    }

    std::string
    simple_text (const boost::posix_time::time_duration& td)
    {
      return text_of (td, true);
    }

    std::string
    iso_text (const boost::posix_time::time_duration& td)
    {
      return text_of (td, false);
    }

    // Boost's accessors work on the raw tick count, so a special value
    // comes out decomposed like an ordinary duration.
    octave_scalar_map
    time_duration_to_struct (const boost::posix_time::time_duration& td)
    {
      return record_of (td, records::full);
    }

    octave_scalar_map
    time_duration_to_short_struct (const boost::posix_time::time_duration& td)
    {
      return record_of (td, records::short_form);
    }
  }
}
