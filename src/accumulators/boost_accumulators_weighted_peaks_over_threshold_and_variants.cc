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

BOCT_DEFUN (boost_accumulators_weighted_peaks_over_threshold_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_weighted_peaks_over_threshold_and_variants (@var{data}, @var{threshold}, @var{weights})
Compute the weighted Peaks Over Threshold (POT) method for weighted
quantile and weighted tail mean estimation using Boost.Accumulators.

@var{threshold} is the threshold value above which peaks are considered.
@var{weights} must have as many elements as @var{data}; the elements of
which the value or the weight is NaN are skipped.  The quantile and the
tail mean of the right tail are read at the probability 0.99; they are NaN
when no sample lies above @var{threshold}.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"pot_quantile"}: POT quantile estimate (right tail)
@item @qcode{"pot_tail_mean"}: POT tail mean estimate
@end itemize

@example
@group
w = rand (1000, 1);
r = boost_accumulators_weighted_peaks_over_threshold_and_variants (randn (1000, 1), 2.0, w);
@result{} r.pot_quantile = 2.3 (about), r.pot_tail_mean = 2.7 (about)
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_peaks_over_threshold_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_peaks_over_threshold_and_variants);
}

/*
%!test
%! randn ("seed", 8);  rand ("seed", 8);
%! x = randn (1, 1000);
%! w = rand (1000, 1);
%! x(5) = NaN;
%! w(6) = NaN;
%! r = boost_accumulators_weighted_peaks_over_threshold_and_variants (x, 1.2, w);
%! assert (fieldnames (r), {"pot_quantile"; "pot_tail_mean"});
%! u = boost_accumulators_peaks_over_threshold_and_variants (x, 1.2, w);
%! assert (struct2cell (r)', {u.weighted_pot_quantile, u.weighted_pot_tail_mean});
%! ## equal weights give the unweighted fit
%! r = boost_accumulators_weighted_peaks_over_threshold_and_variants (x, 1.2, 2 * ones (1000, 1));
%! u = boost_accumulators_peaks_over_threshold_and_variants (x, 1.2);
%! assert (struct2cell (r)', struct2cell (u)', 1e-12);

%!assert (boost_accumulators_weighted_peaks_over_threshold_and_variants (1:10, Inf, ones (1, 10)), struct ("pot_quantile", NaN, "pot_tail_mean", NaN))

%!error <boost_accumulators_weighted_peaks_over_threshold_and_variants: DATA contains only NaN values> boost_accumulators_weighted_peaks_over_threshold_and_variants (1:3, 1, NaN (1, 3))
%!error <boost_accumulators_weighted_peaks_over_threshold_and_variants: THRESHOLD must be a numeric scalar> boost_accumulators_weighted_peaks_over_threshold_and_variants (1:3, {1}, 1:3)
%!error <boost_accumulators_weighted_peaks_over_threshold_and_variants: THRESHOLD must be a numeric scalar> boost_accumulators_weighted_peaks_over_threshold_and_variants (1:3, 'a', 1:3)
## THRESHOLD is one real number
%!test
%! for t = {[1, 2], [1; 2], zeros(1, 0), complex(1, 0), 1+100i}
%!   try
%!     boost_accumulators_weighted_peaks_over_threshold_and_variants (1:3, t{1}, 1:3);
%!     error ("THRESHOLD accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_weighted_peaks_over_threshold_and_variants: THRESHOLD must be a numeric scalar");
%!   end_try_catch
%! endfor
%!error <boost_accumulators_weighted_peaks_over_threshold_and_variants: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_peaks_over_threshold_and_variants (1:3, 1, {})
%!error <boost_accumulators_weighted_peaks_over_threshold_and_variants: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_peaks_over_threshold_and_variants (1:3, 1, 1)
%!error <boost_accumulators_weighted_peaks_over_threshold_and_variants: DATA must be a numeric matrix> boost_accumulators_weighted_peaks_over_threshold_and_variants ({}, {}, {})
%!error <Invalid call to boost_accumulators_weighted_peaks_over_threshold_and_variants> boost_accumulators_weighted_peaks_over_threshold_and_variants (1:3, 1)
*/
