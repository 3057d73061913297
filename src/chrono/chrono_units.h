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

// The six units of the chrono durations, their accepted names and the
// conversions between a count in a unit and a count of nanoseconds.

#ifndef BOCT_CHRONO_UNITS_H
#define BOCT_CHRONO_UNITS_H

#include "../frame/elementwise.h"

#include <cstdint>
#include <string>

// Unit strings as the help texts list them.
#define BOCT_CHRONO_UNIT_STRINGS                                             \
  "Unit strings: 'hours', 'minutes', 'seconds', 'milliseconds', "       \
  "'microseconds', 'nanoseconds'.  The singular names and the "         \
  "abbreviations 'h', 'min', 's', 'ms', 'us' and 'ns' are accepted "    \
  "too, in any letter case.\n"

// How numbers are read, for the help texts.
#define BOCT_CHRONO_NUMBER_RULES                                             \
  "The fraction of each number is dropped before its unit applies "     \
  "(1.9 seconds is 1 second, 0.5 hours is 0).  A number that is not "   \
  "finite, or a duration or result whose count of nanoseconds does not " \
  "fit in a signed 64-bit integer, is an error.  Numbers of an integer " \
  "type (int64 and the like) are read exactly.\n"

namespace boost_oct
{
  namespace chrono
  {
    // The units, in the order of their values 0 to 5.
    enum class chrono_unit
    {
      hours,
      minutes,
      seconds,
      milliseconds,
      microseconds,
      nanoseconds
    };

    // The unit that NAME names: one of the plural names, the singular
    // names or the abbreviations, compared without regard to letter case
    // (ASCII, the whole string, nothing trimmed).  Any other name is the
    // failure "unknown time unit".
    outcome<chrono_unit> find_chrono_unit (const std::string& name);

    // Raises the error "unknown time unit: 'NAME'. Valid units: ...", NAME
    // as the caller wrote it; that message carries no function name.
    [[noreturn]] void unknown_chrono_unit (const std::string& name);

    // The unit that NAME names, as find_chrono_unit finds it; an unknown
    // name raises the error of unknown_chrono_unit.
    chrono_unit parse_chrono_unit (const std::string& name);

    // The plural name of UNIT ("hours").
    const char *chrono_unit_name (chrono_unit unit);

    // Nanoseconds in one UNIT.
    std::int64_t nanoseconds_per (chrono_unit unit);

    // The nanosecond count of COUNT whole UNITs, through Boost.Chrono's
    // duration_cast from the unit's own duration type; the failure "out of
    // range" when it does not fit in signed 64 bits.
    outcome<std::int64_t> to_nanoseconds (std::int64_t count, chrono_unit unit);

    // NS nanoseconds as a whole count of UNIT, truncated toward zero
    // (Boost.Chrono's duration_cast to the unit's own duration type).
    std::int64_t from_nanoseconds (std::int64_t ns, chrono_unit unit);
  }
}

#endif
