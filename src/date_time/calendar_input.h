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

// Reading the numbers of the calendar functions: years, months, days, tm
// fields, day numbers and seconds since 1970.  Each is read with the
// host's conversion, must be finite, and is then taken as the number it
// is: a value beyond a calendar range is out of range, never reduced to
// the 16 or 32 bits Boost stores it in.

#ifndef BOCT_CALENDAR_INPUT_H
#define BOCT_CALENDAR_INPUT_H

#include "../frame/frame.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <cstdint>

// V as a real number (the host's conversion).  Raises
// "WHO: WHAT must be a finite value, got %g" for NaN and +-Inf.
double finite_value (const char *who, const octave_value& v,
                     const char *what);

// The field NAME of M (which must have it) read as finite_value does; the
// error names the field.
double finite_field (const char *who, const octave_scalar_map& m,
                     const char *name);

// Boost's year, month and day of month from X truncated toward zero.  A
// value outside 1400..9999, 1..12 or 1..31 throws Boost's bad_year,
// bad_month or bad_day_of_month, with Boost's message.
boost::gregorian::greg_year calendar_year (double x);
boost::gregorian::greg_month calendar_month (double x);
boost::gregorian::greg_day calendar_day (double x);

// The date of a C broken-down time: year TM_YEAR + 1900, month TM_MON + 1,
// day TM_MDAY, each truncated toward zero.  Tests the year, the month, the
// day's range and then the day against the month's length, and throws
// Boost's exception for the first that fails.
boost::gregorian::date date_of_tm (double tm_year, double tm_mon,
                                   double tm_mday);

// The fields of a C broken-down time given as a struct.
struct broken_down_time
{
  double tm_year, tm_mon, tm_mday, tm_hour, tm_min, tm_sec;
};

// Reads the broken-down time struct V: "tm_year", "tm_mon" and "tm_mday",
// which it must have, then, WITH_TIME_OF_DAY, "tm_hour", "tm_min" and
// "tm_sec", each 0 where absent; each as finite_field reads it.  Other
// fields are ignored.  Raises "WHO: argument must be a struct with fields
// ..." for anything but a struct and "WHO: struct must have fields ..."
// for a missing date field.
broken_down_time read_tm (const char *who, const octave_value& v,
                          bool with_time_of_day);

// Sets *TICKS to the microsecond ticks of Boost's time_duration (HOURS,
// MINUTES, SECONDS), each truncated toward zero, and returns true; any
// negative part makes the whole duration negative.  Returns false where
// the ticks leave the 64-bit range.
bool time_of_day_ticks (double hours, double minutes, double seconds,
                        int64_t *ticks);

#endif
