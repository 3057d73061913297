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


#include "date_time_args.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace boost_oct
{
  namespace date_time
  {
    // Checks that V is a struct holding the three date fields, then builds one field reader per tm
    // field, three without and six with the time of day, and hands each to SIZE. Only the date
    // fields are checked for presence here; the hour, minute and second keys go to their readers
    // as they are.
    broken_down_times::broken_down_times (const char *who,
                                          const octave_value& v,
                                          bool with_time_of_day,
                                          common_size& size)
    {
      if (! v.isstruct ())
        fail (who, "argument must be a struct with fields "
              "'tm_year', 'tm_mon', 'tm_mday'");
      const octave_map m = v.map_value ();
      for (const char *name : { "tm_year", "tm_mon", "tm_mday" })
        if (! m.isfield (name))
          fail (who, "struct must have fields 'tm_year', 'tm_mon', 'tm_mday'");

      // Parallel to names: entry k of names is how the field at keys[k] is named in messages.
      static const char *const keys[6]
        = { "tm_year", "tm_mon", "tm_mday", "tm_hour", "tm_min", "tm_sec" };
      static const char *const names[6]
        = { "field 'tm_year'", "field 'tm_mon'", "field 'tm_mday'",
            "field 'tm_hour'", "field 'tm_min'", "field 'tm_sec'" };
      const int n = with_time_of_day ? 6 : 3;
      // Reserving all N slots up front means no later emplace_back reallocates, so each element
      // handed to size.take keeps its address.
      m_fields.reserve (n);
      for (int k = 0; k < n; k++)
        {
          m_fields.emplace_back (who, v, keys[k], names[k]);
          size.take (m_fields.back ());
        }
    }
  }
}

namespace gr = boost::gregorian;
namespace pt = boost::posix_time;

namespace boost_oct
{
  namespace date_time
  {
    namespace
    {
      // A text being read, left to right.
      struct scan
      {
        // The text need not end in a NUL: reading stops at end, one past the last character.
        const char *p;
        const char *end;

        bool at_end () const { return p == end; }

        bool take (char c)
        {
          if (p == end || *p != c)
            return false;
          ++p;
          return true;
        }

        bool take_any (const char *set)
        {
          // The explicit '\0' test is needed because strchr also finds the terminator of SET, so
          // an embedded NUL would otherwise count as a separator.
          if (p == end || *p == '\0' || ! std::strchr (set, *p))
            return false;
          ++p;
          return true;
        }

        // MIN to MAX decimal digits, as *V.
        bool digits (int min, int max, int *v)
        {
          // Greedy: takes up to MAX digits and succeeds if at least MIN were read. On "2026-12"
          // digits (1, 9) gives 2026 and stops at '-'; digits (4, 4) on "20261213" gives 2026 and
          // leaves "1213". At most nine digits keeps *V below 2^31.
          int n = 0;
          *v = 0;
          while (p != end && n < max && *p >= '0' && *p <= '9')
            {
              *v = *v * 10 + (*p++ - '0');
              n++;
            }
          return n >= min;
        }

        // An English month name, whole or its first three letters, in any
        // letter case, as its number.
        bool month_name (int *m)
        {
          static const char *const names[12]
            = { "january", "february", "march", "april", "may", "june",
                "july", "august", "september", "october", "november",
                "december" };
          // The whole run of letters is consumed before matching, so "Dec" (three letters) and
          // "December" match, but "Decem" matches nothing. "may" matches both ways.
          const char *start = p;
          while (p != end && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')))
            ++p;
          const std::size_t n = p - start;
          for (int k = 0; k < 12; k++)
            if ((n == 3 || n == std::strlen (names[k]))
                && strncasecmp (start, names[k], n) == 0)
              {
                *m = k + 1;
                return true;
              }
          return false;
        }
      };

      // The numbers as written, not yet checked against any calendar range.
      struct written_date { int year, month, day; };

      bool
      scan_date (scan& s, text_format format, written_date *d)
      {
        // iso needs exactly 4, 2 and 2 digits (20261213); iso_extended needs a year of 1 to 9
        // digits and month and day of 1 or 2 digits, split by '-'; the simple form takes any of
        // "-/., " as either separator, and the two need not match, so "2026/12-13" reads.
        switch (format)
          {
          case text_format::iso:
            return s.digits (4, 4, &d->year) && s.digits (2, 2, &d->month)
                   && s.digits (2, 2, &d->day);
          case text_format::iso_extended:
            return s.digits (1, 9, &d->year) && s.take ('-')
                   && s.digits (1, 2, &d->month) && s.take ('-')
                   && s.digits (1, 2, &d->day);
          default:
            {
              static const char separators[] = "-/., ";
              if (! s.digits (1, 9, &d->year) || ! s.take_any (separators))
                return false;
              // The month name is tried only where no digit was read, so "2026-Dec-13" reads and
              // "2026-1x-13" fails at the separator.
              const char *month = s.p;
              if (! s.digits (1, 2, &d->month)
                  && ! (s.p == month && s.month_name (&d->month)))
                return false;
              return s.take_any (separators) && s.digits (1, 2, &d->day);
            }
          }
      }

