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
  namespace dates
  {
    namespace
    {
      const char *
      special_name (const pt::ptime& p)
      {
        return p.is_not_a_date_time () ? "not_a_date_time"
               : p.is_neg_infinity () ? "-infinity" : "+infinity";
      }
    }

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

    ptime_records::ptime_records (const char *who, const common_size& size)
      : m_who (who), m_scalar (size.scalar ()), m_special (nullptr),
        m_dates (size), m_times (size, td::records::full)
    { }

    void
    ptime_records::set (octave_idx_type i, const pt::ptime& p)
    {
      if (p.is_special ())
        {
          if (! m_scalar)
            fail (m_who, "a special point in time (%s) cannot be an element "
                  "of an array", special_name (p));
          m_special = special_name (p);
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
      if (m_special)
        {
          octave_scalar_map m;
          m.setfield ("date", text_value (m_special));
          return m;
        }
      static const field_names names = { "date", "time_of_day" };
      octave_scalar_map m (names.keys ());
      m.contents (0) = m_dates.map ();
      m.contents (1) = m_times.map ();
      return m;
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
