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

BOCT_DEFUN (boost_chrono_duration_remainder_by_times, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_chrono_duration_remainder_by_times (@var{value}, @var{unit}, @var{divisor})
Return the remainder of a duration divided by a scalar; the result is a
struct with fields @qcode{"count"} and @qcode{"unit"}.

The remainder is that of the count of nanoseconds, with its sign: 10
seconds remainder 3 is 1 nanosecond.  The fraction of @var{divisor} is
dropped too, so a divisor between -1 and 1 is a division by zero.

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
r = boost_chrono_duration_remainder_by_times (10, 'seconds', 3)
@result{} r.count = 1, r.unit = nanoseconds
@end group
@end example
@seealso{boost_chrono_duration_divide_by_times, boost_chrono_duration_remainder_by_duration}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 3);
  const chrono::duration_and_divisor d (who, args);
  return chrono::each_record (who, d, chrono::checked_remainder);
}

/*
%!test
%! r = boost_chrono_duration_remainder_by_times (10, 'seconds', 3);
%! assert (fieldnames (r), {"count"; "unit"});
%! assert (struct2cell (r)', {1, 'nanoseconds'});

## value, unit, divisor, count
%!test
%! cases = {
%!   -7,     'ns', 2,    -1
%!   7,      'ns', -2,   1
%!   7,      'ns', 2.9,  1
%!   1,      'us', 7,    6
%!   -2^63,  'ns', -1,   0
%!   -2^63,  'ns', 1,    0
%!   -2^63,  'ns', 2^63 - 1024, -1024
%! };
%! for k = 1:rows (cases)
%!   [v, u, d, c] = cases{k, :};
%!   assert (boost_chrono_duration_remainder_by_times (v, u, d).count, c);
%! endfor

%!error <boost_chrono_duration_remainder_by_times: division by zero> boost_chrono_duration_remainder_by_times (10, 's', 0)
%!error <boost_chrono_duration_remainder_by_times: division by zero> boost_chrono_duration_remainder_by_times (10, 's', -0.9)
%!error <boost_chrono_duration_remainder_by_times: division by zero> boost_chrono_duration_remainder_by_times (10, 'parsecs', 0.5)
%!error <boost_chrono_duration_remainder_by_times: DIVISOR must be a finite value, got nan> boost_chrono_duration_remainder_by_times (10, 's', NaN)
%!error <boost_chrono_duration_remainder_by_times: DIVISOR must be a real numeric scalar or array> boost_chrono_duration_remainder_by_times (10, 's', {})
%!error <^boost_chrono_duration_remainder_by_times: division by zero \(element 2\)$> boost_chrono_duration_remainder_by_times ([1 2 3], 'parsecs', [1 0.5 NaN])
%!error <Invalid call to boost_chrono_duration_remainder_by_times> boost_chrono_duration_remainder_by_times (10, 's', 3, 4)
%!assert (boost_chrono_duration_remainder_by_times ([-7; 7; 1], 'ns', [2; -2; 1]).count, [-1; 1; 0])
*/