      // A time of day, "H:MM[:SS[.F]]" (COLONS) or "HHMM[SS[.F]]", as
      // ticks.
      bool
      scan_time (scan& s, bool colons, std::int64_t *ticks)
      {
        // sec and fraction start at 0, so "10:15" alone is 10:15:00.000000.
        int h, m, sec = 0, fraction = 0;
        // With colons the hour may have one digit ("9:05"); the compact form needs two ("0905").
        if (! s.digits (colons ? 1 : 2, 2, &h)
            || (colons && ! s.take (':')) || ! s.digits (2, 2, &m))
          return false;
        // Minutes may end the text; otherwise seconds must follow.
        if (! s.at_end ())
          {
            if ((colons && ! s.take (':')) || ! s.digits (2, 2, &sec))
              return false;
            // A decimal point or a comma starts the fraction, which then needs at least one digit.
            if (s.take ('.') || s.take (','))
              {
                int digit, n = 0;
                if (! s.digits (1, 1, &digit))
                  return false;
                // Keeps the first six digits and drops the rest without rounding, then pads to
                // microseconds: ".25" gives 25, then four times ten, 250000; ".1234567" gives
                // 123456.
                do
                  {
                    if (n++ < 6)
                      fraction = fraction * 10 + digit;
                  }
                while (s.digits (1, 1, &digit));
                for (; n < 6; n++)
                  fraction *= 10;
              }
          }
        // Ranges are checked only after the whole text is read: "24:00" and a 60th second are
        // rejected.
        if (h > 23 || m > 59 || sec > 59)
          return false;
        *ticks = (std::int64_t (h) * 3600 + m * 60 + sec) * 1000000 + fraction;
        return true;
      }

      // S is a copy, so each format a caller tries starts from the text's beginning. *ticks is
      // zeroed first so a date with no time of day gives midnight.
      bool
      scan_ptime (scan s, text_format format, written_date *d,
                  std::int64_t *ticks)
      {
        *ticks = 0;
        if (! scan_date (s, format, d))
          return false;
        if (s.at_end ())
          return true;
        // The simple form separates date and time with a space, the two ISO forms with 'T'; iso
        // then takes the compact time without colons.
        if (! s.take (format == text_format::simple ? ' ' : 'T'))
          return false;
        return scan_time (s, format != text_format::iso, ticks) && s.at_end ();
      }

      // What the readers expect, for their messages.
      const char *
      expected_date (text_format format)
      {
        switch (format)
          {
          case text_format::simple:
            return "a date such as 2026-12-13, 2026-Dec-13 or 2026/12/13";
          case text_format::iso:
            return "a date such as 20261213";
          case text_format::iso_extended:
            return "a date such as 2026-12-13";
          default:
            return "a date such as 2026-12-13, 2026-Dec-13, 2026/12/13 "
                   "or 20261213";
          }
      }

      const char *
      expected_ptime (text_format format)
      {
        switch (format)
          {
          case text_format::simple:
            return "a point in time such as 2026-12-13 10:15:30.25";
          case text_format::iso:
            return "a point in time such as 20261213T101530.25";
          case text_format::iso_extended:
            return "a point in time such as 2026-12-13T10:15:30.25";
          default:
            return "a point in time such as 2026-12-13 10:15:30.25, "
                   "20261213T101530.25 or 2026-12-13T10:15:30.25";
          }
      }

      // A text over 40 characters is quoted as its first 37 plus "...", so the quoted part never
      // exceeds 40 characters.
      [[noreturn]] void
      unreadable (const char *who, const std::string& text,
                  const char *expected)
      {
        const bool cut = text.size () > 40;
        fail (who, "'%s%s' is not %s", text.substr (0, cut ? 37 : 40).c_str (),
              cut ? "..." : "", expected);
      }

