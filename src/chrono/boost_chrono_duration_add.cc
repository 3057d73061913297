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

BOCT_DEFUN (boost_chrono_duration_add, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_chrono_duration_add (@var{value1}, @var{unit1}, @var{value2}, @var{unit2})
Add two durations, each given by a numeric value and a unit string; the
result is a struct with fields @qcode{"count"} and @qcode{"unit"},
representing the sum in nanoseconds.

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
r = boost_chrono_duration_add (3, 'milliseconds', 10, 'microseconds')
@result{} r.count = 3010000, r.unit = nanoseconds
@end group
@end example
@seealso{boost_chrono_duration_minus, boost_chrono_duration_multiply}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 4);
  const chrono::two_durations d (who, args);
  return chrono::each_record (who, d, chrono::checked_sum);
}

/*
%!test
%! r = boost_chrono_duration_add (3, 'milliseconds', 10, 'microseconds');
%! assert (fieldnames (r), {"count"; "unit"});
%! assert (r.count, 3010000);
%! assert (r.unit, 'nanoseconds');
%! assert (isa (r.count, "double"));
%!assert (boost_chrono_duration_add (1, 'h', 30, 'min').count, 5400e9)
%!assert (boost_chrono_duration_add (1.5, 'seconds', 1.5, 'seconds').count, 2e9)
%!assert (boost_chrono_duration_add (-2, 's', 500, 'ms').count, -1.5e9)
%!test
%! [a, b] = deal (1);
%! a = boost_chrono_duration_add (1, 's', 1, 's');
%! assert (a.count, 2e9);

## Integer-typed numbers are read exactly, beyond 2^53 too
%!assert (boost_chrono_duration_add (int64 (2)^53 + 1, 'ns', int8 (-1), 'ns').count, 9007199254740992)

## Sums beyond the signed 64-bit range are errors, never wrapped
%!error <boost_chrono_duration_add: the result does not fit in a signed 64-bit count of nanoseconds> boost_chrono_duration_add (9223372036, 's', 9223372036, 's')
%!error <boost_chrono_duration_add: the result does not fit in a signed 64-bit count of nanoseconds> boost_chrono_duration_add (-2^63, 'ns', -1, 'ns')
%!assert (boost_chrono_duration_add (-2^63, 'ns', 2^62, 'ns').count, -2^62)

## Order of the argument errors: every argument is read, in position order,
## before the sizes are compared and then the unit names looked up, UNIT1
## before UNIT2; the durations are converted only after both lookups,
## element by element, VALUE1 before VALUE2 before the sum.
%!test
%! cases = {
%!   {{'1', 's', 1, 's'},          'VALUE1 must be a real numeric scalar or array'}
%!   {{1, 's', 1, 2},              'UNIT2 must be a string'}
%!   {{1, 'parsecs', {1}, 's'},    'VALUE2 must be a real numeric scalar or array'}
%!   {{1, 'parsecs', 1, 2},        'UNIT2 must be a string'}
%!   {{1, 3, 1, 'parsecs'},        'UNIT1 must be a string'}
%!   {{1, 'parsecs', 1, 'lightyears'}, "unknown time unit: 'parsecs'"}
%!   {{NaN, 's', 1, 'lightyears'}, "unknown time unit: 'lightyears'"}
%!   {{NaN, 's', Inf, 's'},        'VALUE1 must be a finite value, got nan'}
%!   {{1, 's', -Inf, 's'},         'VALUE2 must be a finite value, got -inf'}
%!   {{1, 's', 2^32, 'HOURS'},     'VALUE2 is out of range for the unit ''hours'''}
%!   {{[1 2], 's', [1 2 3], 2},    'UNIT2 must be a string'}
%!   {{[1 2], 'parsecs', [1 2 3], 's'}, 'arguments must be scalars or arrays of one common size (1x2 and 1x3 given)'}
%!   {{[1 NaN], 'parsecs', 1, 's'}, "unknown time unit: 'parsecs'"}
%!   {{zeros(0, 2), 'parsecs', 1, 's'}, "unknown time unit: 'parsecs'"}
%!   {{[1 2^40 NaN], 'h', 1, 's'}, 'VALUE1 is out of range for the unit ''hours'' (element 2)'}
%!   {{[1; 2; 3], 's', [1; NaN; 2^64], 'h'}, 'VALUE2 must be a finite value, got nan (element 2)'}
%!   {{[1 NaN], 's', [2^64 1], 'ns'}, 'VALUE2 is out of range for the unit ''nanoseconds'' (element 1)'}
%!   {{[0 9223372036 NaN], 's', 9223372036, 's'}, 'the result does not fit in a signed 64-bit count of nanoseconds (element 2)'}
%! };
%! got = want = cell (numel (cases), 1);
%! for k = 1:numel (cases)
%!   [a, msg] = cases{k}{:};
%!   want{k} = msg;
%!   try
%!     boost_chrono_duration_add (a{:});
%!     got{k} = "no error";
%!   catch err
%!     got{k} = regexprep (err.message, '^boost_chrono_duration_add: |\. Valid units: .*', '');
%!   end_try_catch
%! endfor
%! assert (got, want);

%!error <Invalid call to boost_chrono_duration_add> boost_chrono_duration_add (1, 's', 1)
%!error <Invalid call to boost_chrono_duration_add> boost_chrono_duration_add (1, 's', 1, 's', 1)
*/
