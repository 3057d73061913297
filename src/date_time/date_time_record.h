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


// The records in which dates and points in time are handed back: a date as
// "year", "month", "day", a point in time as its "date" and its
// "time_of_day" (a time-duration record), one per call or, in an
// elementwise call, one struct whose fields are arrays (nested for a point
// in time: pt.date.year is an array).

#ifndef BOCT_DATE_TIME_RECORD_H
#define BOCT_DATE_TIME_RECORD_H

#include "../frame/elementwise.h"
#include "../time_duration/time_duration_record.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

namespace boost_oct
{
  namespace date_time
  {
    // The date records of a call; element I holds the date set at I.
    class date_records
    {
    public:
      explicit date_records (const common_size& size);

      void set (octave_idx_type i, const boost::gregorian::date& d)
      {
        if (d.is_special ())
          {
            set_special (i, d);
            return;
          }
        const boost::gregorian::date::ymd_type ymd = d.year_month_day ();
        m_columns[0][i] = double (ymd.year);
        m_columns[1][i] = double (ymd.month);
        m_columns[2][i] = double (ymd.day);
      }

      // Writes NaN (not-a-date-time), Inf or -Inf in every field.
      void set_special (octave_idx_type i, const boost::gregorian::date& d);

      octave_scalar_map map () const { return m_arrays.map (); }
      octave_value value () const { return map (); }

    private:
      record_of_arrays m_arrays;
      double *m_columns[3];
    };

    // The point-in-time records of a call.  A special point in time has
    // the special date record of its kind (NaN, Inf or -Inf in every
    // field) and the time-duration record of the special duration of the
    // same kind as its time of day, in a scalar call as in an array.  An
    // ordinary point outside the calendar's years 1400..9999 throws
    // boost::gregorian::bad_year; it is never wrapped into a valid year.
    class ptime_records
    {
    public:
      ptime_records (const char *who, const common_size& size);

      void set (octave_idx_type i, const boost::posix_time::ptime& p);

      octave_value value () const;

    private:
      const char *m_who;
      date_records m_dates;
      time_duration::records m_times;
    };

    // Run OP (i), which gives a date (respectively a point in time), for
    // every element of SIZE and return the records of the results.
    template <typename Op>
    octave_value each_date (const common_size& size, Op&& op)
    {
      date_records r (size);
      for_each_element (size, [&] (octave_idx_type i) { r.set (i, op (i)); });
      return r.value ();
    }

    template <typename Op>
    octave_value each_ptime (const char *who, const common_size& size, Op&& op)
    {
      ptime_records r (who, size);
      for_each_element (size, [&] (octave_idx_type i) { r.set (i, op (i)); });
      return r.value ();
    }

    // The same over the reader R (the frame's reader contract): OP is
    // given the decoded arguments of each element and gives a date
    // (respectively a point in time) or its outcome, whose failure raises
    // "WHO: WHY".
    template <typename Reader, typename Op>
    octave_value each_date (const char *who, const Reader& r, Op&& op)
    {
      return each_date (r.size (), [&] (octave_idx_type i)
      {
        return value_or_fail (who, r.at (i, op));
      });
    }

    template <typename Reader, typename Op>
    octave_value each_ptime (const char *who, const Reader& r, Op&& op)
    {
      return each_ptime (who, r.size (), [&] (octave_idx_type i)
      {
        return value_or_fail (who, r.at (i, op));
      });
    }

    // How a date or a point in time is written, or read: Boost's
    // to_simple_string "2026-Dec-13 10:15:30.250000", to_iso_string
    // "20261213T101530.250000", to_iso_extended_string
    // "2026-12-13T10:15:30.250000"; a reader of any of them.
    enum class text_format { any, simple, iso, iso_extended };

    // The text of D (P) as Boost writes it in FORMAT (not any): the
    // fraction of a second only where it is not zero, in six digits; the
    // special values as "not-a-date-time", "+infinity" and "-infinity".
    std::string date_text (const boost::gregorian::date& d, text_format format);
    std::string ptime_text (const boost::posix_time::ptime& p,
                            text_format format);

    // Fields "year", "month", "day" of the ordinary date D, as doubles.
    octave_scalar_map date_to_struct (const boost::gregorian::date& d);

    // The record of one point in time, as ptime_records makes it.
    octave_scalar_map ptime_to_struct (const boost::posix_time::ptime& p);
  }
}

#endif
