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

)--" BOCT_CHRONO_NUMBER_RULES "\n" BOCT_CHRONO_ARRAYS R"--(
@var{cnt} is a double: exact up to 2^53 nanoseconds (about 104 days), the
nearest double beyond.

@example
@group
cnt = boost_chrono_duration_count (5, 'seconds')
@result{} cnt = 5000000000
cnt = boost_chrono_duration_count (1000, 'milliseconds')
@result{} cnt = 1000000000
cnt = boost_chrono_duration_count ([1, 2, 3], 'ms')
@result{} cnt = 1000000   2000000   3000000
@end group
@end example
@seealso{boost_chrono_duration_cast}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 2);
  const chrono::one_duration d (who, args);
  return boost_oct::each_real (who, d, [] (std::int64_t ns) { return ns; });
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
%!       if (isfinite (v{1}))
%!         want = "^boost_chrono_duration_count: VALUE is out of range for the unit '[a-z]+'$";
%!       else
%!         want = sprintf ("^boost_chrono_duration_count: VALUE must be a finite value, got %s$", ...
%!                         tolower (num2str (v{1})));
%!       endif
%!       assert (regexp (err.message, want), 1, err.message);
%!     end_try_catch
%!   endfor
%! endfor
%!error <boost_chrono_duration_count: VALUE is out of range for the unit 'hours'> boost_chrono_duration_count (2^32, 'h')
%!error <boost_chrono_duration_count: VALUE is out of range for the unit 'minutes'> boost_chrono_duration_count (-2^32, 'min')

## Argument types
%!error <boost_chrono_duration_count: VALUE must be a real numeric scalar or array> boost_chrono_duration_count ('5', 'parsecs')
%!error <boost_chrono_duration_count: VALUE must be a real numeric scalar or array> boost_chrono_duration_count (1 + 2i, 's')
%!error <boost_chrono_duration_count: VALUE must be a real numeric scalar or array> boost_chrono_duration_count ([1, 2i], 's')
%!error <boost_chrono_duration_count: VALUE must be a real numeric scalar or array> boost_chrono_duration_count ({1, 2}, 's')
%!error <boost_chrono_duration_count: VALUE must be a real numeric scalar or array> boost_chrono_duration_count (struct ("count", 1), 's')
%!error <boost_chrono_duration_count: UNIT must be a string> boost_chrono_duration_count (1, {'s'})
%!error <boost_chrono_duration_count: UNIT must be a string> boost_chrono_duration_count (1, {'s', 'ms'})
%!error <boost_chrono_duration_count: UNIT must be a string> boost_chrono_duration_count (1, 1)
%!error <boost_chrono_duration_count: UNIT must be a string> boost_chrono_duration_count (1, ['s'; 's'])
%!error <Invalid call to boost_chrono_duration_count> boost_chrono_duration_count (1)
%!error <Invalid call to boost_chrono_duration_count> boost_chrono_duration_count (1, 's', 's')

## Arrays: the result has the size of VALUE, empty included; the unit
## stays one string
%!assert (boost_chrono_duration_count ([1 2; -3 0.5], 's'), [1e9 2e9; -3e9 0])
%!assert (boost_chrono_duration_count (int8 ([-3; 5]), 'min'), [-180e9; 300e9])
%!assert (boost_chrono_duration_count (1:3, 'min'), [60e9 120e9 180e9])
%!assert (size (boost_chrono_duration_count (zeros (0, 3), 'h')), [0, 3])
%!assert (class (boost_chrono_duration_count ([], 'h')), "double")
%!error <unknown time unit: 'hr'> boost_chrono_duration_count ([], 'hr')
%!error <^boost_chrono_duration_count: VALUE is out of range for the unit 'hours' \(element 3\)$> boost_chrono_duration_count ([1 2 2^32 NaN], 'h')

