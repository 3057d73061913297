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

#include <functional>

namespace chrono = boost_oct::chrono;

BOCT_DEFUN (boost_chrono_duration_eq, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{tf} =} boost_chrono_duration_eq (@var{value1}, @var{unit1}, @var{value2}, @var{unit2})
Compare two durations for equality; returns true if the two durations
represent the same time interval; each duration is given by a numeric
value and a unit string.

The durations are compared as counts of nanoseconds.

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
tf = boost_chrono_duration_eq (60, 'seconds', 1, 'minutes')
@result{} tf = 1 (true)
tf = boost_chrono_duration_eq (1000, 'milliseconds', 1, 'seconds')
@result{} tf = 1 (true)
@end group
@end example
@seealso{boost_chrono_duration_ne, boost_chrono_duration_lt, boost_chrono_duration_le, boost_chrono_duration_gt, boost_chrono_duration_ge}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 4);
  const chrono::two_durations d (who, args);
  return boost_oct::each_logical (who, d, std::equal_to<std::int64_t> ());
}

/*
%!assert (boost_chrono_duration_eq (60, 'seconds', 1, 'minutes'), true)
%!assert (boost_chrono_duration_eq (1000, 'milliseconds', 1, 'seconds'), true)

## Each number loses its fraction before its unit applies
%!assert (boost_chrono_duration_eq (1, 'hours', 3600, 'seconds'), true)
%!assert (boost_chrono_duration_eq (1.5, 'seconds', 1, 'seconds'), true)
%!assert (boost_chrono_duration_eq (0.5, 'hours', 0, 'ns'), true)

## All six relations over pairs of durations: first pair, second pair and
## the expected [eq, ne, lt, le, gt, ge]
%!test
%! rel = {@boost_chrono_duration_eq, @boost_chrono_duration_ne, ...
%!        @boost_chrono_duration_lt, @boost_chrono_duration_le, ...
%!        @boost_chrono_duration_gt, @boost_chrono_duration_ge};
%! cases = {
%!   {60, 's'},       {1, 'min'},   [1 0 0 1 0 1]
%!   {500, 'ms'},     {1, 's'},     [0 1 1 1 0 0]
%!   {2, 'min'},      {30, 's'},    [0 1 0 0 1 1]
%!   {0.9, 'hours'},  {1, 'ns'},    [0 1 1 1 0 0]
%!   {-1, 's'},       {0, 's'},     [0 1 1 1 0 0]
%!   {-2^63, 'ns'},   {2^63-1024, 'ns'}, [0 1 1 1 0 0]
%!   {2^53, 'ns'},    {int64(2)^53 + 1, 'ns'}, [0 1 1 1 0 0]
%!   {2562047, 'h'},  {9223369200, 's'}, [1 0 0 1 0 1]
%! };
%! for k = 1:rows (cases)
%!   [x, y, want] = cases{k, :};
%!   got = cellfun (@(f) f (x{:}, y{:}), rel);
%!   assert (islogical (got));
%!   assert (got, logical (want), sprintf ("case %d", k));
%! endfor

%!error <boost_chrono_duration_eq: VALUE1 must be a finite value, got -inf> boost_chrono_duration_eq (-Inf, 'ms', 1, 's')
%!error <boost_chrono_duration_eq: UNIT2 must be a string> boost_chrono_duration_eq (1, 'parsecs', 1, {})
%!error <unknown time unit: 'PARSECS'> boost_chrono_duration_eq (1, 's', 1, 'PARSECS')
%!error <Invalid call to boost_chrono_duration_eq> boost_chrono_duration_eq (1, 's', 1)
*/
