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

BOCT_DEFUN (boost_chrono_duration_count, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{cnt} =} boost_chrono_duration_count (@var{value}, @var{unit})
Return the tick count, in nanoseconds, of a duration specified by value and
unit.  @var{unit} is one of 'hours', 'minutes', 'seconds', 'milliseconds',
'microseconds' or 'nanoseconds'; the singular names and the abbreviations
'h', 'min', 's', 'ms', 'us' and 'ns' are accepted too, in any letter case.

)--" BOCT_CHRONO_NUMBER_RULES R"--(
@var{cnt} is a double: exact up to 2^53 nanoseconds (about 104 days), the
nearest double beyond.

@example
@group
cnt = boost_chrono_duration_count (5, 'seconds')
@result{} cnt = 5000000000
cnt = boost_chrono_duration_count (1000, 'milliseconds')
@result{} cnt = 1000000000
@end group
@end example
@seealso{boost_chrono_duration_cast}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 2);
  return octave_value (double (chrono::read_duration (who, args)));
}

/*
%!assert (boost_chrono_duration_count (5, 'seconds'), 5e9)
%!assert (boost_chrono_duration_count (1000, 'milliseconds'), 1e9)
%!assert (boost_chrono_duration_count (2, 'hours'), 7.2e12)
%!assert (class (boost_chrono_duration_count (1, 's')), "double")

## The 18 unit names, in any letter case
%!test
%! cases = {
%!   3.6e12, {'hours', 'HOUR', 'h', 'H', 'Hours'}
%!   6e10,   {'minutes', 'Minute', 'min', 'Min', 'MIN'}
%!   1e9,    {'seconds', 'SECONDS', 'sEcOnDs', 'second', 's', 'S'}
%!   1e6,    {'milliseconds', 'MilliSecond', 'ms', 'MS', 'Ms'}
%!   1e3,    {'microseconds', 'microSECOND', 'us', 'US', 'uS'}
%!   1,      {'nanoseconds', 'nanosecond', 'ns', 'NS', 'nS'}
%! };
%! for k = 1:rows (cases)
%!   [per, names] = cases{k, :};
%!   got = cellfun (@(u) boost_chrono_duration_count (1, u), names);
%!   assert (all (got == per), "unit %s", names{1});
%! endfor

## Unknown names: the message shows the name as written, in its own case
%!test
%! names = {'sec', 'hr', 'mins', 'msec', 'usec', ' seconds', 'seconds ', '', ...
%!          'SEC', 'Hrs', 'µs', 'nanosec', 'm', 'second s'};
%! for k = 1:numel (names)
%!   try
%!     boost_chrono_duration_count (1, names{k});
%!     error ("no error for '%s'", names{k});
%!   catch err
%!     assert (err.message, ["unknown time unit: '" names{k} "'. Valid units: " ...
%!                           "hours, minutes, seconds, milliseconds, microseconds, nanoseconds"]);
%!   end_try_catch
%! endfor

## The fraction goes before the unit applies, toward zero
%!test
%! cases = {
%!   1.9,   's',   1e9
%!   -1.9,  's',   -1e9
%!   2.5,   'min', 120e9
%!   0.5,   'h',   0
%!   -0.5,  'h',   0
%!   0.9,   'ns',  0
%!   -0,    'us',  0
%!   true,  'ms',  1e6
%!   single(2.5), 's', 2e9
%!   int8(-3), 'min', -180e9
%!   uint64(7), 'ns', 7
%! };
%! for k = 1:rows (cases)
%!   [v, u, c] = cases{k, :};
%!   assert (boost_chrono_duration_count (v, u), c, sprintf ("case %d", k));
%! endfor

## The largest magnitudes that fit, per unit, and the next ones out: the
## nanosecond count must fit in a signed 64-bit integer.  Hours and minutes
## are not cut to 32 bits.  The largest microseconds count, 9223372036854775,
## has no double (the literal reads as 9223372036854776), so it is given as
## an int64, which is read exactly.
%!test
%! cases = {
%!   'hours',        3.6e12, 2562047,          2562048
%!   'minutes',      6e10,   153722867,        153722868
%!   'seconds',      1e9,    9223372036,       9223372037
%!   'milliseconds', 1e6,    9223372036854,    9223372036855
%!   'microseconds', 1e3,    int64(9223372036854774) + 1, 9223372036854776
%!   'nanoseconds',  1,      intmax("int64"),  2^63
%! };
%! for k = 1:rows (cases)
%!   [u, per, fits, out] = cases{k, :};
%!   c = boost_chrono_duration_count (fits, u);
%!   assert (c, double (int64 (fits) * int64 (per)), u);
%!   assert (boost_chrono_duration_count (-fits, u), -c, u);
%!   msg = sprintf ("boost_chrono_duration_count: VALUE is out of range for the unit '%s'", u);
%!   for v = {out, -out, out + 1e6, -out - 1e6}
%!     if (v{1} == -2^63)
%!       continue;   # the most negative count fits; see below
%!     endif
%!     try
%!       boost_chrono_duration_count (v{1}, u);
%!       error ("%s: no error for %.17g", u, v{1});
%!     catch err
%!       assert (err.message, msg);
%!     end_try_catch
%!   endfor
%! endfor
%!assert (boost_chrono_duration_count (-2^63, 'ns'), -2^63)
%!assert (boost_chrono_duration_count (intmin ("int64"), 'ns'), -2^63)

## Numbers that are not finite or far out, in every unit; 2^32 hours used
## to wrap to 0
%!test
%! for v = {NaN, Inf, -Inf, 2^63, -2^63 - 2048, 2^64, realmax, -realmax, uint64(2)^63}
%!   for u = {'h', 'min', 's', 'ms', 'us', 'ns'}
%!     try
%!       boost_chrono_duration_count (v{1}, u{1});
%!       error ("no error for %g %s", double (v{1}), u{1});
%!     catch err
%!       assert (regexp (err.message, "^boost_chrono_duration_count: VALUE is out of range for the unit '[a-z]+'$"), 1);
%!     end_try_catch
%!   endfor
%! endfor
%!error <boost_chrono_duration_count: VALUE is out of range for the unit 'hours'> boost_chrono_duration_count (2^32, 'h')
%!error <boost_chrono_duration_count: VALUE is out of range for the unit 'minutes'> boost_chrono_duration_count (-2^32, 'min')

## Argument types
%!error <boost_chrono_duration_count: VALUE must be a numeric scalar> boost_chrono_duration_count ('5', 'parsecs')
%!error <boost_chrono_duration_count: VALUE must be a numeric scalar> boost_chrono_duration_count ([], 's')
%!error <boost_chrono_duration_count: VALUE must be a numeric scalar> boost_chrono_duration_count ([1, 2], 's')
%!error <boost_chrono_duration_count: VALUE must be a numeric scalar> boost_chrono_duration_count (1 + 2i, 's')
%!error <boost_chrono_duration_count: VALUE must be a numeric scalar> boost_chrono_duration_count (struct ("count", 1), 's')
%!error <boost_chrono_duration_count: UNIT must be a string> boost_chrono_duration_count (1, {'s'})
%!error <boost_chrono_duration_count: UNIT must be a string> boost_chrono_duration_count (1, 1)
%!error <boost_chrono_duration_count: UNIT must be a string> boost_chrono_duration_count (1, ['s'; 's'])
%!error <Invalid call to boost_chrono_duration_count> boost_chrono_duration_count (1)
%!error <Invalid call to boost_chrono_duration_count> boost_chrono_duration_count (1, 's', 's')
*/
