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


#include "date_time_record.h"
#include "date_time_checked.h"

#include <cstdint>

namespace gr = boost::gregorian;
namespace pt = boost::posix_time;

namespace boost_oct
{
  namespace date_time
  {
    namespace
    {
      const field_names&
      date_fields ()
      {
        static const field_names names = { "year", "month", "day" };
        return names;
      }
    }

    date_records::date_records (const common_size& size)
      : m_arrays (size, date_fields ()), m_columns ()
    {
      for (int c = 0; c < 3; c++)
        m_columns[c] = m_arrays.column (c);
    }

    void
    date_records::set_special (octave_idx_type i, const gr::date& d)
    {
      const double x = special_number (d);
      for (int c = 0; c < 3; c++)
        m_columns[c][i] = x;
    }

    ptime_records::ptime_records (const char *who, const common_size& size)
      : m_who (who), m_dates (size),
        m_times (size, time_duration::records::full)
    { }

    void
    ptime_records::set (octave_idx_type i, const pt::ptime& p)
    {
      if (p.is_special ())
        {
          const gr::date d = special_date (special_number (p));
          m_dates.set_special (i, d);
          m_times.set (i, pt::time_duration (d.is_not_a_date ()
                                             ? boost::date_time::not_a_date_time
                                             : d.is_pos_infinity ()
                                             ? boost::date_time::pos_infin
                                             : boost::date_time::neg_infin));
          return;
        }

      // The point's own tick count: Boost's date () would first reduce
      // the day count to 32 bits and the year to 16, and so wrap far
      // points into valid years.
      const pt::ptime tick_zero (pt::ptime::time_rep_type (std::int64_t (0)));
      const std::int64_t t = (p - tick_zero).ticks ();
      if (t < first_day_number * ticks_per_day
          || t >= (last_day_number + 1) * ticks_per_day)
        throw gr::bad_year ();

      m_dates.set (i, p.date ());
      m_times.set (i, p.time_of_day ());
    }

    octave_value
    ptime_records::value () const
    {
      static const field_names names = { "date", "time_of_day" };
      octave_scalar_map m (names.keys ());
      m.contents (0) = m_dates.map ();
      m.contents (1) = m_times.map ();
      return m;
    }

    // ---- Texts ---------------------------------------------------------------

    namespace
    {
      const char *const month_abbreviations[12]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

      // Writes the N-digit decimal V (N digits, leading zeros) at P.
      char *
      put_digits (char *p, unsigned v, int n)
      {
        for (int k = n - 1; k >= 0; k--)
          {
            p[k] = char ('0' + v % 10);
            v /= 10;
          }
        return p + n;
      }

      const char *
      special_text (bool not_a_date, bool pos_infinity)
      {
        return not_a_date ? "not-a-date-time"
               : pos_infinity ? "+infinity" : "-infinity";
      }

      // The date of day number N in FORMAT at P.
      char *
      put_date (char *p, std::uint32_t n, text_format format)
      {
        const gr::gregorian_calendar::ymd_type ymd
          = gr::gregorian_calendar::from_day_number (n);
        p = put_digits (p, ymd.year, 4);
        if (format == text_format::simple)
          {
            *p++ = '-';
            const char *m = month_abbreviations[ymd.month - 1];
            *p++ = m[0];
            *p++ = m[1];
            *p++ = m[2];
            *p++ = '-';
          }
        else if (format == text_format::iso_extended)
          {
            *p++ = '-';
            p = put_digits (p, ymd.month, 2);
            *p++ = '-';
          }
        else
          p = put_digits (p, ymd.month, 2);
        return put_digits (p, ymd.day, 2);
      }
    }

    std::string
    date_text (const gr::date& d, text_format format)
    {
      if (d.is_special ())
        return special_text (d.is_not_a_date (), d.is_pos_infinity ());
      char buf[16];
      return std::string (buf, put_date (buf, d.day_number (), format));
    }

    std::string
    ptime_text (const pt::ptime& p, text_format format)
    {
      if (p.is_special ())
        return special_text (p.is_not_a_date_time (), p.is_pos_infinity ());
      const std::int64_t t = ticks_of (p);
      const std::int64_t day = t / ticks_per_day;
      std::int64_t tod = t - day * ticks_per_day;
      char buf[40];
      char *q = put_date (buf, std::uint32_t (day), format);
      *q++ = format == text_format::simple ? ' ' : 'T';
      const unsigned fraction = unsigned (tod % 1000000);
      tod /= 1000000;
      const bool colons = format != text_format::iso;
      q = put_digits (q, unsigned (tod / 3600), 2);
      if (colons)
        *q++ = ':';
      q = put_digits (q, unsigned (tod / 60 % 60), 2);
      if (colons)
        *q++ = ':';
      q = put_digits (q, unsigned (tod % 60), 2);
      if (fraction)
        {
          *q++ = '.';
          q = put_digits (q, fraction, 6);
        }
      return std::string (buf, q);
    }

    octave_scalar_map
    date_to_struct (const gr::date& d)
    {
      date_records r ((common_size ("")));
      r.set (0, d);
      return r.map ();
    }

    octave_scalar_map
    ptime_to_struct (const pt::ptime& p)
    {
      ptime_records r ("", common_size (""));
      r.set (0, p);
      return r.value ().scalar_map_value ();
    }
  }
}
