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

// Reading time durations from a function's arguments, element by element:
// a struct (whose fields may be arrays, or a struct array), a text (or a
// cell array of texts), or three or four numbers (each may be an array).
// Every form is checked when it is read; the values of each element when
// that element is decoded, so that the first failing element raises its
// own error.

#ifndef BOCT_TIME_DURATION_ARGS_H
#define BOCT_TIME_DURATION_ARGS_H

#include "../frame/elementwise.h"
#include "time_duration_checked.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

// The list of accepted forms in the help text of every function that
// decodes a duration, after the function's own opening line, and the
// rules that hold for every form.
#define BOCT_TIME_DURATION_INPUT_FORMS                                  \
  "@itemize\n"                                                          \
  "@item A struct with fields @qcode{\"hours\"}, @qcode{\"minutes\"}, "  \
  "@qcode{\"seconds\"} and @qcode{\"fractional_seconds\"} "             \
  "(microseconds).  Every field is optional, a missing one counting as " \
  "0, and other fields are ignored.  A struct with a field "           \
  "@qcode{\"value\"} naming a special value, as "                       \
  "@code{boost_time_duration_abs} returns one, is that value.\n"        \
  "@item A string in @qcode{\"HH:MM:SS.fff\"} format (hours of any "    \
  "length), one of the five names @qcode{\"pos_infin\"}, "              \
  "@qcode{\"neg_infin\"}, @qcode{\"not_a_date_time\"}, "                \
  "@qcode{\"max_date_time\"} and @qcode{\"min_date_time\"}, or "        \
  "@qcode{\"+infinity\"} and @qcode{\"-infinity\"} as the infinities "  \
  "are written.  A cell holding one string is that string.\n"           \
  "@item 3 or 4 numeric arguments: @var{hours}, @var{minutes}, "        \
  "@var{seconds}[, @var{fractional_seconds}], the fourth counting "     \
  "microseconds.\n"                                                     \
  "@end itemize\n"                                                      \
  "\nThe fraction of every number, in a struct field as in an "         \
  "argument, is dropped: 1.5 hours reads as 1 hour.  Any negative part " \
  "makes the whole duration negative, its size the sum of the sizes "   \
  "of its parts: @code{(1, -30, 0)} is -01:30:00.  Of the five names, " \
  "@qcode{\"pos_infin\"}, @qcode{\"neg_infin\"} and "                   \
  "@qcode{\"not_a_date_time\"} are the special values; "                \
  "@qcode{\"max_date_time\"} and @qcode{\"min_date_time\"} are the "    \
  "longest ordinary durations, 2562047788:00:54.775805 and "            \
  "-2562047788:00:54.775807.\n"

// The paragraph on the records of special results, in the help texts of
// the functions that return such records.
#define BOCT_TIME_DURATION_SPECIAL_RECORDS                              \
  "\nThe record of a special result holds the tick count Boost keeps "   \
  "that special value as, decomposed like any duration: positive "      \
  "infinity has hours 2562047788, minutes 0, seconds 54 and "           \
  "fractional_seconds 775807; not-a-date-time the same with "           \
  "fractional_seconds 775806; negative infinity hours -2562047788, "    \
  "minutes 0, seconds -54 and fractional_seconds -775808.  Such a "     \
  "record reads back as its special value.  To tell the records apart " \
  "from ordinary durations, ask @code{boost_time_duration_is_special}, " \
  "@code{boost_time_duration_is_pos_infinity}, "                        \
  "@code{boost_time_duration_is_neg_infinity} or "                      \
  "@code{boost_time_duration_is_not_a_date_time}.\n"

// The paragraph on arrays and records in the same help texts; RESULT
// says what the result of an array call is ("a logical array").
#define BOCT_TIME_DURATION_ARRAYS(result)                               \
  "\nEach number and each struct field may be an array, the struct may " \
  "be a struct array and the string a cell array of strings; arguments " \
  "that are not scalars must all have one size, and a scalar applies to " \
  "every element.  The result is then " result " of that size, each "   \
  "element being what the call with that element's values returns; if " \
  "an element fails, the call raises that element's error with its "    \
  "index.  Every record these functions return, special values "         \
  "included, may be given back as a struct and means the same value "   \
  "again.\n"