## Every chrono-duration function, elementwise.  On random arrays that mix
## NaN, +-Inf, counts out of range, fractions, both signs and the integer
## classes, each element of an array call is the scalar call on that
## element's numbers (field by field for records, the class kept), and a
## call with a failing element raises the error of the first failing
## element's scalar call, " (element K)" added.
%!function a = chrono_arg (sz, bad)
%!  a = randi ([-3000, 3000], sz) .* 10 .^ randi ([0, 6], sz);
%!  special = [NaN, Inf, -Inf, 2^63, -2^63, 2^62, -2^62, 1e19, 2^32, ...
%!             -2562048, 153722868, 0, -0, 0.5, -0.9, 1.9];
%!  hit = rand (sz) < bad;
%!  a(hit) = special(randi (numel (special), nnz (hit), 1));
%!  cls = {"double", "double", "double", "int64", "int32", "uint64", "single", "int8"};
%!  a = cast (a, cls{randi(numel (cls))});
%!endfunction
%!function v = chrono_element (a, k)
%!  if (isnumeric (a) && ! isscalar (a))
%!    v = a(k);
%!  else
%!    v = a;
%!  endif
%!endfunction
%!test
%! fns = {"add", "nunu"; "minus", "nunu"; "divide_by_duration", "nunu";
%!        "remainder_by_duration", "nunu"; "eq", "nunu"; "ne", "nunu";
%!        "lt", "nunu"; "le", "nunu"; "gt", "nunu"; "ge", "nunu";
%!        "multiply", "nuf"; "divide_by_times", "nuf";
%!        "remainder_by_times", "nuf"; "count", "nu"; "cast", "nuu"};
%! units = {"h", "hours", "MIN", "s", "Second", "ms", "us", "ns", "NS"};
%! sizes = {[1, 9], [7, 1], [3, 4], [2, 2, 3]};
%! rand ("state", 20260612);
%! failed = [];
%! for j = 1:rows (fns)
%!   f = str2func (["boost_chrono_duration_" fns{j, 1}]);
%!   roles = fns{j, 2};
%!   for trial = 1:12
%!     sz = sizes{randi(numel (sizes))};
%!     bad = [0, 0.02, 0.1](randi (3));
%!     args = cell (1, numel (roles));
%!     for r = 1:numel (roles)
%!       if (roles(r) == "u")
%!         args{r} = units{randi(numel (units))};
%!       else
%!         args{r} = chrono_arg (sz, bad);
%!         if (r > 1 && rand () < 0.3)
%!           args{r} = args{r}(1);          # a scalar for every element
%!         endif
%!       endif
%!     endfor
%!     where = sprintf ("%s, trial %d", fns{j, 1}, trial);
%!     try
%!       got = f (args{:});
%!       msg = "";
%!     catch err
%!       msg = err.message;
%!     end_try_catch
%!     want_msg = "";
%!     for k = 1:prod (sz)
%!       one = cellfun (@(a) chrono_element (a, k), args, "uniformoutput", false);
%!       try
%!         want = f (one{:});
%!       catch err
%!         want_msg = sprintf ("%s (element %d)", err.message, k);
%!         break;
%!       end_try_catch
%!       if (! isempty (msg))
%!         continue;
%!       elseif (isstruct (want))
%!         same = isequal (fieldnames (got), {"count"; "unit"}) ...
%!                && isequal (size (got.count), sz) && strcmp (got.unit, want.unit) ...
%!                && isequal (got.count(k), want.count);
%!       else
%!         same = isequal (size (got), sz) && strcmp (class (got), class (want)) ...
%!                && isequal (got(k), want);
%!       endif
%!       assert (same, "%s: element %d differs from its scalar call", where, k);
%!     endfor
%!     failed(end+1) = ! isempty (want_msg);
%!     assert (msg, want_msg);
%!   endfor
%! endfor
%! ## both kinds of calls were made, in fair numbers
%! assert (nnz (failed) > 40 && nnz (! failed) > 40);
*/
