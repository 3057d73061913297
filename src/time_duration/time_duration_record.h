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
// back to the caller.  Point-in-time records of the date_time family carry
// it as their time of day.

#ifndef BOCT_TIME_DURATION_RECORD_H
#define BOCT_TIME_DURATION_RECORD_H

#include <octave/oct.h>
#include <octave/ov-struct.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>

// Fields "hours", "minutes", "seconds", "fractional_seconds" (microseconds)
// and "total_seconds", each Boost's accessor of TD converted to double, so
// every field carries the duration's sign.  A special value is decomposed
// from the tick count Boost represents it by, like an ordinary duration.
octave_scalar_map
time_duration_to_struct (const boost::posix_time::time_duration& td);

// The same without "total_seconds".
octave_scalar_map
time_duration_to_short_struct (const boost::posix_time::time_duration& td);

#endif