      // The special value a text names: 0 none, else the index in this
      // order of not-a-date-time, +infinity, -infinity, the first and the
      // last ordinary value.
      int
      special_of (const std::string& text)
      {
        // Each special has Boost's constant name and, for the first three, the text Boost writes
        // for it; the first and last ordinary values are known only by constant name. Returns k +
        // 1 so that 0 means none: "pos_infin" gives 2.
        static const char *const names[][2]
          = { { "not_a_date_time", "not-a-date-time" },
              { "pos_infin", "+infinity" }, { "neg_infin", "-infinity" },
              { "min_date_time", nullptr }, { "max_date_time", nullptr } };
        for (int k = 0; k < 5; k++)
          if (text == names[k][0] || (names[k][1] && text == names[k][1]))
            return k + 1;
        return 0;
      }

      // Year, then month, then day range are checked, and gr::date then tests the day against the
      // month's length, so the first failing part decides which Boost exception is thrown.
      gr::date
      date_of (const written_date& w)
      {
        const gr::greg_year y = calendar_year (w.year);
        const gr::greg_month m = calendar_month (w.month);
        return gr::date (y, m, calendar_day (w.day));
      }

      // The order the readers try under text_format::any: simple, iso, iso_extended.
      const text_format every_format[3]
        = { text_format::simple, text_format::iso, text_format::iso_extended };
    }

    gr::date
    parse_date (const char *who, const std::string& text, text_format format)
    {
      // Same order as special_of, which indexes it with k - 1.
      static const gr::date specials[5]
        = { gr::date (boost::date_time::not_a_date_time),
            gr::date (boost::date_time::pos_infin),
            gr::date (boost::date_time::neg_infin),
            gr::date (boost::date_time::min_date_time),
            gr::date (boost::date_time::max_date_time) };
      written_date w;
      const char *b = text.data ();
      // The first format that reads the whole text wins. A text that scans but names an impossible
      // date, such as "2026-02-30", raises Boost's exception from date_of at once instead of
      // falling through to the specials.
      for (int k = 0; k < 3; k++)
        if (format == text_format::any || format == every_format[k])
          {
            scan s = { b, b + text.size () };
            if (scan_date (s, every_format[k], &w) && s.at_end ())
              return date_of (w);
          }
      if (const int k = special_of (text))
        return specials[k - 1];
      unreadable (who, text, expected_date (format));
    }

    pt::ptime
    parse_ptime (const char *who, const std::string& text, text_format format)
    {
      static const pt::ptime specials[5]
        = { pt::ptime (boost::date_time::not_a_date_time),
            pt::ptime (boost::date_time::pos_infin),
            pt::ptime (boost::date_time::neg_infin),
            pt::ptime (boost::date_time::min_date_time),
            pt::ptime (boost::date_time::max_date_time) };
      written_date w;
      std::int64_t ticks;
      const char *b = text.data ();
      // As in parse_date; the ticks become the fractional-seconds count of a zero duration added
      // to midnight of the date.
      for (int k = 0; k < 3; k++)
        if ((format == text_format::any || format == every_format[k])
            && scan_ptime (scan { b, b + text.size () }, every_format[k], &w,
                           &ticks))
          return pt::ptime (date_of (w), pt::time_duration (0, 0, 0, ticks));
      if (const int k = special_of (text))
        return specials[k - 1];
      unreadable (who, text, expected_ptime (format));
    }

    // ---- Arguments -----------------------------------------------------------

    namespace
    {
      // Argument START, which must be there.
      octave_value
      argument (const char *who, const octave_value_list& args, int start,
                const char *name)
      {
        // START counts from zero, the message from one: a missing argument at START 1 is reported
        // as "argument 2".
        if (start >= args.length ())
          fail (who, "missing %s at argument %d", name, start + 1);
        return args (start);
      }
    }

