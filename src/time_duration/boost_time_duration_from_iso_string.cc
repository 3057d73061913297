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
#include "time_duration_record.h"

namespace td = boost_oct::time_duration;

BOCT_DEFUN (boost_time_duration_from_iso_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td} =} boost_time_duration_from_iso_string (@var{text})
Read a time duration from its ISO 8601 text, @qcode{"HHMMSS"} or
@qcode{"HHMMSS.ffffff"} with a leading @qcode{"-"} when negative, as
@code{boost_time_duration_to_iso_string} writes it, and return it as a
struct with fields @qcode{"hours"}, @qcode{"minutes"}, @qcode{"seconds"},
@qcode{"fractional_seconds"} (microseconds) and @qcode{"total_seconds"}.

The hours are all the digits before the last four, two or more of them
(@qcode{"1230405"} is 123 hours, 4 minutes and 5 seconds); the minutes and
the seconds are two digits each, below 60; a fraction of more than six
digits is cut to microseconds.  The reader also takes the special names
@qcode{"not_a_date_time"}, @qcode{"pos_infin"}, @qcode{"neg_infin"},
@qcode{"max_date_time"} and @qcode{"min_date_time"}, and the texts the
writers give the special values (@qcode{"+infinity"}, @qcode{"-infinity"},
@qcode{"not-a-date-time"}).  Any other text is an error that names it; a
duration beyond the range of Boost's durations (about 2562047788 hours) is
the error @qcode{"time_duration is out of range"}.  Every text
@code{boost_time_duration_to_iso_string} writes reads back as the duration
it was written from: unlike Boost's own reader, which takes exactly two
digits of hours and so reads the text of 100 hours or more as another
duration, this one reads the hours in full.

@var{text} may be a cell array of texts: the fields of @var{td} are then
arrays of its size.  If an element fails, the call raises that element's
error with its index.
)--" BOCT_TIME_DURATION_SPECIAL_RECORDS R"--(
Based on @code{boost::date_time::parse_undelimited_time_duration()}.

@example
@group
td = boost_time_duration_from_iso_string ("-1230405.25")
@result{} td.hours = -123, td.minutes = -4, td.seconds = -5,
   td.fractional_seconds = -250000, td.total_seconds = -443045
@end group
@end example
@seealso{boost_time_duration_to_iso_string, boost_time_duration_to_simple_string, boost_ptime_from_iso_string}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 1);
  const td::iso_texts a (who, args);
  return td::each_record (who, a, td::records::full, td::as_is);
}

/*
%!test
%! td = boost_time_duration_from_iso_string ({"010203", "-013000", "000000.5", "1230405", "25620477880054.775805"; ...
%!                                           "-000001.250000", "000000.1234567", "pos_infin", "-infinity", "00000000"});
%! assert (size (td.hours), [2, 5]);
%! assert ([td.hours(1, :); td.minutes(1, :); td.seconds(1, :); td.fractional_seconds(1, :)],
%!         [1, -1, 0, 123, 2562047788; 2, -30, 0, 4, 0; 3, 0, 0, 5, 54; 0, 0, 500000, 0, 775805]);
%! assert (td.total_seconds(2, 1:2), [-1, 0]);
%! assert (td.fractional_seconds(2, 1:2), [-250000, 123456]);
%! assert (boost_time_duration_is_pos_infinity (struct ("hours", td.hours(2, 3), "minutes", 0, ...
%!         "seconds", td.seconds(2, 3), "fractional_seconds", td.fractional_seconds(2, 3))));
%! assert (td.hours(2, 4), -2562047788);
## Every text the writer writes reads back as the duration it was written
## from: random durations up to the range's ends, signs, fractions, and the
## infinities
%!test
%! rand ("seed", 3);
%! n = 2000;
%! h = round ((rand (n, 1) - 0.5) .* 10 .^ (rand (n, 1) * 9.4));
%! ## (Boost's constructor makes a duration negative when any part is: one sign)
%! us = round (rand (n, 1) * 3.6e9) .* (1 - 2 * (h < 0));
%! t = boost_time_duration_to_iso_string (h, 0, 0, us);
%! t(end+1:end+4) = {"+infinity"; "-infinity"; boost_time_duration_to_iso_string("max_date_time"); ...
%!                   boost_time_duration_to_iso_string("min_date_time")};
%! r = boost_time_duration_from_iso_string (t);
%! assert (boost_time_duration_to_iso_string (r), t);
%! tm = boost_time_duration_total_microseconds (boost_time_duration_from_iso_string (t(1:n)));
%! exact = abs (h) < 2e6;
%! assert (tm(exact), h(exact) * 3600e6 + us(exact));
## A 1x1 cell is its text; an empty cell gives empty fields
%!assert (boost_time_duration_from_iso_string ({"013000"}), boost_time_duration_from_iso_string ("013000"))
%!assert (size (boost_time_duration_from_iso_string (cell (0, 3)).hours), [0, 3])
%!error <Invalid call to boost_time_duration_from_iso_string> boost_time_duration_from_iso_string ()
%!error <Invalid call to boost_time_duration_from_iso_string> boost_time_duration_from_iso_string ("010000", 1)
%!error <TEXT must be a text or a cell array of texts> boost_time_duration_from_iso_string (10000)
## Texts that are no ISO duration: too few digits (Boost reads "13000" as 13
## hours), a minute or second of 60, a bare or bad fraction, a delimited
## text, signs and blanks other than one leading "-"
%!test
%! for t = {"13000", "0130", "016000", "010060", "013000.", "013000.5x", "01:30:00", "+013000", ...
%!          "--013000", " 013000", "013000 ", "", "-", "infinity"}
%!   try
%!     boost_time_duration_from_iso_string (t{1});
%!     error ("read '%s'", t{1});
%!   catch err
%!     assert (err.message, sprintf ("boost_time_duration_from_iso_string: '%s' is not a duration such as 013000 or -1234500.25", t{1}));
%!   end_try_catch
%! endfor
%!error <boost_time_duration_from_iso_string: time_duration is out of range> boost_time_duration_from_iso_string ("25620477880054.775806")
%!error <boost_time_duration_from_iso_string: time_duration is out of range> boost_time_duration_from_iso_string ("9999999999999999999999990000")
%!error <boost_time_duration_from_iso_string: '0130' is not a duration such as 013000 or -1234500.25 \(element 2\)> boost_time_duration_from_iso_string ({"013000", "0130"})
*/
