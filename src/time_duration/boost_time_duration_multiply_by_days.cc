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


#include "time_duration_args.h"
#include "time_duration_record.h"

namespace td = boost_oct::time_duration;

BOCT_DEFUN (boost_time_duration_multiply_by_days, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td} =} boost_time_duration_multiply_by_days (@var{td}, @var{multiplier})
@deftypefnx {Loadable Function} {@var{td} =} boost_time_duration_multiply_by_days (@var{hours}, @var{minutes}, @var{seconds}, @var{multiplier})
@deftypefnx {Loadable Function} {@var{td} =} boost_time_duration_multiply_by_days (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds}, @var{multiplier})
Multiply a time_duration by an integer multiplier and return the result.

The time_duration can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("one struct whose fields are arrays") R"--(
The @var{multiplier} is an integer scalar or array.  It must lie in the range of a
32-bit int, -2147483648 to 2147483647; a fractional value is truncated
toward zero (2.9 acts as 2).

Returns a struct with fields @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, and
@qcode{"total_seconds"}.  An infinity times a positive number keeps its
sign, times a negative number changes it, and times zero is
not-a-date-time.  A product beyond the range of ordinary durations is an
error.
)--" BOCT_TIME_DURATION_SPECIAL_RECORDS R"--(
Based on @code{boost::posix_time::time_duration::operator*}.

@example
@group
td = boost_time_duration_multiply_by_days (3, 0, 0, 2);
@result{} td.hours = 6, td.minutes = 0, td.seconds = 0
@end group
@end example
@seealso{boost_time_duration_divide_by_days, boost_chrono_duration_multiply, boost_time_duration_hours}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const td::duration_and_integer a (who, args, "MULTIPLIER", false);
  return td::each_record (who, a, td::records::full, td::times);
}

