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


// Reading the arguments of the calendar functions, element by element:
// years, months, day numbers and seconds since 1970 as numbers (each may
// be an array), the C broken-down time as a struct whose fields may be
// arrays, or as a struct array, and dates and points in time as records,
// numbers or texts.  Each function has a reader (at the end of this file)
// that checks its arguments once and then decodes those of one element
// at a time for the function's operation.  A number is read by the
// accessor its function names: most must be finite, a count of days and
// a datenum may be NaN or infinite (the special values), a count of
// months or years is read as an integer.  A number is taken as the
// number it is: a value beyond a calendar range is out of range, never
// reduced to the 16 or 32 bits Boost stores it in.

#ifndef BOCT_DATE_TIME_ARGS_H
#define BOCT_DATE_TIME_ARGS_H

#include "../frame/elementwise.h"
#include "../time_duration/time_duration_args.h"
#include "date_time_checked.h"
#include "date_time_record.h"

#include <exception>
#include <optional>
#include <string>

#include <vector>

// The help texts' account of how the date functions read a date, a point
// in time, and arrays of them.
#define BOCT_DATE_INPUT_FORMS                                           \
  "A date @var{d} is given as a struct with fields @qcode{\"year\"}, "   \
  "@qcode{\"month\"} and @qcode{\"day\"} (as the date functions return " \
  "it), as the three numbers @var{year}, @var{month}, @var{day}, or as " \
  "a text: @qcode{\"2026-12-13\"}, @qcode{\"2026-Dec-13\"}, "           \
  "@qcode{\"2026/12/13\"}, @qcode{\"20261213\"}, or one of the special " \
  "names @qcode{\"not_a_date_time\"}, @qcode{\"pos_infin\"}, "          \
  "@qcode{\"neg_infin\"}, @qcode{\"min_date_time\"} (1400-01-01) and "  \
  "@qcode{\"max_date_time\"} (9999-12-31).  The special dates "         \
  "not-a-date-time and the two infinities are written as NaN, Inf and " \
  "-Inf in all three numbers of a struct, and their records come back " \
  "that way, so that every record read back means the same date.\n"

#define BOCT_PTIME_INPUT_FORMS                                          \
  "A point in time @var{p} is given as a struct with fields "           \
  "@qcode{\"date\"} (a date struct) and @qcode{\"time_of_day\"} (a "    \
  "time-duration struct), as the point-in-time functions return it, or " \
  "as a text: @qcode{\"2026-12-13 10:15:30.25\"}, "                     \
  "@qcode{\"20261213T101530.25\"}, @qcode{\"2026-12-13T10:15:30.25\"} "  \
  "(the seconds, their fraction or the whole time of day may be left "  \
  "out), or one of the special names @qcode{\"not_a_date_time\"}, "     \
  "@qcode{\"pos_infin\"}, @qcode{\"neg_infin\"}, "                      \
  "@qcode{\"min_date_time\"} and @qcode{\"max_date_time\"}.  The record " \
  "of a special point in time holds NaN (not-a-date-time), Inf or -Inf " \
  "in every field of its date, and the special duration of the same "   \
  "kind as its time of day; it reads back as that special value.\n"

// RESULT says what the result of an array call is ("an array").
#define BOCT_DATE_ARRAYS(result)                                        \
  "\nEvery struct field and every number may be an array, a struct may " \
  "be a struct array and a text a cell array of texts; arguments that "  \
  "are not scalars must all have one size, and a scalar applies to "    \
  "every element.  The result is then " result " of that size, each "   \
  "element being what the call with that element's values returns; if " \
  "an element fails, the call raises that element's error with its "    \
  "index.\n"

