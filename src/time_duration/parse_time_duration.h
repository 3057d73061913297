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

// Decoding of time durations from a function's arguments: a struct, a text
// (special-value name or delimited duration) or three or four numbers.

#ifndef BOCT_PARSE_TIME_DURATION_H
#define BOCT_PARSE_TIME_DURATION_H

#include "../frame/frame.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>

// The list of accepted forms in the help text of every function that
// decodes a duration, after the function's own opening line.  The _NAMING
// form ends the text item with TEXT_TAIL (", or special value string ...").
#define BOCT_TIME_DURATION_INPUT_FORMS_NAMING(text_tail)                     \
  "@itemize\n"                                                          \
  "@item A struct with fields @qcode{\"hours\"}, @qcode{\"minutes\"}, "  \
  "@qcode{\"seconds\"}, and optionally @qcode{\"fractional_seconds\"}\n" \
  "@item A string in @qcode{\"HH:MM:SS.fff\"} format" text_tail "\n"     \
  "@item 3 or 4 numeric arguments: @var{hours}, @var{minutes}, "        \
  "@var{seconds}[, @var{fractional_seconds}]\n"                         \
  "@end itemize\n"
#define BOCT_TIME_DURATION_INPUT_FORMS BOCT_TIME_DURATION_INPUT_FORMS_NAMING ("")

// Decodes the duration whose argument group starts at position START and
// ends before position END (the next group's start, or args.length ()).
// WHO prefixes the errors raised for a number form with too few numbers
// and for a duration beyond the tick range.
boost::posix_time::time_duration
parse_time_duration (const char *who, const octave_value_list& args,
                     int start, int end);

// Boost's time_duration (hours, minutes, seconds, fractional_seconds): any
// negative component makes the whole duration negative.  A total that does
// not fit the ordinary tick range is an error instead of a wrapped value.
boost::posix_time::time_duration
make_time_duration (const char *who, int64_t hours, int64_t minutes,
                    int64_t seconds, int64_t fractional_seconds);

// What follows the first duration in a function taking two items.
enum class second_item
{
  duration,             // plus, minus: a second duration
  compared_duration,    // eq, ne, lt, le, gt, ge: a second duration
  integer               // multiply_by_days, divide_by_days: one integer
};

// Position at which the second item starts.  The first duration is then
// decoded from 0 to that position and the second item from it on.  Raises
// an error where the arguments cannot hold the first duration and the
// second item.
int split_two_items (const char *who, const octave_value_list& args,
                     second_item kind);

#endif
