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

BOCT_DEFUN (boost_chrono_duration_multiply, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_chrono_duration_multiply (@var{value}, @var{unit}, @var{factor})
Multiply a duration by a scalar factor; the duration is given by a numeric
value and a unit string; the result is a struct with fields
@qcode{"count"} and @qcode{"unit"}, the product in nanoseconds.

The fraction of @var{factor} is dropped too (a factor of 2.5 multiplies
by 2).

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
r = boost_chrono_duration_multiply (5, 'seconds', 2)
@result{} r.count = 10000000000, r.unit = nanoseconds
@end group
@end example
@seealso{boost_chrono_duration_divide_by_times, boost_chrono_duration_remainder_by_times}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 3);
  const chrono::duration_and_factor d (who, args);
  return chrono::each_record (who, d, chrono::checked_product);
}

/*
%!test
%! r = boost_chrono_duration_multiply (5, 'seconds', 2);
%! assert (fieldnames (r), {"count"; "unit"});
%! assert (struct2cell (r)', {1e10, 'nanoseconds'});

## value, unit, factor, count
%!test
%! cases = {
%!   5,      's',  2.5,    10e9
%!   5,      's',  0.5,    0
%!   5,      's',  -1,     -5e9
%!   5,      's',  -1.9,   -5e9
%!   -2^63,  'ns', 1,      -2^63
%!   2^62,   'ns', -2,     -2^63
%!   1,      'ns', int64(2)^62, 2^62
%! };
%! for k = 1:rows (cases)
%!   [v, u, f, c] = cases{k, :};
%!   assert (boost_chrono_duration_multiply (v, u, f).count, c);
%! endfor

## Products beyond the signed 64-bit range, and factors that are not finite
## or beyond it, are errors
%!error <boost_chrono_duration_multiply: the result does not fit in a signed 64-bit count of nanoseconds> boost_chrono_duration_multiply (2562047, 'hours', 2)
%!error <boost_chrono_duration_multiply: the result does not fit in a signed 64-bit count of nanoseconds> boost_chrono_duration_multiply (-2^63, 'ns', -1)
%!error <boost_chrono_duration_multiply: the result does not fit in a signed 64-bit count of nanoseconds> boost_chrono_duration_multiply (2^62, 'ns', 2)
%!error <boost_chrono_duration_multiply: FACTOR must be a finite value, got nan> boost_chrono_duration_multiply (0, 's', NaN)
%!error <boost_chrono_duration_multiply: FACTOR must be a finite value, got -inf> boost_chrono_duration_multiply (0, 's', -Inf)
%!error <boost_chrono_duration_multiply: FACTOR is too large for a signed 64-bit integer> boost_chrono_duration_multiply (0, 's', 2^63)
%!error <boost_chrono_duration_multiply: FACTOR is too large for a signed 64-bit integer> boost_chrono_duration_multiply (0, 's', uint64 (2)^63)

## FACTOR is read before UNIT is looked up and checked after the duration,
## in each element
%!error <boost_chrono_duration_multiply: FACTOR must be a real numeric scalar or array> boost_chrono_duration_multiply (1, 'parsecs', 'x')
%!error <unknown time unit: 'parsecs'> boost_chrono_duration_multiply (1, 'parsecs', NaN)
%!error <boost_chrono_duration_multiply: VALUE must be a finite value, got inf> boost_chrono_duration_multiply (Inf, 'min', NaN)
%!error <^boost_chrono_duration_multiply: VALUE must be a finite value, got inf \(element 2\)$> boost_chrono_duration_multiply ([1 Inf], 'min', [1 NaN])
%!error <^boost_chrono_duration_multiply: FACTOR must be a finite value, got nan \(element 2\)$> boost_chrono_duration_multiply ([1 1 Inf], 'min', [1 NaN 1])
%!error <Invalid call to boost_chrono_duration_multiply> boost_chrono_duration_multiply (1, 's')
%!error <Invalid call to boost_chrono_duration_multiply> boost_chrono_duration_multiply (1, 's', 2, 's')
%!assert (boost_chrono_duration_multiply ([1 2; 3 4], 'ms', -2).count, [-2e6 -4e6; -6e6 -8e6])
*/
