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

#include "chrono_args.h"

namespace chrono = boost_oct::chrono;

BOCT_DEFUN (boost_chrono_duration_remainder_by_duration, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_chrono_duration_remainder_by_duration (@var{value1}, @var{unit1}, @var{value2}, @var{unit2})
Return the remainder when dividing the first duration by the second; both
are given by numeric values and unit strings; the result is a struct with
fields @qcode{"count"} and @qcode{"unit"}.

The remainder is counted in nanoseconds and has the sign of the first
duration.  A second duration of no nanoseconds (0.5 hours, for one) is a
division by zero.

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
r = boost_chrono_duration_remainder_by_duration (10, 'seconds', 3, 'seconds')
@result{} r.count = 1000000000, r.unit = nanoseconds
@end group
@end example
@seealso{boost_chrono_duration_divide_by_duration, boost_chrono_duration_remainder_by_times}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 4);
  const chrono::two_durations d (who, args);
  return chrono::each_record (who, d, chrono::checked_remainder);
}

/*
%!test
%! r = boost_chrono_duration_remainder_by_duration (10, 'seconds', 3, 'seconds');
%! assert (fieldnames (r), {"count"; "unit"});
%! assert (struct2cell (r)', {1e9, 'nanoseconds'});
%!assert (boost_chrono_duration_remainder_by_duration (1, 'minutes', 7, 'seconds').count, 4e9)
%!assert (boost_chrono_duration_remainder_by_duration (-10, 'seconds', 3, 'seconds').count, -1e9)
%!assert (boost_chrono_duration_remainder_by_duration (10, 'seconds', -3, 'seconds').count, 1e9)
%!assert (boost_chrono_duration_remainder_by_duration (-2^63, 'ns', -1, 'ns').count, 0)
%!assert (boost_chrono_duration_remainder_by_duration (-2^63, 'ns', 1, 'h').count, -2^63 + 2562047 * 3.6e12, 0)

%!error <boost_chrono_duration_remainder_by_duration: division by zero> boost_chrono_duration_remainder_by_duration (1, 'hours', 0.5, 'hours')
%!error <boost_chrono_duration_remainder_by_duration: division by zero> boost_chrono_duration_remainder_by_duration (1, 's', -0, 'ms')
%!error <^boost_chrono_duration_remainder_by_duration: division by zero \(element 3\)$> boost_chrono_duration_remainder_by_duration (1, 's', [1 2 0.5], 'us')
%!error <unknown time unit: 'Parsecs'> boost_chrono_duration_remainder_by_duration (1, 's', 0, 'Parsecs')
%!error <boost_chrono_duration_remainder_by_duration: UNIT2 must be a string> boost_chrono_duration_remainder_by_duration (1, 'parsecs', 0, 0)
%!error <Invalid call to boost_chrono_duration_remainder_by_duration> boost_chrono_duration_remainder_by_duration ()
%!assert (boost_chrono_duration_remainder_by_duration ([1 -1 1], 'min', [7 7 -7], 's').count, [4e9 -4e9 4e9])
*/
