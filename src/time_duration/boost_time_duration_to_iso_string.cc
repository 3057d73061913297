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

BOCT_DEFUN (boost_time_duration_to_iso_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{str} =} boost_time_duration_to_iso_string (@var{td})
@deftypefnx {Loadable Function} {@var{str} =} boost_time_duration_to_iso_string (@var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{str} =} boost_time_duration_to_iso_string (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Convert a time duration to an ISO 8601 string in the format "HHMMSS.ffffff",
where fractional seconds are only included if non-zero.

The input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("a cell array of strings") R"--(
Based on @code{boost::posix_time::to_iso_string(time_duration)}.

@example
@group
boost_time_duration_to_iso_string (10, 0, 1, 123456789)
@result{} 100204.456789
@end group
@end example
@seealso{boost_time_duration_to_simple_string, boost_time_duration_to_tm}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const td::one_duration a (who, args);
  return boost_oct::each_text (who, a, [&] (const td::duration& d)
  {
    return td::iso_text (td::formattable (d).or_fail (who));
  });
}

/*
%!assert (boost_time_duration_to_iso_string (1, 2, 3), '010203')
%!assert (boost_time_duration_to_iso_string (0, 0, 0, 500000), '000000.500000')
%!assert (boost_time_duration_to_iso_string (10, 0, 1, 123456789), '100204.456789')
%!assert (boost_time_duration_to_iso_string (-1, 30, 0), '-013000')
%!assert (boost_time_duration_to_iso_string (123, 4, 5), '1230405')
%!assert (boost_time_duration_to_iso_string ('pos_infin'), '+infinity')
%!assert (boost_time_duration_to_iso_string ('neg_infin'), '-infinity')
%!assert (boost_time_duration_to_iso_string ('max_date_time'), '25620477880054.775805')
%!assert (boost_time_duration_to_iso_string ('-00:00:01.25'), '-000001.250000')
%!assert (boost_time_duration_to_iso_string (struct ("hours", 2, "seconds", 7)), '020007')

%!error <Invalid call to boost_time_duration_to_iso_string> boost_time_duration_to_iso_string ()
%!error <boost_time_duration_to_iso_string: time_duration is not-a-date-time> boost_time_duration_to_iso_string ('not_a_date_time')
%!error <boost_time_duration_to_iso_string: a time_duration given as numbers needs hours, minutes and seconds> boost_time_duration_to_iso_string (1, 2)
## The infinities' own texts read back
%!assert (boost_time_duration_to_iso_string ('+infinity'), '+infinity')
%!assert (boost_time_duration_to_iso_string ('-infinity'), '-infinity')
## Arrays: a cell of texts of the common size
%!assert (boost_time_duration_to_iso_string ([1, -1], 2, 3, [0, 4]), {'010203', '-010203.000004'})
%!assert (boost_time_duration_to_iso_string ({'neg_infin', '01:00:00'}), {'-infinity', '010000'})
*/