namespace boost_oct
{
  namespace time_duration
  {
    // Which duration of the call an argument group gives: the only one,
    // or the first or second of two (TD1, TD2 in messages).
    enum class group { only, first, second };

    // The durations of one argument group, element by element (made by
    // parse_time_duration, below).  Decoding element I gives Boost's
    // time_duration of that element, or raises the element's error.
    class durations
    {
    public:
      durations (const char *who, const octave_value_list& args, int start,
                 int end, common_size& size, group g);

      // The number form only, from positions START to END - 1.
      struct numbers_only { };
      durations (numbers_only, const char *who, const octave_value_list& args,
                 int start, int end, common_size& size);

      boost::posix_time::time_duration
      operator() (octave_idx_type i) const
      {
        switch (m_form)
          {
          case form::numbers: return compose_numbers (i);
          case form::fields: return compose_fields (i);
          case form::text: return one_text ();
          default: return parse_text (m_texts->text (i));
          }
      }

    private:
      enum class form { numbers, fields, text, texts };

      // Element I of the part V: its integer part, the named error of a
      // number that is not finite, or out of range beyond 64 bits.
      template <typename View>
      std::int64_t part (const View& v, octave_idx_type i) const
      {
        const whole_number w = v.integer (i);
        if (w.status == whole_number::ok)
          return w.value;
        if (w.status == whole_number::not_finite)
          v.refuse (w, i);
        fail (m_who, "%s", out_of_range);
      }

      boost::posix_time::time_duration
      compose_numbers (octave_idx_type i) const
      {
        std::int64_t c[4] = { 0, 0, 0, 0 };
        for (int k = 0; k < m_part_count; k++)
          c[k] = part (*m_parts[k], i);
        return compose (c[0], c[1], c[2], c[3]).or_fail (m_who);
      }

      boost::posix_time::time_duration
      compose_fields (octave_idx_type i) const
      {
        std::int64_t c[4];
        for (int k = 0; k < 4; k++)
          c[k] = part (m_fields[k], i);
        return compose (c[0], c[1], c[2], c[3]).or_fail (m_who);
      }

      void read_numbers (const octave_value_list& args, int start, int end,
                         common_size& size, group g);

      void read_texts (const octave_value& v, common_size& size);
      boost::posix_time::time_duration one_text () const;
      boost::posix_time::time_duration parse_text (const std::string& text) const;

      const char *m_who;
      form m_form;
      std::optional<numbers> m_parts[4];   // the number form ...
      int m_part_count;                    // ... of 3 or 4 numbers
      std::vector<number_field> m_fields;  // the struct form
      std::optional<text_items> m_texts;   // the text forms ...
      const char *m_texts_name;            // ... named so in messages
      bool m_names_only;                   // a record's special value
      boost::posix_time::time_duration m_one;  // the one text, decoded
      std::exception_ptr m_one_failed;     // ... or why it is not
    };

    // Reads the durations of the argument group at positions START to
    // END - 1 (END is the next group's start, or args.length ()) and lets
    // SIZE take their sizes.  WHO prefixes the errors: a number form with
    // too few numbers, a part that is no real number, and, when an element
    // is decoded, a number that is not finite or a duration beyond the
    // tick range.
    durations parse_time_duration (const char *who,
                                   const octave_value_list& args, int start,
                                   int end, common_size& size,
                                   group g = group::only);

    // Reads COUNT (3 or 4) numbers from position START as the number form,
    // whatever their kind: a text or a struct among them is refused.
    durations parse_numbers (const char *who, const octave_value_list& args,
                             int start, int count, common_size& size);

    // What follows the first duration in a function taking two items.
    enum class second_item
    {
      duration,             // plus, minus: a second duration
      compared_duration,    // eq, ne, lt, le, gt, ge: a second duration
      integer               // multiply_by_days, divide_by_days: one integer
    };

