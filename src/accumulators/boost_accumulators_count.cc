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

#include "estimator.h"

namespace estimators = boost_oct::estimators;

BOCT_DEFUN (boost_accumulators_count, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{cnt} =} boost_accumulators_count (@var{data})
Count the number of (non-NaN) elements in a matrix using Boost.Accumulators.

@var{data} is a numeric array of any shape; its NaN elements are not
counted, while @code{Inf} and @code{-Inf} are.

@example
@group
cnt = boost_accumulators_count ([1, 2, 3, 4, 5])
@result{} cnt = 5
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge exactly (@code{merge}): the merged
stream answers what this function answers for all of the data.

@seealso{boost_accumulators_sum_and_variants, boost_accumulators_mean_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::count);
}

/*
%!assert (boost_accumulators_count ([1, 2, 3, 4, 5]), 5)
%!assert (boost_accumulators_count ([1, NaN; 3, 4]), 3)
%!assert (boost_accumulators_count ([Inf, -Inf, NaN, 0]), 3)
%!assert (boost_accumulators_count ([]), 0)
%!assert (boost_accumulators_count (NaN (3)), 0)

## Any numeric kind, any shape: the elements are what count
%!assert (boost_accumulators_count (int8 ([1, 2; 3, 4])), 4)
%!assert (boost_accumulators_count (single ([1, NaN, 3])), 2)
%!assert (boost_accumulators_count ([true, false]), 2)
%!assert (boost_accumulators_count (reshape (1:24, 2, 3, 4)), 24)
%!assert (boost_accumulators_count (1:5), 5)
%!assert (boost_accumulators_count (sparse ([1, 0, NaN])), 2)

## One value, whatever the number of outputs asked for
%!test
%! c = boost_accumulators_count ([1, 2]);
%! assert (c, 2);
%! assert (class (c), "double");
%!error <element number 2 undefined in return list> [a, b] = boost_accumulators_count (1);

%!error <Invalid call to boost_accumulators_count> boost_accumulators_count ()
%!error <Invalid call to boost_accumulators_count> boost_accumulators_count (1, 2)
%!error <boost_accumulators_count: DATA must be a numeric matrix> boost_accumulators_count ({1, 2})
%!error <boost_accumulators_count: DATA must be a numeric matrix> boost_accumulators_count (struct ("a", 1))
%!error <boost_accumulators_count: DATA must be a numeric matrix> boost_accumulators_count ("abc")
## Complex DATA is refused rather than stripped of its imaginary parts
%!error <boost_accumulators_count: DATA must be a numeric matrix> boost_accumulators_count ([1+2i, 3])
*/
