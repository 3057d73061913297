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

BOCT_DEFUN (boost_accumulators_weighted_variance_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_weighted_variance_and_variants (@var{data}, @var{weights})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_weighted_variance_and_variants (@var{data}, @var{weights}, @var{method})
Compute the weighted variance of @var{data} using Boost.Accumulators with
both lazy (computes on demand) and immediate (iterative) methods.

@var{weights} is a vector of weights the same size as @var{data} (only the
number of elements counts).  Elements whose value or weight is NaN are
skipped.  The optional @var{method} is @qcode{'lazy'} (default) or
@qcode{'immediate'}, written exactly so.  The lazy method takes the
variance from the weighted sums of the samples and of their squares when
it is read, and loses precision where the mean is large against the
spread of the data; the immediate method updates the variance at every
sample.  With no element left the lazy method gives NaN for the variance
and the mean, the immediate method 0.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"variance"}: weighted variance estimate
@item @qcode{"weighted_mean"}: weighted mean
@item @qcode{"count"}: number of elements
@item @qcode{"method"}: computation method used (@qcode{'lazy'} or
@qcode{'immediate'})
@end itemize

@example
@group
r = boost_accumulators_weighted_variance_and_variants ([1, 2, 3, 4, 5], [2, 3, 1, 4, 1])
@result{} r.variance = 1.719
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_weighted_mean_and_variants, boost_accumulators_variance_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_variance_and_variants);
}

/*
%!test
%! x = [1, 2, 3, 4, 5];  w = [2, 3, 1, 4, 1];
%! r = boost_accumulators_weighted_variance_and_variants (x, w);
%! assert (fieldnames (r), {"variance"; "weighted_mean"; "count"; "method"});
%! assert (r.variance, 1.7190082644628095, 4 * eps);
%! assert (r.weighted_mean, 2.909090909090909, 4 * eps);
%! assert (r.count, 5);
%! assert (r.method, "lazy");
%! assert (! is_dq_string (r.method));
%! assert (boost_accumulators_weighted_variance_and_variants (x, w, "lazy"), r);
%! ri = boost_accumulators_weighted_variance_and_variants (x, w, 'immediate');
%! assert (ri.variance, 1.7190082644628093, 4 * eps);
%! assert (ri.weighted_mean, 2.909090909090909, 4 * eps);
%! assert (ri.count, 5);
%! assert (ri.method, "immediate");

## The weighted population variance of the kept pairs, any shape
%!test
%! x = [2.5, NaN, -1; 7, 3, 4];  w = [1, 2, 3, 0.5, NaN, 2];
%! k = ! isnan (x(:)) & ! isnan (w(:));
%! xv = x(:)(k);  wv = w(:)(k);
%! m = sum (wv .* xv) / sum (wv);
%! v = sum (wv .* (xv - m) .^ 2) / sum (wv);
%! for method = {"lazy", "immediate"}
%!   r = boost_accumulators_weighted_variance_and_variants (x, w, method{1});
%!   assert ([r.variance, r.weighted_mean, r.count], [v, m, 4], 1e-12);
%!   assert (boost_accumulators_weighted_variance_and_variants (x(:)', w', method{1}), r);
%! endfor

## Equal samples: never a negative variance
%!assert (boost_accumulators_weighted_variance_and_variants ([0.1, 0.1, 0.1], [1, 2, 3]).variance, 0)
%!assert (boost_accumulators_weighted_variance_and_variants (repmat (0.7, 1, 6), 1:6).variance, 0)

## The immediate method keeps its precision far from zero
%!assert (boost_accumulators_weighted_variance_and_variants (1e8 + [1, 2, 3], [1, 1, 1], "immediate").variance, 2/3, 1e-7)

## No kept pair: no error
%!assert (boost_accumulators_weighted_variance_and_variants (NaN, 1), struct ("variance", NaN, "weighted_mean", NaN, "count", 0, "method", "lazy"))
%!assert (boost_accumulators_weighted_variance_and_variants ([1, 2], [NaN, NaN], "immediate"), struct ("variance", 0, "weighted_mean", 0, "count", 0, "method", "immediate"))
%!assert (boost_accumulators_weighted_variance_and_variants ([], []), struct ("variance", NaN, "weighted_mean", NaN, "count", 0, "method", "lazy"))

%!error <Invalid call to boost_accumulators_weighted_variance_and_variants> boost_accumulators_weighted_variance_and_variants (1)
%!error <Invalid call to boost_accumulators_weighted_variance_and_variants> boost_accumulators_weighted_variance_and_variants (1, 1, "lazy", 1)
%!error <boost_accumulators_weighted_variance_and_variants: DATA must be a numeric matrix> boost_accumulators_weighted_variance_and_variants ({1}, 1, "bad")
%!error <boost_accumulators_weighted_variance_and_variants: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_variance_and_variants (1, {1}, "bad")
## WEIGHTS is checked before METHOD
%!error <boost_accumulators_weighted_variance_and_variants: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_variance_and_variants ([1, 2], 1, "bad")
%!test
%! for m = {"Lazy", "lazy ", "IMMEDIATE", "", 1, {"lazy"}}
%!   try
%!     boost_accumulators_weighted_variance_and_variants ([1, 2], [1, 1], m{1});
%!     error ("METHOD accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_weighted_variance_and_variants: METHOD must be 'lazy' or 'immediate'");
%!   end_try_catch
%! endfor
*/