namespace boost_oct
{
  namespace date_time
  {
    // The broken-down time struct V, element by element: "tm_year",
    // "tm_mon" and "tm_mday", which it must have, then, WITH_TIME_OF_DAY,
    // "tm_hour", "tm_min" and "tm_sec", each 0 where absent.  Other fields
    // are ignored.  Raises "WHO: argument must be a struct with fields ..."
    // for anything but a struct and "WHO: struct must have fields ..." for
    // a missing date field; SIZE takes the fields' sizes.
    class broken_down_times
    {
    public:
      broken_down_times (const char *who, const octave_value& v,
                         bool with_time_of_day, common_size& size);

      // Element I, its fields read in the order above; a field that is not
      // finite raises "WHO: field 'NAME' must be a finite value, got %g".
      broken_down_time operator() (octave_idx_type i) const
      {
        broken_down_time tm = { 0, 0, 0, 0, 0, 0 };
        double *f[6] = { &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                         &tm.tm_hour, &tm.tm_min, &tm.tm_sec };
        for (std::size_t k = 0; k < m_fields.size (); k++)
          *f[k] = m_fields[k].finite (i);
        return tm;
      }

    private:
      std::vector<number_field> m_fields;
    };
    // ---- Texts -------------------------------------------------------------

    // The date written in TEXT as FORMAT reads it: text_format::simple
    // "2026-12-13", "2026-Dec-13", "2026-December-13" or "2026/12/13"
    // (the year, then the month as a number or an English name in any
    // letter case, then the day; the two separators each one of "-", "/",
    // ".", "," and " "), text_format::iso "20261213", iso_extended
    // "2026-12-13", any one of these.  Every reader also takes the five
    // special names ("not_a_date_time", "pos_infin", "neg_infin",
    // "min_date_time", "max_date_time") and the three texts the writers
    // give special values ("not-a-date-time", "+infinity", "-infinity").
    // A text of no such form raises "WHO: 'TEXT' is not a date such as
    // ..."; a year, month or day out of range Boost's calendar exception.
    boost::gregorian::date parse_date (const char *who,
                                       const std::string& text,
                                       text_format format);

    // The point in time written in TEXT: simple "2026-12-13 10:15:30.25"
    // (the date as the simple date reader takes it), iso
    // "20261213T101530.25", iso_extended "2026-12-13T10:15:30.25", or any
    // of these.  The seconds and their fraction may be left out, and so
    // may the whole time of day (midnight); hours run from 0 to 23,
    // minutes and seconds from 0 to 59, and digits of the fraction beyond
    // the sixth (microseconds) are dropped, as Boost drops them.  Special
    // names as for dates; the errors as parse_date's.
    boost::posix_time::ptime parse_ptime (const char *who,
                                          const std::string& text,
                                          text_format format);

    // A text argument (a string or a cell array of strings) read as dates
    // or points in time, element by element.  One text for every element
    // (a string, or a cell of one) is read once; its error is raised where
    // an element is read.
    template <typename T>
    class parsed_texts
    {
    public:
      typedef T (*parser) (const char *, const std::string&, text_format);

      parsed_texts (const char *who, const octave_value& v, const char *name,
                    text_format format, parser parse)
        : m_who (who), m_texts (who, v, name), m_format (format),
          m_parse (parse), m_one (), m_one_failed ()
      {
        if (! single ())
          return;
        m_one_failed = failure_of ([&] ()
          {
            m_one = parse (who, m_texts.text (0), format);
          });
      }

      const dim_vector& dims () const { return m_texts.dims (); }
      bool array_form () const { return m_texts.array_form (); }

      T operator() (octave_idx_type i) const
      {
        if (! single ())
          return m_parse (m_who, m_texts.text (i), m_format);
        if (m_one_failed)
          std::rethrow_exception (m_one_failed);
        return m_one;
      }

    private:
      bool single () const { return m_texts.dims ().numel () == 1; }

      const char *m_who;
      text_items m_texts;
      text_format m_format;
      parser m_parse;
      T m_one;
      std::exception_ptr m_one_failed;
    };

    typedef parsed_texts<boost::gregorian::date> date_texts;
    typedef parsed_texts<boost::posix_time::ptime> ptime_texts;

