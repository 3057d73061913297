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

// Reading the arguments of the chrono-duration functions.  Every duration
// is a pair of arguments, a number and a unit name.  All arguments are read
// in position order first (a number must be a real numeric scalar, a unit
// a string), and only then are the unit names looked up and the durations
// converted into nanosecond counts, first pair first.  So a wrongly typed
// later argument is reported before an unknown unit in an earlier one.

#ifndef BOCT_CHRONO_ARGS_H
#define BOCT_CHRONO_ARGS_H

#include "../frame/frame.h"
#include "checked_count.h"
#include "chrono_units.h"
#include "duration_record.h"

#include <cstdint>
#include <string>

namespace boost_oct
{
  namespace chrono
  {
    // A number argument as read: its integer part (the fraction dropped,
    // toward zero) and whether that fits in signed 64 bits.  Integer-typed
    // arguments are read exactly, all others as a double.
    struct whole_number
    {
      bool fits;
      std::int64_t value;
    };

    // Argument I, named NAME in messages: "WHO: NAME must be a numeric
    // scalar" for anything but one real number (cells, structs, texts,
    // complex values, empty and larger arrays).
    whole_number read_number (const char *who, const octave_value_list& args,
                              int i, const char *name);

    // Argument I, named NAME in messages: "WHO: NAME must be a string".
    std::string read_unit (const char *who, const octave_value_list& args,
                           int i, const char *name);

    // N whole UNITs as nanoseconds.  A number that is not finite, or whose
    // nanosecond count does not fit in signed 64 bits, raises "WHO: NAME is
    // out of range for the unit 'UNIT'".
    std::int64_t nanoseconds_of (const char *who, const char *name,
                                 const whole_number& n, ChronoUnit unit);

    // N as a plain integer operand: "WHO: NAME must be finite and fit in a
    // signed 64-bit integer" when it does not.
    std::int64_t integer_of (const char *who, const char *name,
                             const whole_number& n);

    // The argument lists of the functions, each read, looked up and
    // converted as the comment at the top says.

    // VALUE1, UNIT1, VALUE2, UNIT2: the counts A and B.
    struct two_durations
    {
      std::int64_t a;
      std::int64_t b;
    };
    two_durations read_two_durations (const char *who,
                                      const octave_value_list& args);

    // VALUE, UNIT: the count.
    std::int64_t read_duration (const char *who,
                                const octave_value_list& args);

    // VALUE, UNIT and an integer operand.
    struct duration_and_integer
    {
      std::int64_t ns;
      std::int64_t k;
    };
    // ... FACTOR, checked after the duration has been converted.
    duration_and_integer read_duration_and_factor
      (const char *who, const octave_value_list& args);
    // ... DIVISOR, checked (range, then "WHO: division by zero") before
    // UNIT is looked up.
    duration_and_integer read_duration_and_divisor
      (const char *who, const octave_value_list& args);

    // COUNT, UNIT, TARGET_UNIT: the count and the target unit.
    struct duration_and_unit
    {
      std::int64_t ns;
      ChronoUnit target;
    };
    duration_and_unit read_duration_and_target
      (const char *who, const octave_value_list& args);
  }
}

#endif