/*
%!function r = times_rec (varargin)
%!  r = cell2mat (struct2cell (boost_time_duration_multiply_by_days (varargin{:})))';
%!endfunction
%!assert (times_rec (3, 0, 0, 2), [6, 0, 0, 0, 21600])
%!assert (times_rec (3, 0, 0, 5, 2), [6, 0, 0, 10, 21600])
%!assert (times_rec (3, 0, 0, 5, 2, 99), [6, 0, 0, 10, 21600])
%!assert (times_rec ('00:00:01.5', 3), [0, 0, 4, 500000, 4])
%!assert (times_rec (struct ("minutes", 20), -3), [-1, 0, 0, 0, -3600])
%!assert (times_rec (1, 0, 0, 0), [0, 0, 0, 0, 0])
%!assert (times_rec (0, 0, 1, 2.9), [0, 0, 2, 0, 2])
%!assert (times_rec (0, 0, 1, -2.9), [0, 0, -2, 0, -2])
%!assert (times_rec (0, 0, 1, int8 (3)), [0, 0, 3, 0, 3])
%!assert (times_rec (0, 0, 0, 1, 2147483647.9), [0, 35, 47, 483647, 2147])
%!assert (times_rec (0, 0, 0, 1, -2147483648.5), -[0, 35, 47, 483648, 2147])

## Every special value by a positive, a negative and a zero integer, both
## operations, checked against Boost's rules ("div0": division by zero)
%!test
%! P = "pos_infin"; M = "neg_infin"; N = "not_a_date_time";
%! ops = {P, M, N, "01:00:00"};
%! k = [2, -2, 0];
%! products = {P, M, N;  M, P, N;  N, N, N;  7200, -7200, 0};
%! quotients = {P, M, "div0";  M, P, "div0";  N, N, "div0";  1800, -1800, "div0"};
%! function n = name_of (f, td, k)
%!   try
%!     r = f (td, k);
%!   catch err
%!     assert (err.message, [func2str(f) ": division by zero"]);
%!     n = "div0";
%!     return;
%!   end_try_catch
%!   names = {775806, "not_a_date_time"; 775807, "pos_infin"; -775808, "neg_infin"};
%!   n = r.total_seconds;
%!   if (abs (r.hours) == 2562047788)
%!     n = names{[names{:, 1}] == r.fractional_seconds, 2};
%!   endif
%! endfunction
%! for i = 1:4
%!   for j = 1:3
%!     assert ({ops{i}, k(j), name_of(@boost_time_duration_multiply_by_days, ops{i}, k(j)), ...
%!              name_of(@boost_time_duration_divide_by_days, ops{i}, k(j))}, ...
%!             {ops{i}, k(j), products{i,j}, quotients{i,j}});
%!   endfor
%! endfor

## Products beyond the ordinary range, or landing on the tick counts of the
## special values (-2^63 is negative infinity), are errors
%!assert (times_rec ('max_date_time', 1), [2562047788, 0, 54, 775805, 9223372036854])
%!assert (times_rec ('max_date_time', -1), -[2562047788, 0, 54, 775805, 9223372036854])
%!error <boost_time_duration_multiply_by_days: time_duration is out of range> boost_time_duration_multiply_by_days ('max_date_time', 2)
%!error <boost_time_duration_multiply_by_days: time_duration is out of range> boost_time_duration_multiply_by_days ('min_date_time', -1)
%!error <boost_time_duration_multiply_by_days: time_duration is out of range> boost_time_duration_multiply_by_days (struct ("fractional_seconds", 2^62), 2)
%!error <boost_time_duration_multiply_by_days: time_duration is out of range> boost_time_duration_multiply_by_days (struct ("fractional_seconds", -2^62), 2)
%!error <boost_time_duration_multiply_by_days: time_duration is out of range> boost_time_duration_multiply_by_days (2562047788, 0, 0, 2)
%!error <boost_time_duration_multiply_by_days: time_duration is out of range> boost_time_duration_multiply_by_days (2, 0, 0, -2147483648)

## Multipliers outside the int range are refused, not cut to their low bits
%!test
%! for m = {4294967298, 4294967296, 2147483648, -2147483649, 1e300, Inf, -Inf, NaN}
%!   try
%!     boost_time_duration_multiply_by_days (0, 0, 1, m{1});
%!     error ("multiplier %g accepted", m{1});
%!   catch err
%!     assert (index (err.message, "boost_time_duration_multiply_by_days: MULTIPLIER must be a number from -2147483648 to 2147483647, not "), 1, err.message);
%!   end_try_catch
%! endfor
%!error <MULTIPLIER must be a number from -2147483648 to 2147483647, not 4294967298> boost_time_duration_multiply_by_days (0, 0, 1, 4294967298)
%!error <MULTIPLIER must be a number from -2147483648 to 2147483647, not NaN> boost_time_duration_multiply_by_days ('pos_infin', NaN)

%!error <Invalid call to boost_time_duration_multiply_by_days> boost_time_duration_multiply_by_days (1)
%!error <boost_time_duration_multiply_by_days: missing the integer after the time_duration> boost_time_duration_multiply_by_days (1, 2, 3)
%!error <only 2 numbers are given> boost_time_duration_multiply_by_days (1, 2)
## Real numbers only: no complex values, texts, cells, structs or handles
%!test
%! for m = {1+2i, '2', {2}, struct(), @sin}
%!   try
%!     boost_time_duration_multiply_by_days ('01:00:00', m{1});
%!     error ("multiplier of class %s accepted", class (m{1}));
%!   catch err
%!     assert (err.message, "boost_time_duration_multiply_by_days: MULTIPLIER must be a real numeric scalar or array");
%!   end_try_catch
%! endfor

## An array of multipliers, one duration: one record of arrays; an empty
## multiplier gives an empty record
%!test
%! r = boost_time_duration_multiply_by_days ('01:00:00', [2, -3, 0]);
%! assert (r.hours, [2, -3, 0]);
%! assert (r.total_seconds, [7200, -10800, 0]);
%! r = boost_time_duration_multiply_by_days ('pos_infin', [2; -1; 0]);
%! assert (boost_time_duration_is_pos_infinity (r), [true; false; false]);
%! assert (boost_time_duration_is_neg_infinity (r), [false; true; false]);
%! assert (boost_time_duration_is_not_a_date_time (r), [false; false; true]);
%! r = boost_time_duration_multiply_by_days ('01:00:00', []);
%! assert (size (r.hours), [0, 0]);
%!error <^boost_time_duration_multiply_by_days: time_duration is out of range \(element 2\)$> boost_time_duration_multiply_by_days ('max_date_time', [1, 2])
%!error <boost_time_duration_multiply_by_days: arguments must be scalars or arrays of one common size \(1x2 and 1x3 given\)> boost_time_duration_multiply_by_days ([1, 2], 0, 0, [1, 2, 3])
%!assert (times_rec ('01:00:00', true), [1, 0, 0, 0, 3600])
%!assert (times_rec ('01:00:00', single (2.5)), [2, 0, 0, 0, 7200])
*/
