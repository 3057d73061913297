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

BOCT_DEFUN (boost_time_duration_divide_by_days, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td} =} boost_time_duration_divide_by_days (@var{td}, @var{divisor})
@deftypefnx {Loadable Function} {@var{td} =} boost_time_duration_divide_by_days (@var{hours}, @var{minutes}, @var{seconds}, @var{divisor})
@deftypefnx {Loadable Function} {@var{td} =} boost_time_duration_divide_by_days (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds}, @var{divisor})
Divide a time_duration by an integer divisor and return the result.

The time_duration can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("one struct whose fields are arrays") R"--(
The @var{divisor} is an integer scalar or array.  It must lie in the range of a
32-bit int, -2147483648 to 2147483647; a fractional value is truncated
toward zero (2.9 acts as 2), so any divisor strictly between -1 and 1
is a division by zero.

Returns a struct with fields @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, and
@qcode{"total_seconds"}.  The tick count is divided with truncation toward
zero; an infinity divided by a negative number changes its sign.
)--" BOCT_TIME_DURATION_SPECIAL_RECORDS R"--(
Based on @code{boost::posix_time::time_duration::operator/}.

@example
@group
td = boost_time_duration_divide_by_days (3, 0, 0, 2);
@result{} td.hours = 1, td.minutes = 30, td.seconds = 0
@end group
@end example
@seealso{boost_time_duration_multiply_by_days, boost_time_duration_hours}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const td::duration_and_integer a (who, args, "DIVISOR", true);
  return td::each_record (who, a, td::records::full, td::divided);
}

/*
## Special operands: see the table of boost_time_duration_multiply_by_days,
## which checks both operations.
%!function r = div_rec (varargin)
%!  r = cell2mat (struct2cell (boost_time_duration_divide_by_days (varargin{:})))';
%!endfunction
%!assert (div_rec (3, 0, 0, 2), [1, 30, 0, 0, 5400])
%!assert (div_rec (0, 0, 1, 3), [0, 0, 0, 333333, 0])
%!assert (div_rec (0, 0, -1, 3), [0, 0, 0, -333333, 0])
%!assert (div_rec (1, 0, 0, -2), [0, -30, 0, 0, -1800])
%!assert (div_rec (3, 0, 0, 5, 2), [1, 30, 0, 2, 5400])
%!assert (div_rec ('03:00:00', 2.9), [1, 30, 0, 0, 5400])
%!assert (div_rec ('03:00:00', -2.9), [-1, -30, 0, 0, -5400])
%!assert (div_rec (struct ("hours", 1), 1.5), [1, 0, 0, 0, 3600])
%!assert (div_rec ('max_date_time', -1), -[2562047788, 0, 54, 775805, 9223372036854])
%!assert (div_rec ('min_date_time', -2147483648), [1, 11, 34, 967295, 4294])
%!assert (div_rec ('pos_infin', -2147483648), -[2562047788, 0, 54, 775808, 9223372036854])

## min_date_time / -1 would land on the tick count of positive infinity
%!error <boost_time_duration_divide_by_days: time_duration is out of range> boost_time_duration_divide_by_days ('min_date_time', -1)

## Divisors that truncate to zero, or NaN, are a division by zero
%!test
%! for d = {0, -0, 0.5, -0.999, NaN}
%!   for td = {{3, 0, 0}, {"pos_infin"}, {"not_a_date_time"}}
%!     try
%!       boost_time_duration_divide_by_days (td{1}{:}, d{1});
%!       error ("divisor %g accepted", d{1});
%!     catch err
%!       assert (err.message, "boost_time_duration_divide_by_days: division by zero");
%!     end_try_catch
%!   endfor
%! endfor
## Divisors outside the int range are refused, not cut to their low bits
%!error <boost_time_duration_divide_by_days: DIVISOR must be a number from -2147483648 to 2147483647, not 4294967296> boost_time_duration_divide_by_days (3, 0, 0, 4294967296)
%!error <DIVISOR must be a number from -2147483648 to 2147483647, not 4294967298> boost_time_duration_divide_by_days (3, 0, 0, 4294967298)
%!error <DIVISOR must be a number from -2147483648 to 2147483647, not -2147483649> boost_time_duration_divide_by_days (3, 0, 0, -2147483649)
%!error <DIVISOR must be a number from -2147483648 to 2147483647, not Inf> boost_time_duration_divide_by_days (3, 0, 0, Inf)

%!error <Invalid call to boost_time_duration_divide_by_days> boost_time_duration_divide_by_days ('01:00:00')
%!error <boost_time_duration_divide_by_days: missing the integer after the time_duration> boost_time_duration_divide_by_days (1, 2, 3)
%!error <boost_time_duration_divide_by_days: DIVISOR must be a real numeric scalar or array> boost_time_duration_divide_by_days ('01:00:00', 'x')

## Divisors and durations elementwise; a zero divisor fails its element
%!test
%! r = boost_time_duration_divide_by_days ({"03:00:00"; "-00:00:01"}, [2; -3]);
%! assert ([r.hours, r.minutes, r.fractional_seconds], [1, 30, 0; 0, 0, 333333]);
%!error <^boost_time_duration_divide_by_days: division by zero \(element 3\)$> boost_time_duration_divide_by_days (1, 0, 0, [2, 1, 0.5, 0])
%!error <^boost_time_duration_divide_by_days: DIVISOR must be a number from -2147483648 to 2147483647, not Inf \(element 2\)$> boost_time_duration_divide_by_days (1, 0, 0, [2, Inf])
*/
