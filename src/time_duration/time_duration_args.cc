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


#include "time_duration_args.h"

#include <boost/lexical_cast.hpp>
#include <boost/tokenizer.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

namespace pt = boost::posix_time;

namespace boost_oct
{
  namespace time_duration
  {
    namespace
    {
      const char *const special_names[]
        = { "not_a_date_time", "pos_infin", "neg_infin",
            "max_date_time", "min_date_time" };

      const boost::date_time::special_values special_values[]
        = { boost::date_time::not_a_date_time, boost::date_time::pos_infin,
            boost::date_time::neg_infin, boost::date_time::max_date_time,
            boost::date_time::min_date_time };

      // The struct form's fields, and the names of the parts of each form
      // in messages, by group (only, first, second).
      const char *const field_keys[4]
        = { "hours", "minutes", "seconds", "fractional_seconds" };
      const char *const field_names[3][4]
        = { { "field 'hours'", "field 'minutes'", "field 'seconds'",
              "field 'fractional_seconds'" },
            { "field 'hours' of TD1", "field 'minutes' of TD1",
              "field 'seconds' of TD1", "field 'fractional_seconds' of TD1" },
            { "field 'hours' of TD2", "field 'minutes' of TD2",
              "field 'seconds' of TD2", "field 'fractional_seconds' of TD2" } };
      const char *const part_names[3][4]
        = { { "HOURS", "MINUTES", "SECONDS", "FRACTIONAL_SECONDS" },
            { "HOURS of TD1", "MINUTES of TD1", "SECONDS of TD1",
              "FRACTIONAL_SECONDS of TD1" },
            { "HOURS of TD2", "MINUTES of TD2", "SECONDS of TD2",
              "FRACTIONAL_SECONDS of TD2" } };
      const char *const text_names[3] = { "TD", "TD1", "TD2" };
      const char *const value_names[3]
        = { "field 'value'", "field 'value' of TD1", "field 'value' of TD2" };

      [[noreturn]] void
      too_few_numbers (const char *who, int available, int from)
      {
        fail (who, "a time_duration given as numbers needs hours, minutes "
              "and seconds, but only %d number%s given from argument %d on",
              available, available == 1 ? " is" : "s are", from + 1);
      }

      // Reads the plain texts "[-]H", "[-]H:M" and "[-]H:M:S[.F]", with H
      // of 1 to 9 digits, M and S of 1 to 4 and F of any number, into *OUT
      // and returns true; false for any other text.  For these texts
      // Boost's delimited parser gives exactly time_duration (H, M, S, F)
      // (negated after a leading "-"), F scaled or cut to six digits; it
      // is left to parse all others itself.
      bool
      parse_plain (const std::string& text, pt::time_duration *out)
      {
        const char *p = text.c_str ();
        const char *const end = p + text.size ();
        const bool negative = p < end && *p == '-';
        if (negative)
          p++;
        std::int64_t part[3] = { 0, 0, 0 };
        static const int max_digits[3] = { 9, 4, 4 };
        int k = 0;
        for (;;)
          {
            const char *start = p;
            while (p < end && *p >= '0' && *p <= '9' && p - start < max_digits[k])
              part[k] = part[k] * 10 + (*p++ - '0');
            if (p == start)
              return false;
            k++;
            if (p == end)
              break;
            if (*p != ':' || k == 3)
              break;
            p++;
          }
        std::int64_t fraction = 0;
        if (p < end)
          {
            // Only "." and the digits of the fraction may follow the
            // seconds.
            if (k != 3 || *p != '.' || p + 1 == end)
              return false;
            p++;
            int n = 0;
            for (; p < end; p++, n++)
              {
                if (*p < '0' || *p > '9')
                  return false;
                if (n < 6)
                  fraction = fraction * 10 + (*p - '0');
              }
            for (; n < 6; n++)
              fraction *= 10;
          }
        const pt::time_duration td (part[0], part[1], part[2], fraction);
        *out = negative ? -td : td;
        return true;
      }

      // TEXT as a special value into *OUT: one of the five names, or the
      // text the writers give an infinity ("+infinity", "-infinity").
      bool
      special_text (const std::string& text, pt::time_duration *out)
      {
        for (int i = 0; i < 5; i++)
          if (text == special_names[i])
            {
              *out = pt::time_duration (special_values[i]);
              return true;
            }
        if (text == "+infinity")
          *out = pt::time_duration (pt::pos_infin);
        else if (text == "-infinity")
          *out = pt::time_duration (pt::neg_infin);
        else
          return false;
        return true;
      }

      // The duration of SIZE ticks (a text's parts, in 128 bits), negated
      // where NEGATIVE; beyond the ordinary range, the error of WHO
      // "time_duration is out of range".
      pt::time_duration
      ordinary_ticks (const char *who, __int128 size, bool negative)
      {
        const __int128 t = negative ? -size : size;
        if (t < min_ordinary_ticks || t > max_ordinary_ticks)
          fail (who, "%s", out_of_range);
        return from_ticks (std::int64_t (t)).or_fail (who);
      }

