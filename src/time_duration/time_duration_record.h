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

// The time-duration record: the struct in which a time_duration is handed
// back to the caller, one duration per call or one per element of an
// elementwise call.  Point-in-time records of the date_time family carry
// it as their time of day.

#ifndef BOCT_TIME_DURATION_RECORD_H
#define BOCT_TIME_DURATION_RECORD_H

#include "../frame/elementwise.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

namespace boost_oct
{
  namespace time_duration
  {
    // Fields "hours", "minutes", "seconds", "fractional_seconds"
    // (microseconds) and "total_seconds", each Boost's accessor of TD
    // converted to double, so every field carries the duration's sign.  A
    // special value is decomposed from the tick count Boost represents it
    // by, like an ordinary duration.
    octave_scalar_map
    time_duration_to_struct (const boost::posix_time::time_duration& td);

    // The same without "total_seconds" (the short record).
    octave_scalar_map
    time_duration_to_short_struct (const boost::posix_time::time_duration& td);

    // The records of an elementwise call: one struct whose fields are
    // arrays of the call's size (plain numbers in a scalar call), element
    // I holding the record of the duration set at I.
    class records
    {
    public:
      enum kind { full, short_form };

      records (const common_size& size, kind k);

      void set (octave_idx_type i, const boost::posix_time::time_duration& td)
      {
        m_columns[0][i] = double (td.hours ());
        m_columns[1][i] = double (td.minutes ());
        m_columns[2][i] = double (td.seconds ());
        m_columns[3][i] = double (td.fractional_seconds ());
        if (m_kind == full)
          m_columns[4][i] = double (td.total_seconds ());
      }

      octave_scalar_map map () const { return m_arrays.map (); }
      octave_value value () const { return map (); }

    private:
      kind m_kind;
      record_of_arrays m_arrays;
      double *m_columns[5];
    };

    // The texts of TD as Boost's to_simple_string ("-HH:MM:SS.ffffff")
    // and to_iso_string ("-HHMMSS.ffffff") write them: hours of at least
    // two digits, the fraction only where it is not zero, "+infinity" and
    // "-infinity" for the infinities.  TD must not be not-a-date-time.
    std::string simple_text (const boost::posix_time::time_duration& td);
    std::string iso_text (const boost::posix_time::time_duration& td);

    // Runs OP (i), which gives a time_duration, for every element of SIZE
    // and returns the records of the results.
    template <typename Op>
    octave_value each_record (const common_size& size, records::kind k,
                              Op&& op)
    {
      records r (size, k);
      for_each_element (size, [&] (octave_idx_type i) { r.set (i, op (i)); });
      return r.value ();
    }

    // The same over the reader R (the frame's reader contract): OP is
    // given the decoded arguments of each element and gives a
    // time_duration or its outcome, whose failure raises "WHO: WHY".
    template <typename Reader, typename Op>
    octave_value each_record (const char *who, const Reader& r,
                              records::kind k, Op&& op)
    {
      return each_record (r.size (), k, [&] (octave_idx_type i)
      {
        return value_or_fail (who, r.at (i, op));
      });
    }
  }
}

#endif