    // Position at which the second item starts.  The first duration is
    // then decoded from 0 to that position and the second item from it
    // on.  It depends on the first argument's form and the number of
    // arguments only, never on their sizes.  Raises an error where the
    // arguments cannot hold the first duration and the second item.
    int split_two_items (const char *who, const octave_value_list& args,
                         second_item kind);

    // The integer operand of multiply_by_days and divide_by_days, element
    // by element, truncated toward zero (2.9 acts as 2).  Values outside
    // the int range, infinities and NaN raise "WHO: NAME must be a number
    // from -2147483648 to 2147483647, not X", except that NaN reads as 0
    // when ZERO_FOR_NAN is set (a divisor NaN then meets the division by
    // zero).
    class integer_operands
    {
    public:
      integer_operands (const char *who, const octave_value& v,
                        const char *name, bool zero_for_nan,
                        common_size& size);

      int operator() (octave_idx_type i) const
      {
        const double d = m_numbers.real (i);
        if (d > -2147483649.0 && d < 2147483648.0)
          return int (d);   // toward zero
        if (d != d && m_zero_for_nan)
          return 0;
        refuse (d);
      }

    private:
      [[noreturn]] void refuse (double d) const;

      const char *m_who;
      const char *m_name;
      numbers m_numbers;
      bool m_zero_for_nan;
    };

    // The readers of the functions' arguments (the frame's reader contract:
    // size () and at (i, op)), read in position order.  at decodes the
    // durations of element I, first one first, and returns OP of them.

    // One duration from position 0: OP (TD).
    class one_duration
    {
    public:
      one_duration (const char *who, const octave_value_list& args)
        : m_size (who),
          m_td (parse_time_duration (who, args, 0, args.length (), m_size))
      { }

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        return op (m_td (i));
      }

    private:
      common_size m_size;
      durations m_td;
    };

    // A duration from its ISO text, "[-]HHMMSS[.ffffff]" as to_iso_string
    // writes it: hours of two digits or more (all digits before the last
    // four), minutes and seconds of two digits each below 60, a fraction of
    // any number of digits cut to six; or a special value's name or the
    // text written for it ("+infinity", "-infinity", "not-a-date-time").
    // Any other text raises "WHO: 'TEXT' is not a duration such as 013000
    // or -1234500.25"; a duration beyond the tick range "WHO:
    // time_duration is out of range".
    boost::posix_time::time_duration read_iso_text (const char *who,
                                                    const std::string& text);

    // The ISO texts of TEXT at position 0, one or a cell array of them:
    // OP (TD).
    class iso_texts
    {
    public:
      iso_texts (const char *who, const octave_value_list& args)
        : m_who (who), m_size (who), m_texts (who, args (0), "TEXT")
      {
        m_size.take (m_texts);
      }

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        return op (read_iso_text (m_who, m_texts.text (i)));
      }

    private:
      const char *m_who;
      common_size m_size;
      text_items m_texts;
    };

    // Two durations, split by split_two_items: OP (TD1, TD2).
    class two_durations
    {
    public:
      two_durations (const char *who, const octave_value_list& args,
                     second_item kind)
        : m_split (split_two_items (who, args, kind)), m_size (who),
          m_td1 (parse_time_duration (who, args, 0, m_split, m_size,
                                      group::first)),
          m_td2 (parse_time_duration (who, args, m_split, args.length (),
                                      m_size, group::second))
      { }

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const duration first = m_td1 (i);
        return op (first, m_td2 (i));
      }

    private:
      int m_split;
      common_size m_size;
      durations m_td1;
      durations m_td2;
    };

    // A duration and the integer operand NAME after it: OP (TD, K).
    class duration_and_integer
    {
    public:
      duration_and_integer (const char *who, const octave_value_list& args,
                            const char *name, bool zero_for_nan)
        : m_split (split_two_items (who, args, second_item::integer)),
          m_size (who),
          m_td (parse_time_duration (who, args, 0, m_split, m_size)),
          m_k (who, args(m_split), name, zero_for_nan, m_size)
      { }

      const common_size& size () const { return m_size; }

      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const duration d = m_td (i);
        return op (d, m_k (i));
      }

    private:
      int m_split;
      common_size m_size;
      durations m_td;
      integer_operands m_k;
    };
  }
}

#endif
