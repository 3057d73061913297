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

BOCT_DEFUN (boost_chrono_duration_divide_by_times, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_chrono_duration_divide_by_times (@var{value}, @var{unit}, @var{divisor})
Divide a duration by a scalar divisor; the result is a struct with fields
@qcode{"count"} and @qcode{"unit"}, the quotient in nanoseconds, truncated
toward zero.

The fraction of @var{divisor} is dropped too, so a divisor between -1 and
1 is a division by zero.

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
r = boost_chrono_duration_divide_by_times (10, 'seconds', 2)
@result{} r.count = 5000000000, r.unit = nanoseconds
@end group
@end example
@seealso{boost_chrono_duration_remainder_by_times, boost_chrono_duration_multiply, boost_chrono_duration_divide_by_duration}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 3);
  const chrono::duration_and_divisor d (who, args);
  return chrono::each_record (who, d, chrono::checked_quotient);
}

/*
%!test
%! r = boost_chrono_duration_divide_by_times (10, 'seconds', 2);
%! assert (fieldnames (r), {"count"; "unit"});
%! assert (struct2cell (r)', {5e9, 'nanoseconds'});

## value, unit, divisor, count
%!test
%! cases = {
%!   10,     's',  3,    3333333333
%!   -10,    's',  3,    -3333333333
%!   10,     's',  -3,   -3333333333
%!   10,     's',  1.9,  10e9
%!   7,      'ns', 2,    3
%!   -2^63,  'ns', 1,    -2^63
%!   -2^63,  'ns', 2^62, -2
%!   1,      'h',  -2^63, 0
%! };
%! for k = 1:rows (cases)
%!   [v, u, d, c] = cases{k, :};
%!   assert (boost_chrono_duration_divide_by_times (v, u, d).count, c);
%! endfor

## A divisor whose integer part is 0 is a division by zero, reported before
## the unit is looked up; the most negative count divided by -1 does not fit
%!error <boost_chrono_duration_divide_by_times: division by zero> boost_chrono_duration_divide_by_times (10, 's', 0)
%!error <boost_chrono_duration_divide_by_times: division by zero> boost_chrono_duration_divide_by_times (10, 's', -0)
%!error <boost_chrono_duration_divide_by_times: division by zero> boost_chrono_duration_divide_by_times (10, 's', 0.5)
%!error <boost_chrono_duration_divide_by_times: division by zero> boost_chrono_duration_divide_by_times (10, 's', -0.9)
%!error <boost_chrono_duration_divide_by_times: division by zero> boost_chrono_duration_divide_by_times (10, 'parsecs', 0)
%!error <boost_chrono_duration_divide_by_times: DIVISOR must be a finite value, got nan> boost_chrono_duration_divide_by_times (10, 'parsecs', NaN)
%!error <boost_chrono_duration_divide_by_times: DIVISOR must be a finite value, got inf> boost_chrono_duration_divide_by_times (10, 's', Inf)
%!error <boost_chrono_duration_divide_by_times: DIVISOR is too large for a signed 64-bit integer> boost_chrono_duration_divide_by_times (10, 's', -1e19)
%!error <boost_chrono_duration_divide_by_times: the result does not fit in a signed 64-bit count of nanoseconds> boost_chrono_duration_divide_by_times (-2^63, 'ns', -1)
%!error <boost_chrono_duration_divide_by_times: DIVISOR must be a real numeric scalar or array> boost_chrono_duration_divide_by_times (10, 'parsecs', '2')
%!error <unknown time unit: 'parsecs'> boost_chrono_duration_divide_by_times (10, 'parsecs', 2)
%!error <Invalid call to boost_chrono_duration_divide_by_times> boost_chrono_duration_divide_by_times (10, 's')

## Arrays.  In each element DIVISOR is checked before VALUE, and the first
## failing element is reported; with an unknown UNIT, the first element
## whose divisor fails is reported before the unit, as in a scalar call.
%!assert (boost_chrono_duration_divide_by_times ([10 -10 7], 's', [3 -3 2]), struct ("count", [3333333333 3333333333 3.5e9], "unit", "nanoseconds"))
%!assert (boost_chrono_duration_divide_by_times (1, 'us', int64 ([1 2 3])).count, [1000 500 333])
%!error <^boost_chrono_duration_divide_by_times: division by zero \(element 2\)$> boost_chrono_duration_divide_by_times ([10 NaN], 's', [1 0])
%!error <^boost_chrono_duration_divide_by_times: VALUE must be a finite value, got nan \(element 1\)$> boost_chrono_duration_divide_by_times ([NaN 10], 's', [1 0])
%!error <^boost_chrono_duration_divide_by_times: DIVISOR must be a finite value, got nan \(element 2\)$> boost_chrono_duration_divide_by_times (10, 's', [1 NaN 0])
%!error <^boost_chrono_duration_divide_by_times: division by zero \(element 3\)$> boost_chrono_duration_divide_by_times ([1 2 3], 'parsecs', [1 2 0])
%!error <^unknown time unit: 'parsecs'\.> boost_chrono_duration_divide_by_times ([1 NaN], 'parsecs', [1 2])
*/
