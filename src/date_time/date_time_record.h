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
// "time_of_day" (a time-duration record).

#ifndef BOCT_DATE_TIME_RECORD_H
#define BOCT_DATE_TIME_RECORD_H

#include <octave/oct.h>
#include <octave/ov-struct.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>

// Fields "year", "month", "day" of the ordinary date D, as doubles.
octave_scalar_map date_to_struct (const boost::gregorian::date& d);

// Fields "date" (the date record) and "time_of_day" (the time-duration
// record of the time since midnight).  A special point in time has the one
// field "date" naming it: 'not_a_date_time', '-infinity' or '+infinity'.
// An ordinary point outside the calendar's years 1400..9999 throws
// boost::gregorian::bad_year; it is never wrapped into a valid year.
octave_scalar_map ptime_to_struct (const boost::posix_time::ptime& pt);

// Sets *PT to the point OFFSET ticks (microseconds) after the start of the
// ordinary date DAY and returns true, or returns false when that point's tick count would
// leave the range of Boost's ordinary points in time.
bool ptime_after (const boost::gregorian::date& day, int64_t offset,
                  boost::posix_time::ptime *pt);

#endif