    // The form follows V's type: a struct is read field by field, a text or cell array through
    // parse_date, and a number or logical starts three arguments YEAR, MONTH and DAY.
    date_values::date_values (const char *who, const octave_value_list& args,
                              int start, const char *name, common_size& size)
      : m_who (who), m_form (form::texts), m_numbers (), m_fields (),
        m_texts (), m_plain (), m_step (), m_keep ()
    {
      const octave_value v = argument (who, args, start, name);
      if (v.isstruct ())
        {
          m_form = form::fields;
          const octave_map m = v.map_value ();
          static const char *const keys[3] = { "year", "month", "day" };
          static const char *const names[3]
            = { "field 'year'", "field 'month'", "field 'day'" };
          for (int k = 0; k < 3; k++)
            if (! m.isfield (keys[k]))
              fail (who, "%s must be a date struct with fields 'year', "
                    "'month', 'day'", name);
          m_fields.reserve (3);
          for (int k = 0; k < 3; k++)
            {
              m_fields.emplace_back (who, v, keys[k], names[k]);
              size.take (m_fields.back ());
            }
          // For a scalar struct whose three fields are all real, full double arrays, the arrays
          // are kept in m_keep and m_step holds 0 for a one-element field and -1 otherwise;
          // m_plain points into m_keep only when all three qualify, so m_keep must outlive those
          // pointers.
          if (v.numel () == 1)
            {
              int plain = 0;
              for (int k = 0; k < 3; k++)
                {
                  const octave_value f = m.contents (keys[k]) (0);
                  if (! f.is_double_type () || f.iscomplex () || f.issparse ())
                    break;
                  m_keep[k] = f.array_value ();
                  m_step[k] = m_keep[k].numel () == 1 ? 0 : -1;
                  plain++;
                }
              if (plain == 3)
                for (int k = 0; k < 3; k++)
                  m_plain[k] = m_keep[k].data ();
            }
        }
      else if (v.is_string () || v.iscell ())
        {
          m_texts.emplace (who, v, name, text_format::any, parse_date);
          size.take (*m_texts);
        }
      else if (v.isnumeric () || v.islogical ())
        {
          m_form = form::numbers;
          // Counts the arguments from START on, at most three: two arguments from START 0 give
          // "only 2 numbers are given from argument 1 on".
          const int available = std::min (3, int (args.length ()) - start);
          if (available < 3)
            fail (who, "%s given as numbers needs YEAR, MONTH and DAY, but "
                  "only %d number%s given from argument %d on", name,
                  available, available == 1 ? " is" : "s are", start + 1);
          static const char *const names[3] = { "YEAR", "MONTH", "DAY" };
          for (int k = 0; k < 3; k++)
            {
              m_numbers[k].emplace (who, args (start + k), names[k]);
              size.take (*m_numbers[k]);
            }
        }
      else
        fail (who, "%s must be a date: a struct, the numbers YEAR, MONTH, "
              "DAY, a text or a cell array of texts", name);
    }

    gr::date
    date_values::other_form (octave_idx_type i) const
    {
      switch (m_form)
        {
        case form::numbers:
          return date_of_fields (m_numbers[0]->real (i), m_numbers[1]->real (i),
                                 m_numbers[2]->real (i)).or_fail (m_who);
        case form::fields:
          return date_of_fields (m_fields[0].real (i), m_fields[1].real (i),
                                 m_fields[2].real (i)).or_fail (m_who);
        default:
          return (*m_texts) (i);
        }
    }

    // Three forms: texts parsed through parse_ptime, one scalar record whose date and time of day
    // are read as arrays, and a struct array kept whole and read one element at a time.
    ptime_values::ptime_values (const char *who, const octave_value& v,
                                const char *name, common_size& size)
      : m_who (who), m_name (name), m_form (form::texts), m_date (),
        m_time (), m_records (), m_texts ()
    {
      if (v.is_string () || v.iscell ())
        {
          m_texts.emplace (who, v, name, text_format::any, parse_ptime);
          size.take (*m_texts);
          return;
        }
      if (! v.isstruct ())
        fail (who, "%s must be a point in time: a struct, a text or a cell "
              "array of texts", name);
      // A struct array is not parsed here; only its dimensions are given to SIZE, and each element
      // is checked when operator() reads it.
      if (v.numel () != 1)
        {
          m_form = form::records;
          m_records = v.map_value ();
          size.take (v.dims ());
          return;
        }
      const octave_scalar_map m = v.scalar_map_value ();
      const octave_value date = m.getfield ("date");
      // A record whose date is a text is read as that text.
      if (date.is_string ())
        {
          // The record of a special point as earlier versions wrote it.
          m_texts.emplace (who, date, name, text_format::any, parse_ptime);
          size.take (*m_texts);
          return;
        }
      const octave_value tod = m.getfield ("time_of_day");
      // Only the presence of time_of_day is checked here; its shape is left to
      // parse_time_duration.
      if (! date.isstruct () || ! tod.is_defined ())
        fail (who, "%s must be a point-in-time struct with fields 'date' "
              "and 'time_of_day'", name);
      m_form = form::record;
      // Each field is wrapped as a one-element argument list so the argument readers find it at
      // index 0.
      m_date.emplace (who, octave_value_list (date), 0, "field 'date'", size);
      m_time.emplace (time_duration::parse_time_duration
                        (who, octave_value_list (tod), 0, 1, size));
    }

