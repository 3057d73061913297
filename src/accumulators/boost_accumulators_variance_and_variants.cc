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

BOCT_DEFUN (boost_accumulators_variance_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_variance_and_variants (@var{data})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_variance_and_variants (@var{data}, @var{method})
Compute the variance of @var{data} using Boost.Accumulators with both lazy
(computed from the sums when read) and immediate (iterative) methods.

Both give the population variance (normalized by the number of
elements); NaN elements of @var{data} are skipped.  The optional
@var{method} is @qcode{'lazy'} (default) or @qcode{'immediate'}, written
exactly so.
The lazy method takes the variance from the running sums of the samples
and of their squares when it is read; it loses precision where the mean is
large against the spread of the data (for @code{1e8 + [1, 2, 3]} it gives
0).  The immediate method updates the variance at every sample and keeps
that precision.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"variance"}: variance estimate
@item @qcode{"mean"}: arithmetic mean
@item @qcode{"count"}: number of elements
@item @qcode{"method"}: computation method used
@end itemize

@example
@group
r = boost_accumulators_variance_and_variants ([1, 2, 3, 4, 5])
@result{} r.variance = 2, r.mean = 3, r.count = 5, r.method = lazy
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_mean_and_variants, boost_accumulators_error_of_mean, boost_accumulators_moment}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::variance_and_variants);
}

/*
%!test
%! r = boost_accumulators_variance_and_variants ([1, 2, 3, 4, 5]);
%! assert (fieldnames (r), {"variance"; "mean"; "count"; "method"});
%! assert (struct2cell (r)', {2, 3, 5, "lazy"});
%! assert (! is_dq_string (r.method));
%!test
%! r = boost_accumulators_variance_and_variants ([1, 2, 3, 4, 5], 'immediate');
%! assert (struct2cell (r)', {2, 3, 5, "immediate"});
%! assert (! is_dq_string (r.method));
%!assert (boost_accumulators_variance_and_variants ([1, 2, 3, 4, 5], "lazy").method, "lazy")

## Population variance of the kept samples, in either method, any shape
%!test
%! x = [2.5, NaN, -1; 7, 3, NaN];
%! v = x(! isnan (x));
%! for m = {"lazy", "immediate"}
%!   r = boost_accumulators_variance_and_variants (x, m{1});
%!   assert (r.variance, var (v, 1), 1e-12);
%!   assert (r.mean, mean (v), 1e-12);
%!   assert (r.count, 4);
%!   assert (boost_accumulators_variance_and_variants (x(:)', m{1}), r);
%! endfor

## The lazy formula never reports a negative variance: equal samples have
## the variance 0 (m2 - mean^2 rounds below 0 for these)
%!assert (boost_accumulators_variance_and_variants ([0.1, 0.1, 0.1]).variance, 0)
%!assert (boost_accumulators_variance_and_variants (repmat (0.7, 1, 6)).variance, 0)

## The immediate method keeps its precision far from zero
%!assert (boost_accumulators_variance_and_variants (1e8 + [1, 2, 3], "immediate").variance, 2/3, 1e-7)

## One sample, and none
%!assert (boost_accumulators_variance_and_variants (4), struct ("variance", 0, "mean", 4, "count", 1, "method", "lazy"))
%!assert (boost_accumulators_variance_and_variants ([]), struct ("variance", NaN, "mean", NaN, "count", 0, "method", "lazy"))
%!assert (boost_accumulators_variance_and_variants ([NaN, NaN], "immediate"), struct ("variance", 0, "mean", 0, "count", 0, "method", "immediate"))

## METHOD must be one of the two words exactly
%!error <Invalid call to boost_accumulators_variance_and_variants> boost_accumulators_variance_and_variants ()
%!error <Invalid call to boost_accumulators_variance_and_variants> boost_accumulators_variance_and_variants (1, "lazy", 1)
%!error <boost_accumulators_variance_and_variants: DATA must be a numeric matrix> boost_accumulators_variance_and_variants ({1}, "bad")
%!test
%! for m = {"Lazy", "lazy ", " lazy", "LAZY", "immed", "immediately", "", ["lazy", char(0)], 1, {"lazy"}}
%!   try
%!     boost_accumulators_variance_and_variants ([1, 2], m{1});
%!     error ("METHOD accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_variance_and_variants: METHOD must be 'lazy' or 'immediate'");
%!   end_try_catch
%! endfor
*/