      // Boost's delimited reader, str_from_delimited_time_duration, with
      // the hours read in 64 bits (Boost reads them as an int, so that
      // the texts of durations beyond 2^31 - 1 hours, which its writers
      // write, did not read back): tokens split at any of "-:,.", empty
      // ones dropped, hours, minutes and seconds as numbers and the
      // fraction cut or scaled to six digits, a leading "-" making the
      // duration negative.  A duration beyond the ordinary range is
      // refused with the error of WHO "time_duration is out of range".
      pt::time_duration
      read_delimited (const char *who, const std::string& text)
      {
        const bool negative = text.at (0) == '-';
        const boost::char_separator<char> separators ("-:,.");
        const boost::tokenizer<boost::char_separator<char>> tokens
          (text, separators);
        std::int64_t hours = 0;
        unsigned short minutes = 0;
        unsigned short seconds = 0;
        std::int64_t fraction = 0;
        const int precision = pt::time_duration::num_fractional_digits ();
        int pos = 0;
        for (const std::string& token : tokens)
          {
            switch (pos++)
              {
              case 0:
                hours = boost::lexical_cast<std::int64_t> (token);
                break;
              case 1:
                minutes = boost::lexical_cast<unsigned short> (token);
                break;
              case 2:
                seconds = boost::lexical_cast<unsigned short> (token);
                break;
              case 3:
                {
                  const int digits = int (token.size ());
                  fraction = boost::lexical_cast<std::int64_t>
                               (token.substr (0, precision));
                  for (int k = digits; k < precision; k++)
                    fraction *= 10;
                }
                break;
              default:
                break;
              }
          }
        // Hours of up to 2^63 - 1 and the other parts far below it: the
        // tick count fits 128 bits.
        return ordinary_ticks
          (who, (__int128 (hours) * 3600 + minutes * 60 + seconds)
                * pt::time_duration::ticks_per_second () + fraction,
           negative);
      }

      bool
      is_number_form (const octave_value& a)
      {
        return ! a.isstruct () && ! a.is_string () && ! a.iscell ();
      }
    }

    durations::durations (const char *who, const octave_value_list& args,
                          int start, int end, common_size& size, group g)
      : m_who (who), m_form (form::numbers), m_parts (), m_part_count (0),
        m_fields (), m_texts (), m_texts_name (nullptr), m_names_only (false),
        m_one (), m_one_failed ()
    {
      // The group may use positions START to LIMIT - 1, never past the
      // list.
      const int limit = std::min (end, int (args.length ()));
      if (start >= limit)
        fail (who, "missing the time_duration at argument %d", start + 1);
      const octave_value& a = args (start);
      const int gi = static_cast<int> (g);

      if (a.isstruct () && a.map_value ().isfield ("value"))
        {
          // The record of a special value: its name in field "value" (one
          // text in each element of a struct array).
          m_names_only = true;
          m_texts_name = value_names[gi];
          const octave_value names
            = a.numel () == 1 ? a.scalar_map_value ().getfield ("value")
                              : octave_value (a.map_value ().contents ("value"));
          read_texts (names, size);
          return;
        }

      if (a.isstruct ())
        {
          m_form = form::fields;
          m_fields.reserve (4);
          for (int k = 0; k < 4; k++)
            {
              m_fields.emplace_back (who, a, field_keys[k],
                                     field_names[gi][k]);
              size.take (m_fields.back ());
            }
          return;
        }

      if (a.is_string () || a.iscell ())
        {
          m_texts_name = text_names[gi];
          read_texts (a, size);
          return;
        }

      read_numbers (args, start, limit, size, g);
    }

    void
    durations::read_texts (const octave_value& v, common_size& size)
    {
      m_texts.emplace (m_who, v, m_texts_name);
      size.take (*m_texts);
      if (v.iscell ())
        {
          m_form = form::texts;
          return;
        }
      // One text for every element: decoded once, and its failure raised
      // where an element is decoded.
      m_form = form::text;
      m_one_failed
        = failure_of ([&] () { m_one = parse_text (m_texts->one ()); });
    }

    durations::durations (numbers_only, const char *who,
                          const octave_value_list& args, int start, int end,
                          common_size& size)
      : m_who (who), m_form (form::numbers), m_parts (), m_part_count (0),
        m_fields (), m_texts (), m_texts_name (nullptr), m_names_only (false),
        m_one (), m_one_failed ()
    {
      read_numbers (args, start, std::min (end, int (args.length ())), size,
                    group::only);
    }

