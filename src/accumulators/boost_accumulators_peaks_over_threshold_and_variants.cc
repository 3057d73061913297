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

BOCT_DEFUN (boost_accumulators_peaks_over_threshold_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_peaks_over_threshold_and_variants (@var{data}, @var{threshold})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_peaks_over_threshold_and_variants (@var{data}, @var{threshold}, @var{weights})
Compute Peaks Over Threshold (POT) method for quantile and tail mean
estimation using Boost.Accumulators.

@var{threshold} is the threshold value above which peaks are considered.
The quantile and the tail mean of the right tail are read at the
probability 0.99.  @var{weights} is optional and must have as many
elements as @var{data}; with it the weighted estimates are added.  NaN
elements of @var{data} are skipped, and with @var{weights} the elements
whose weight is NaN are left out of the weighted estimates.  An estimate is
NaN when no sample lies above @var{threshold}.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"pot_quantile"}: POT quantile estimate (right tail)
@item @qcode{"pot_tail_mean"}: POT tail mean estimate
@item @qcode{"weighted_pot_quantile"}: weighted POT quantile (if weights given)
@item @qcode{"weighted_pot_tail_mean"}: weighted POT tail mean (if weights given)
@end itemize

@example
@group
r = boost_accumulators_peaks_over_threshold_and_variants (randn (1000, 1), 2.0);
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

@seealso{boost_accumulators_weighted_peaks_over_threshold_and_variants, boost_accumulators_pot_tail_mean}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::peaks_over_threshold_and_variants);
}

/*
## The quantile of the fit, computed here from its formulas
%!function q = pot_quantile_ref (x, u, w, p)
%!  k = x > u;
%!  mu = sum (w(k) .* x(k)) / sum (w(k));
%!  v = sum (w(k) .* x(k) .^ 2) / sum (w(k)) - mu ^ 2;
%!  t = (mu - u) ^ 2 / v;
%!  xi = (1 - t) / 2;
%!  f = sum (w(k)) / sum (w);
%!  bb = (mu - u) * (1 + t) / 2 * f ^ xi;
%!  ub = u - bb * (f ^ -xi - 1) / xi;
%!  q = ub + bb / xi * ((1 - p) ^ -xi - 1);
%!endfunction

%!test
%! randn ("seed", 6);  rand ("seed", 6);
%! x = randn (1, 1000);
%! r = boost_accumulators_peaks_over_threshold_and_variants (x, 1);
%! assert (fieldnames (r), {"pot_quantile"; "pot_tail_mean"});
%! assert (r.pot_quantile, pot_quantile_ref (x, 1, ones (size (x)), 0.99), 1e-9);
%! assert (r.pot_tail_mean, boost_accumulators_pot_tail_mean (x, 1).tail_mean_right);
%! w = rand (size (x));
%! w(3) = NaN;
%! rw = boost_accumulators_peaks_over_threshold_and_variants (x, 1, w');
%! assert (fieldnames (rw), {"pot_quantile"; "pot_tail_mean"; "weighted_pot_quantile"; "weighted_pot_tail_mean"});
%! assert ({rw.pot_quantile, rw.pot_tail_mean}, {r.pot_quantile, r.pot_tail_mean});
%! k = ! isnan (w);
%! assert (rw.weighted_pot_quantile, pot_quantile_ref (x(k), 1, w(k), 0.99), 1e-9);
%! assert (rw.weighted_pot_tail_mean, boost_accumulators_pot_tail_mean (x, 1, w).tail_mean_weighted_right);

%!assert (boost_accumulators_peaks_over_threshold_and_variants (1:10, 10), struct ("pot_quantile", NaN, "pot_tail_mean", NaN))
%!test
%! r = boost_accumulators_peaks_over_threshold_and_variants (randn (1, 100), 0, NaN (1, 100));
%! assert (isnan ([r.weighted_pot_quantile, r.weighted_pot_tail_mean]));
%! assert (! isnan (r.pot_quantile));

%!error <boost_accumulators_peaks_over_threshold_and_variants: DATA contains only NaN values> boost_accumulators_peaks_over_threshold_and_variants (NaN (3), 1, 1:9)
%!error <boost_accumulators_peaks_over_threshold_and_variants: WEIGHTS must be a numeric vector> boost_accumulators_peaks_over_threshold_and_variants (1:3, 1, struct ())
%!error <boost_accumulators_peaks_over_threshold_and_variants: WEIGHTS must have the same number of elements as DATA> boost_accumulators_peaks_over_threshold_and_variants (1:3, 1, 1:2)
%!error <double_value> boost_accumulators_peaks_over_threshold_and_variants (1:3, {})
## THRESHOLD is one real number
%!test
%! for t = {[1, 2], [1; 2], zeros(1, 0), complex(1, 0), 1+100i}
%!   try
%!     boost_accumulators_peaks_over_threshold_and_variants (1:3, t{1});
%!     error ("THRESHOLD accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_peaks_over_threshold_and_variants: THRESHOLD must be a numeric scalar");
%!   end_try_catch
%! endfor
%!error <Invalid call to boost_accumulators_peaks_over_threshold_and_variants> boost_accumulators_peaks_over_threshold_and_variants (1:3)
*/
