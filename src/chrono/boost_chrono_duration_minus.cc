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

BOCT_DEFUN (boost_chrono_duration_minus, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_chrono_duration_minus (@var{value1}, @var{unit1}, @var{value2}, @var{unit2})
Subtract the second duration from the first; each is given by a numeric
value and a unit string; the result is a struct with fields
@qcode{"count"} and @qcode{"unit"}.

The difference is counted in nanoseconds.

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
r = boost_chrono_duration_minus (10, 'seconds', 3, 'seconds')
@result{} r.count = 7000000000, r.unit = nanoseconds
@end group
@end example
@seealso{boost_chrono_duration_add}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 4);
  const chrono::two_durations d (who, args);
  return chrono::each_record (who, d, chrono::checked_difference);
}

/*
%!test
%! r = boost_chrono_duration_minus (10, 'seconds', 3, 'seconds');
%! assert (fieldnames (r), {"count"; "unit"});
%! assert (struct2cell (r)', {7e9, 'nanoseconds'});
%!assert (boost_chrono_duration_minus (1, 'seconds', 2, 'seconds').count, -1e9)
%!assert (boost_chrono_duration_minus (1, 'MIN', 1.9, 's').count, 59e9)
%!assert (boost_chrono_duration_minus (-2^63, 'ns', -1, 'ns').count, -2^63 + 1)

## Differences beyond the signed 64-bit range are errors, never wrapped
%!error <boost_chrono_duration_minus: the result does not fit in a signed 64-bit count of nanoseconds> boost_chrono_duration_minus (-2^63, 'ns', 1, 'ns')
%!error <boost_chrono_duration_minus: the result does not fit in a signed 64-bit count of nanoseconds> boost_chrono_duration_minus (0, 'ns', -2^63, 'ns')
%!error <boost_chrono_duration_minus: the result does not fit in a signed 64-bit count of nanoseconds> boost_chrono_duration_minus (2562047, 'h', -2562047, 'h')

%!error <boost_chrono_duration_minus: VALUE2 must be a real numeric scalar or array> boost_chrono_duration_minus (1, 'parsecs', {1}, 's')
%!error <unknown time unit: 'Parsecs'> boost_chrono_duration_minus (1, 'Parsecs', 1, 's')
%!error <Invalid call to boost_chrono_duration_minus> boost_chrono_duration_minus (1, 's')
*/