    void
    durations::read_numbers (const octave_value_list& args, int start,
                             int limit, common_size& size, group g)
    {
      const int available = limit - start;
      if (available < 3)
        too_few_numbers (m_who, available, start);
      m_part_count = std::min (available, 4);
      for (int k = 0; k < m_part_count; k++)
        {
          m_parts[k].emplace (m_who, args (start + k),
                              part_names[static_cast<int> (g)][k]);
          size.take (*m_parts[k]);
        }
    }

    pt::time_duration
    durations::one_text () const
    {
      if (m_one_failed)
        std::rethrow_exception (m_one_failed);
      return m_one;
    }

    pt::time_duration
    durations::parse_text (const std::string& text) const
    {
      pt::time_duration special;
      if (special_text (text, &special))
        return special;
      if (m_names_only)
        fail (m_who, "%s must name a special value (\"pos_infin\", "
              "\"neg_infin\", \"not_a_date_time\", \"max_date_time\" or "
              "\"min_date_time\")", m_texts_name);
      pt::time_duration td;
      if (parse_plain (text, &td))
        return td;
      return read_delimited (m_who, text);
    }

    pt::time_duration
    read_iso_text (const char *who, const std::string& text)
    {
      pt::time_duration special;
      if (special_text (text, &special))
        return special;
      if (text == "not-a-date-time")
        return pt::time_duration (pt::not_a_date_time);
      const auto digit = [] (char c) { return c >= '0' && c <= '9'; };
      const char *p = text.c_str ();
      const char *const end = p + text.size ();
      const bool negative = p < end && *p == '-';
      if (negative)
        p++;
      const char *const first = p;
      while (p < end && digit (*p))
        p++;
      const std::ptrdiff_t n = p - first;
      bool ok = n >= 6;
      std::int64_t fraction = 0;
      if (ok && p < end)
        {
          ok = *p == '.' && p + 1 < end;
          int k = 0;
          for (p++; ok && p < end; p++, k++)
            {
              ok = digit (*p);
              if (k < 6)
                fraction = fraction * 10 + (*p - '0');
            }
          for (; k < 6; k++)
            fraction *= 10;
        }
      const auto two = [] (const char *q) { return (q[0] - '0') * 10
                                                   + (q[1] - '0'); };
      const int minutes = ok ? two (first + n - 4) : 0;
      const int seconds = ok ? two (first + n - 2) : 0;
      if (! ok || minutes > 59 || seconds > 59)
        fail (who, "'%s' is not a duration such as 013000 or -1234500.25",
              text.c_str ());
      // More than 12 digits of hours is beyond the tick range anyway; up
      // to 12 the tick count fits 128 bits.
      if (n - 4 > 12)
        fail (who, "%s", out_of_range);
      __int128 hours = 0;
      for (const char *q = first; q < first + n - 4; q++)
        hours = hours * 10 + (*q - '0');
      return ordinary_ticks
        (who, (hours * 3600 + minutes * 60 + seconds)
              * pt::time_duration::ticks_per_second () + fraction,
         negative);
    }

    durations
    parse_time_duration (const char *who, const octave_value_list& args,
                         int start, int end, common_size& size, group g)
    {
      return durations (who, args, start, end, size, g);
    }

    durations
    parse_numbers (const char *who, const octave_value_list& args, int start,
                   int count, common_size& size)
    {
      return durations (durations::numbers_only (), who, args, start,
                        start + count, size);
    }

    int
    split_two_items (const char *who, const octave_value_list& args,
                     second_item kind)
    {
      const int n = args.length ();
      const bool first_is_numbers = is_number_form (args (0));

      if (kind == second_item::compared_duration && first_is_numbers
          && n == 2)
        fail (who, "invalid arguments for first time_duration");

      int q = 1;
      if (first_is_numbers)
        {
          const int four_numbers_from = kind == second_item::integer ? 5 : 7;
          q = n >= four_numbers_from ? 4 : 3;
        }

      if (first_is_numbers && n < 3)
        too_few_numbers (who, n, 0);

      if (q >= n)
        fail (who, kind == second_item::integer
              ? "missing the integer after the time_duration"
              : "missing the second time_duration");
      return q;
    }

    integer_operands::integer_operands (const char *who, const octave_value& v,
                                        const char *name, bool zero_for_nan,
                                        common_size& size)
      : m_who (who), m_name (name), m_numbers (who, v, name),
        m_zero_for_nan (zero_for_nan)
    {
      size.take (m_numbers);
    }

    void
    integer_operands::refuse (double d) const
    {
      // The value as Octave writes it: NaN, Inf, -Inf or the number.
      char text[32];
      if (std::isnan (d))
        std::snprintf (text, sizeof text, "NaN");
      else if (std::isinf (d))
        std::snprintf (text, sizeof text, d > 0 ? "Inf" : "-Inf");
      else
        std::snprintf (text, sizeof text, "%.15g", d);
      fail (m_who, "%s must be a number from %d to %d, not %s", m_name,
            -2147483647 - 1, 2147483647, text);
    }
  }
}
