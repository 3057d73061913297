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

BOCT_DEFUN (boost_chrono_duration_le, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{tf} =} boost_chrono_duration_le (@var{value1}, @var{unit1}, @var{value2}, @var{unit2})
Compare two durations for less-than-or-equal; returns true if the first
represents a time interval not longer than the second.

The durations are compared as counts of nanoseconds.

)--" BOCT_CHRONO_UNIT_STRINGS "\n" BOCT_CHRONO_NUMBER_RULES "\n"
BOCT_CHRONO_ARRAYS R"--(
@example
@group
tf = boost_chrono_duration_le (1000, 'milliseconds', 1, 'seconds')
@result{} tf = 1 (true)
tf = boost_chrono_duration_le (31, 'seconds', 1, 'minutes')
@result{} tf = 1 (true)
@end group
@end example
@seealso{boost_chrono_duration_eq, boost_chrono_duration_ne, boost_chrono_duration_lt, boost_chrono_duration_gt, boost_chrono_duration_ge}
@end deftypefn)--")
{
  boost_oct::nargin_exactly (args, 4);
  const chrono::two_durations d (who, args);
  return boost_oct::each_logical (who, d, std::less_equal<std::int64_t> ());
}

/*
%!assert (boost_chrono_duration_le (1000, 'milliseconds', 1, 'seconds'), true)
%!assert (boost_chrono_duration_le (31, 'seconds', 1, 'minutes'), true)
%!assert (boost_chrono_duration_le (61, 'seconds', 1, 'minutes'), false)

%!error <boost_chrono_duration_le: VALUE1 must be a finite value, got -inf> boost_chrono_duration_le (-Inf, 'ms', 1, 's')
%!error <boost_chrono_duration_le: UNIT2 must be a string> boost_chrono_duration_le (1, 'parsecs', 1, {})
%!error <unknown time unit: 'PARSECS'> boost_chrono_duration_le (1, 's', 1, 'PARSECS')
%!error <Invalid call to boost_chrono_duration_le> boost_chrono_duration_le (1, 's', 1)
*/