    // ---- Dates and points in time ------------------------------------------

    // The dates of an argument from position START, NAME in messages: a
    // date record (fields "year", "month", "day", which may be arrays, or
    // a struct array), the three numbers YEAR, MONTH, DAY at START to
    // START + 2 (each may be an array), or a text or cell array of texts
    // any date reader takes.  The special dates are records or numbers
    // holding NaN, Inf or -Inf in all three fields.  SIZE takes the sizes.
    class date_values
    {
    public:
      date_values (const char *who, const octave_value_list& args, int start,
                   const char *name, common_size& size);

      boost::gregorian::date operator() (octave_idx_type i) const
      {
        if (m_plain[0])
          {
            const outcome<boost::gregorian::date> d
              = date_of_fields (m_plain[0][i & m_step[0]],
                                m_plain[1][i & m_step[1]],
                                m_plain[2][i & m_step[2]]);
            if (d)
              return *d;
          }
        return other_form (i);
      }

      // The number of arguments the dates take: 3 numbers, or 1.
      int span () const { return m_form == form::numbers ? 3 : 1; }

    private:
      enum class form { numbers, fields, texts };

      // Element I of the numbers and texts, and the error of a record's
      // (kept apart, so that the loop over a record stays small).
      boost::gregorian::date other_form (octave_idx_type i) const;

      const char *m_who;
      form m_form;
      std::optional<numbers> m_numbers[3];
      std::vector<number_field> m_fields;
      std::optional<date_texts> m_texts;
      // A record whose three fields are double arrays or scalars (as the
      // functions return them) is read straight from their data: element
      // I of field K is m_plain[K][I & m_step[K]], the mask 0 for a scalar
      // and all ones for an array.  Null for every other form.
      const double *m_plain[3];
      octave_idx_type m_step[3];
      NDArray m_keep[3];
    };

    // The points in time of argument V, NAME in messages: a point-in-time
    // record ("date", a date record, and "time_of_day", a time-duration
    // record, whose fields may be arrays, or a struct array of such
    // records), or a text or cell array of texts any reader takes.  A
    // record whose date is special (NaN, Inf or -Inf, or the text naming
    // the special value) is that special point in time.
    class ptime_values
    {
    public:
      ptime_values (const char *who, const octave_value& v, const char *name,
                    common_size& size);

      boost::posix_time::ptime operator() (octave_idx_type i) const;

    private:
      enum class form { record, records, texts };

      const char *m_who;
      const char *m_name;
      form m_form;
      std::optional<date_values> m_date;        // a record's date ...
      std::optional<time_duration::durations> m_time;  // ... and time of day
      std::optional<octave_map> m_records;      // a struct array
      std::optional<ptime_texts> m_texts;
    };

    // Time zones, one POSIX TZ text or a cell array of them, each read
    // once where it is given once; the error of one text for every element
    // is raised where an element is read, as the texts' are.
    class time_zones
    {
    public:
      time_zones (const char *who, const octave_value& v, common_size& size);

      const dim_vector& dims () const { return m_texts.dims (); }
      bool array_form () const { return m_texts.array_form (); }

      time_zone operator() (octave_idx_type i) const
      {
        if (m_one_failed)
          std::rethrow_exception (m_one_failed);
        return m_one ? *m_one : time_zone (m_texts.text (i));
      }

    private:
      text_items m_texts;
      std::optional<time_zone> m_one;
      std::exception_ptr m_one_failed;
    };

    // ---- The arguments of the functions, in position order -----------------

    // The readers of the functions' arguments (the frame's reader contract:
    // size () and at (i, op)).  at decodes the arguments of element I in
    // position order, first argument first, so that an element with two
    // bad arguments raises the first one's error, and returns OP of them.

    // A number argument is read by the accessor of numbers that its
    // reader names as the template argument READ (&numbers::real,
    // &numbers::finite or &numbers::integer_or_fail, so that each loop
    // calls it inline): it decides what NaN and the infinities do, and
    // the message of an element that fails.

