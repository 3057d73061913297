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

BOCT_DEFUN (boost_chrono_duration_divide_by_duration, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{ratio} =} boost_chrono_duration_divide_by_duration (@var{value1}, @var{unit1}, @var{value2}, @var{unit2})
Divide one duration by another, returning the ratio as a scalar; the
durations are given by numeric values and unit strings.

The ratio is that of the two counts of nanoseconds, divided as floating
point numbers.  A second duration of no nanoseconds (0.5 hours, for one)
is a division by zero.

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
r = boost_chrono_duration_divide_by_duration (10, 'seconds', 2, 'seconds')
@result{} r = 5
@end group
@end example
@seealso{boost_chrono_duration_remainder_by_duration, boost_chrono_duration_divide_by_times}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 4);
  const chrono::two_durations d (who, args);
  return boost_oct::each_real (who, d, chrono::checked_ratio);
}

/*
%!assert (boost_chrono_duration_divide_by_duration (10, 'seconds', 2, 'seconds'), 5)
%!assert (boost_chrono_duration_divide_by_duration (1, 'seconds', 3, 'seconds'), 0.3333333333333333, 0)
%!assert (boost_chrono_duration_divide_by_duration (0, 'seconds', 5, 'seconds'), 0)
%!assert (boost_chrono_duration_divide_by_duration (1, 'hours', -90, 'min'), -2/3, eps)
%!assert (boost_chrono_duration_divide_by_duration (-2^63, 'ns', -1, 'ns'), 2^63)
%!assert (class (boost_chrono_duration_divide_by_duration (1, 's', 1, 'ms')), "double")

## The zero test comes after the conversion, so after the unit lookups
%!error <boost_chrono_duration_divide_by_duration: division by zero> boost_chrono_duration_divide_by_duration (1, 'hours', 0.5, 'hours')
%!error <boost_chrono_duration_divide_by_duration: division by zero> boost_chrono_duration_divide_by_duration (1, 's', 0.9, 'ns')
%!error <unknown time unit: 'parsecs'> boost_chrono_duration_divide_by_duration (1, 'parsecs', 0, 's')
%!error <boost_chrono_duration_divide_by_duration: VALUE2 must be a finite value, got nan> boost_chrono_duration_divide_by_duration (1, 's', NaN, 's')
%!error <^boost_chrono_duration_divide_by_duration: division by zero \(element 2\)$> boost_chrono_duration_divide_by_duration ([1 2 NaN], 's', [1 0 1], 's')
%!error <Invalid call to boost_chrono_duration_divide_by_duration> boost_chrono_duration_divide_by_duration (1, 's', 1)
%!assert (boost_chrono_duration_divide_by_duration ([1; 2; -3], 'min', 30, 's'), [2; 4; -6])
*/
