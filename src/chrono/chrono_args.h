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

// Reading the arguments of the chrono-duration functions, element by
// element.  Every duration is a pair of arguments, a number and a unit
// name.  The numbers (values, factors, divisors) may be numeric arrays; a
// unit name is one string.  A call is read in three steps:
//
//   1. every argument, in position order: a number must be a real numeric
//      scalar or array, a unit a string;
//   2. the sizes of the numbers (all arrays of a call have one size, a
//      scalar applies to every element), then the unit names are looked
//      up, first one first;
//   3. element by element, the numbers are converted (each duration into
//      its nanosecond count, first pair first) and the operation runs.  A
//      number that is NaN or infinite, a count that does not fit, or a
//      failing operation is that element's error, numbered in an array
//      call (see for_each_element).
//
// So a wrongly typed later argument is reported before an unknown unit in
// an earlier one, and an unknown unit before any element's error.  A
// DIVISOR is the exception: it is checked in each element before that
// element's duration, and in a call whose UNIT is unknown, before the
// unit, as a zero divisor of a scalar call is reported whatever the unit.
//
// Each argument list has its reader below (size () and at (i, op), the
// frame's reader contract), which does steps 1 and 2 and hands an
// element's converted numbers to an operation; each_record below and the
// frame's each_real and each_logical run an operation over every element
// and build the result, so that a function's body reads as its arithmetic.

#ifndef BOCT_CHRONO_ARGS_H
#define BOCT_CHRONO_ARGS_H

#include "../frame/elementwise.h"
#include "chrono_checked.h"
#include "chrono_record.h"
#include "chrono_units.h"

#include <cstdint>
#include <string>

// Arrays, for the help texts.
#define BOCT_CHRONO_ARRAYS                                                  \
  "Each number may be a numeric array; the unit names stay one string.  " \
  "The arrays of a call must have one size, a scalar applies to every "  \
  "element, and the result takes that size, each element being what "   \
  "the call with that element's numbers returns (a duration record "    \
  "holds one array of counts and one unit).  An element that fails "     \
  "makes the call fail with that element's error, its index added "      \
  "(@qcode{\"(element 3)\"}).\n"

namespace boost_oct
{
  namespace chrono
  {
    // A duration given as a number (or numeric array) and a unit name.
    class duration_arg
    {
    public:
      // Reads argument POS, the number named VALUE_NAME in messages, and
      // argument POS + 1, the unit named UNIT_NAME: "WHO: VALUE_NAME must
      // be a real numeric scalar or array", "WHO: UNIT_NAME must be a
      // string".
      duration_arg (const char *who, const octave_value_list& args, int pos,
                    const char *value_name, const char *unit_name);

      const numbers& value () const { return m_value; }
      const std::string& unit_name () const { return m_unit_name; }

      // Looks the unit name up; false for an unknown name.
      bool find_unit ();

      // Looks the unit name up; an unknown name raises the error of
      // unknown_chrono_unit.
      void look_up ()
      {
        if (! find_unit ())
          unknown_chrono_unit (m_unit_name);
      }

      // Element I in nanoseconds, its fraction dropped before the unit
      // applies: "WHO: VALUE_NAME must be a finite value, got nan" for NaN
      // and +-Inf, "WHO: VALUE_NAME is out of range for the unit 'UNIT'"
      // when the count does not fit in signed 64 bits.
      std::int64_t ns (octave_idx_type i) const
      {
        const whole_number n = m_value.integer (i);
        if (n.status == whole_number::ok)
          {
            const outcome<std::int64_t> r = to_nanoseconds (n.value, m_unit);
            if (r)
              return *r;
          }
        refuse (n, i);
      }

    private:
      [[noreturn]] void refuse (const whole_number& n,
                                octave_idx_type i) const;

      const char *m_who;
      numbers m_value;
      std::string m_unit_name;
      chrono_unit m_unit;
    };

    // VALUE1, UNIT1, VALUE2, UNIT2: the counts A and B.
    class two_durations
    {
    public:
      two_durations (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      // OP (A, B) of element I, A converted before B.
      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const std::int64_t a = m_first.ns (i);
        return op (a, m_second.ns (i));
      }

    private:
      duration_arg m_first;
      duration_arg m_second;
      common_size m_size;
    };

    // VALUE, UNIT: the count N.
    class one_duration
    {
    public:
      one_duration (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      // OP (N) of element I.
      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        return op (m_duration.ns (i));
      }

    private:
      duration_arg m_duration;
      common_size m_size;
    };

    // VALUE, UNIT, FACTOR: the count N and the integer part K of FACTOR,
    // which is checked after the duration is converted ("WHO: FACTOR must
    // be a finite value, got nan", "WHO: FACTOR is too large for a signed
    // 64-bit integer").
    class duration_and_factor
    {
    public:
      duration_and_factor (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      // OP (N, K) of element I.
      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const std::int64_t n = m_duration.ns (i);
        return op (n, m_factor.integer_or_fail (i));
      }

    private:
      duration_arg m_duration;
      numbers m_factor;
      common_size m_size;
    };

    // VALUE, UNIT, DIVISOR: the count N and the integer part K of DIVISOR,
    // which is checked before the duration is converted: the errors of
    // FACTOR above, then "WHO: division by zero" for K = 0 (any DIVISOR
    // between -1 and 1).
    class duration_and_divisor
    {
    public:
      duration_and_divisor (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }

      // OP (N, K) of element I.
      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        const std::int64_t k = divisor (i);
        return op (m_duration.ns (i), k);
      }

    private:
      std::int64_t divisor (octave_idx_type i) const
      {
        const std::int64_t k = m_divisor.integer_or_fail (i);
        if (k == 0)
          fail (m_who, "division by zero");
        return k;
      }

      const char *m_who;
      duration_arg m_duration;
      numbers m_divisor;
      common_size m_size;
    };

    // COUNT, UNIT, TARGET_UNIT: the count N and the target unit, looked up
    // after UNIT.
    class duration_and_target
    {
    public:
      duration_and_target (const char *who, const octave_value_list& args);

      const common_size& size () const { return m_size; }
      chrono_unit target () const { return m_target; }

      // OP (N) of element I.
      template <typename Op>
      auto at (octave_idx_type i, Op& op) const
      {
        return op (m_duration.ns (i));
      }

    private:
      duration_arg m_duration;
      std::string m_target_name;
      common_size m_size;
      chrono_unit m_target;
    };

    // OP run on every element of the reader R (see the frame's
    // element_loop.h), giving a nanosecond count (or its outcome): a
    // duration record, its "count" an array in an array call.  The frame's
    // each_real and each_logical give numbers and truth values.
    template <typename Reader, typename Op>
    octave_value each_record (const char *who, const Reader& r, Op&& op)
    {
      return duration_record (boost_oct::each_real (who, r, op));
    }
  }
}

#endif