    // Texts read as FORMAT: a date or point-in-time reader's TEXT.  OP (T).
    template <typename T>
    class one_text
    {
    public:
      one_text (const char *who, const octave_value_list& args,
                text_format format, typename parsed_texts<T>::parser parse)
        : m_size (who), m_text (who, args (0), "TEXT", format, parse)
      {
        m_size.take (m_text);
      }

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        return op (m_text (i));
      }

    private:
      common_size m_size;
      parsed_texts<T> m_text;
    };

    // One date D and nothing after it: OP (D).
    class one_date
    {
    public:
      one_date (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        return op (m_d (i));
      }

    private:
      common_size m_size;
      date_values m_d;
    };

    // A date D and the number N after it, read by READ: OP (D, N).
    template <auto Read>
    class date_and_number
    {
    public:
      date_and_number (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const boost::gregorian::date d = m_d (i);
        return op (d, (m_n.*Read) (i));
      }

    private:
      common_size m_size;
      date_values m_d;
      numbers m_n;
    };

    extern template class date_and_number<&numbers::real>;
    extern template class date_and_number<&numbers::integer_or_fail>;

    // Two dates A and B: OP (A, B).
    class two_dates
    {
    public:
      two_dates (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const boost::gregorian::date first = m_a (i);
        return op (first, m_b (i));
      }

    private:
      common_size m_size;
      date_values m_a;
      date_values m_b;
    };

    // One point in time P: OP (P).
    class one_ptime
    {
    public:
      one_ptime (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        return op (m_p (i));
      }

    private:
      common_size m_size;
      ptime_values m_p;
    };

    // A point in time P and the duration TD from position 1 on: OP (P, TD).
    class ptime_and_duration
    {
    public:
      ptime_and_duration (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const boost::posix_time::ptime p = m_p (i);
        return op (p, m_td (i));
      }

    private:
      common_size m_size;
      ptime_values m_p;
      time_duration::durations m_td;
    };

    // Two points in time A and B: OP (A, B).
    class two_ptimes
    {
    public:
      two_ptimes (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const boost::posix_time::ptime first = m_a (i);
        return op (first, m_b (i));
      }

    private:
      common_size m_size;
      ptime_values m_a;
      ptime_values m_b;
    };

    // A point in time P and the time zone TZ: OP (P, TZ).
    class ptime_and_zone
    {
    public:
      ptime_and_zone (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const boost::posix_time::ptime p = m_p (i);
        return op (p, m_tz (i));
      }

    private:
      common_size m_size;
      ptime_values m_p;
      time_zones m_tz;
    };

    // One number X at position 0, NAME in messages, read by READ: OP (X).
    template <auto Read>
    class one_number
    {
    public:
      one_number (const char *who, const octave_value_list& args,
                  const char *name);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        return op ((m_x.*Read) (i));
      }

    private:
      common_size m_size;
      numbers m_x;
    };

    extern template class one_number<&numbers::real>;
    extern template class one_number<&numbers::finite>;

    // Two numbers X and Y at positions 0 and 1, each finite (a NaN or an
    // infinity raises numbers::finite's error): OP (X, Y).
    class two_numbers
    {
    public:
      two_numbers (const char *who, const octave_value_list& args,
                   const char *name_x, const char *name_y);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const double x = m_x.finite (i);
        return op (x, m_y.finite (i));
      }

    private:
      common_size m_size;
      numbers m_x;
      numbers m_y;
    };

    // The broken-down time struct at position 0, WITH_TIME_OF_DAY as
    // broken_down_times reads it: OP (TM).
    class one_tm
    {
    public:
      one_tm (const char *who, const octave_value_list& args,
              bool with_time_of_day);

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        return op (m_tm (i));
      }

    private:
      common_size m_size;
      broken_down_times m_tm;
    };
  }
}

#endif
