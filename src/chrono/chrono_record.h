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

// The duration record of the chrono family: nanosecond counts handed back
// as a struct with "count" and "unit" ("nanoseconds").  The arithmetic
// functions and the clock readings return it; an array call returns one
// record whose "count" is an array and whose "unit" stays one text.

#ifndef BOCT_CHRONO_RECORD_H
#define BOCT_CHRONO_RECORD_H

#include <octave/oct.h>
#include <octave/ov-struct.h>

#include <cstdint>

namespace boost_oct
{
  namespace chrono
  {
    // "count": NS as the nearest double (exact up to 2^53 ns); "unit":
    // 'nanoseconds'.
    octave_scalar_map duration_record (std::int64_t ns);

    // "count": COUNTS as given (a double, or a double array of nanosecond
    // counts); "unit": 'nanoseconds'.
    octave_scalar_map duration_record (const octave_value& counts);
  }
}

#endif