    pt::ptime
    ptime_values::operator() (octave_idx_type i) const
    {
      switch (m_form)
        {
        case form::texts:
          return (*m_texts) (i);
        case form::record:
          {
            // A special date makes the whole point special of the same kind; the time of day is
            // then ignored.
            const gr::date d = (*m_date) (i);
            if (d.is_special ())
              return special_ptime (special_number (d));
            return plus_duration (pt::ptime (d), (*m_time) (i));
          }
        default:
          {
            // Each element is reread as a fresh ptime_values with its own size, which must come to
            // one: an element whose fields hold 1x2 arrays is rejected.
            common_size one (m_who);
            const ptime_values p (m_who, octave_value (m_records->checkelem (i)),
                                  m_name, one);
            if (one.numel () != 1)
              fail (m_who, "each element of the struct array %s must hold "
                    "one point in time", m_name);
            return p (0);
          }
        }
    }

    // With a single TZ text the zone is built here, once, and what failure_of returns for that
    // attempt is kept in m_one_failed.
    time_zones::time_zones (const char *who, const octave_value& v,
                            common_size& size)
      : m_texts (who, v, "TZ"), m_one (), m_one_failed ()
    {
      size.take (m_texts);
      if (m_texts.dims ().numel () != 1)
        return;
      m_one_failed = failure_of ([&] () { m_one.emplace (m_texts.text (0)); });
    }

    one_date::one_date (const char *who, const octave_value_list& args)
      : m_size (who), m_d (who, args, 0, "D", m_size)
    {
      // The call must have exactly the arguments D took: one for a struct or text, three for
      // numbers.
      nargin_exactly (args, m_d.span ());
    }

    // N is read at the argument after D's, so D given as three numbers puts N at argument 4.
    template <auto Read>
    date_and_number<Read>::date_and_number (const char *who,
                                            const octave_value_list& args)
      : m_size (who), m_d (who, args, 0, "D", m_size),
        m_n (who, argument (who, args, m_d.span (), "N"), "N")
    {
      m_size.take (m_n);
      nargin_exactly (args, m_d.span () + 1);
    }

    // The template is defined in this file, so these are the only readers its users can name.
    template class date_and_number<&numbers::real>;
    template class date_and_number<&numbers::integer_or_fail>;

    two_dates::two_dates (const char *who, const octave_value_list& args)
      : m_size (who), m_a (who, args, 0, "A", m_size),
        m_b (who, args, m_a.span (), "B", m_size)
    {
      nargin_exactly (args, m_a.span () + m_b.span ());
    }

    one_ptime::one_ptime (const char *who, const octave_value_list& args)
      : m_size (who), m_p (who, argument (who, args, 0, "P"), "P", m_size)
    {
      nargin_exactly (args, 1);
    }

    // No check on the argument count here; the duration reader is given every argument from index
    // 1 to the last.
    ptime_and_duration::ptime_and_duration (const char *who,
                                            const octave_value_list& args)
      : m_size (who), m_p (who, argument (who, args, 0, "P"), "P", m_size),
        m_td (time_duration::parse_time_duration (who, args, 1,
                                                  args.length (), m_size))
    { }

    two_ptimes::two_ptimes (const char *who, const octave_value_list& args)
      : m_size (who), m_a (who, argument (who, args, 0, "A"), "A", m_size),
        m_b (who, argument (who, args, 1, "B"), "B", m_size)
    {
      nargin_exactly (args, 2);
    }

    // P and TZ share one size, so their element counts are taken together.
    ptime_and_zone::ptime_and_zone (const char *who,
                                    const octave_value_list& args)
      : m_size (who), m_p (who, argument (who, args, 0, "P"), "P", m_size),
        m_tz (who, argument (who, args, 1, "TZ"), m_size)
    {
      nargin_exactly (args, 2);
    }

    template <auto Read>
    one_number<Read>::one_number (const char *who,
                                  const octave_value_list& args,
                                  const char *name)
      : m_size (who), m_x (who, argument (who, args, 0, name), name)
    {
      m_size.take (m_x);
    }

    template class one_number<&numbers::real>;
    template class one_number<&numbers::finite>;

    two_numbers::two_numbers (const char *who, const octave_value_list& args,
                              const char *name_x, const char *name_y)
      : m_size (who), m_x (who, argument (who, args, 0, name_x), name_x),
        m_y (who, argument (who, args, 1, name_y), name_y)
    {
      m_size.take (m_x);
      m_size.take (m_y);
    }

    one_tm::one_tm (const char *who, const octave_value_list& args,
                    bool with_time_of_day)
      : m_size (who), m_tm (who, argument (who, args, 0, "TM_STRUCT"),
                            with_time_of_day, m_size)
    { }
  }
}
