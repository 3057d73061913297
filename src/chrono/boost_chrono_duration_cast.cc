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

BOCT_DEFUN (boost_chrono_duration_cast, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{value} =} boost_chrono_duration_cast (@var{count}, @var{unit}, @var{target_unit})
Cast a duration from one time unit to another; the input duration is given
by a numeric count and a unit string, the target unit by a string; returns
the count in the target unit (as a floating-point value).

The result is always a whole number: the fraction is dropped twice, that
of @var{count} in its own unit and that of the converted count (90 minutes
are 1 hour).

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
v = boost_chrono_duration_cast (3600, 'seconds', 'hours')
@result{} v = 1.0
v = boost_chrono_duration_cast (1000, 'milliseconds', 'seconds')
@result{} v = 1.0
v = boost_chrono_duration_cast (1, 'hours', 'seconds')
@result{} v = 3600.0
@end group
@end example
@seealso{boost_chrono_duration_count}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 3);
  const chrono::duration_and_target d (who, args);
  return boost_oct::each_real (who, d, [&] (std::int64_t ns)
  {
    return chrono::from_nanoseconds (ns, d.target ());
  });
}

/*
%!assert (boost_chrono_duration_cast (3600, 'seconds', 'hours'), 1)
%!assert (boost_chrono_duration_cast (1000, 'milliseconds', 'seconds'), 1)
%!assert (boost_chrono_duration_cast (1, 'hours', 'seconds'), 3600)
%!assert (class (boost_chrono_duration_cast (1, 'h', 's')), "double")

## count, unit, target unit, result
%!test
%! cases = {
%!   90,       'minutes',      'hours',        1
%!   -90,      'seconds',      'minutes',      -1
%!   1,        'seconds',      'minutes',      0
%!   1,        'hours',        'nanoseconds',  3.6e12
%!   1,        'nanoseconds',  'microseconds', 0
%!   7199.9,   's',            'H',            1
%!   1.5,      'h',            'min',          60
%!   -2^63,    'ns',           'h',            -2562047
%!   2562047,  'h',            'ms',           2562047 * 3.6e6
%!   2^63-1024, 'ns',          'min',          153722867
%!   123,      'us',           'us',           123
%! };
%! for k = 1:rows (cases)
%!   [c, u, t, r] = cases{k, :};
%!   assert (boost_chrono_duration_cast (c, u, t), r, sprintf ("case %d", k));
%! endfor

## Argument errors: types of all three first, then UNIT, then TARGET_UNIT,
## then, element by element, COUNT in UNIT
%!error <boost_chrono_duration_cast: TARGET_UNIT must be a string> boost_chrono_duration_cast (1, 'parsecs', 2)
%!error <boost_chrono_duration_cast: TARGET_UNIT must be a string> boost_chrono_duration_cast (1, 's', {'h', 'min'})
%!error <boost_chrono_duration_cast: COUNT must be a real numeric scalar or array> boost_chrono_duration_cast ({}, 'parsecs', 2)
%!error <unknown time unit: 'Parsecs'> boost_chrono_duration_cast (1, 'Parsecs', 'Lightyears')
%!error <unknown time unit: 'Lightyears'> boost_chrono_duration_cast (NaN, 's', 'Lightyears')
%!error <unknown time unit: 'Lightyears'> boost_chrono_duration_cast ([1 NaN], 's', 'Lightyears')
%!error <boost_chrono_duration_cast: COUNT is out of range for the unit 'hours'> boost_chrono_duration_cast (2^32, 'hours', 'hours')
%!error <boost_chrono_duration_cast: COUNT must be a finite value, got nan> boost_chrono_duration_cast (NaN, 's', 'h')
%!error <^boost_chrono_duration_cast: COUNT must be a finite value, got inf \(element 2\)$> boost_chrono_duration_cast ([1 Inf 2^64], 's', 'h')
%!error <Invalid call to boost_chrono_duration_cast> boost_chrono_duration_cast (1, 's')

## Arrays: one target unit for every element
%!assert (boost_chrono_duration_cast ([90; -90; 59; 7199.9], 'min', 'h'), [1; -1; 0; 119])
%!assert (boost_chrono_duration_cast (int64 ([1 2]), 'h', 'ms'), [3.6e6 7.2e6])
%!assert (size (boost_chrono_duration_cast (zeros (2, 0), 's', 'h')), [2, 0])
*/
