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

BOCT_DEFUN (boost_accumulators_pot_quantile_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_pot_quantile_and_variants (@var{data}, @var{alpha})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_pot_quantile_and_variants (@var{data}, @var{alpha}, @var{threshold})
Compute quantile estimation based on Peaks Over Threshold (POT) method
using Boost.Accumulators.

@var{alpha} is the quantile probability (0 < alpha < 1).  The right-tail
quantile at @var{alpha} is estimated twice: with a fixed threshold value,
@var{threshold} (default 3.0), and with a threshold probability of 0.99,
whose threshold is taken from a tail cache of the 2000 largest samples.
NaN elements of @var{data} are skipped.  An estimate is NaN when no sample
lies above its threshold; the threshold-probability estimate is also NaN
when the cache cannot supply its threshold (with a single sample, or with
199900 samples or more).

@var{result} is a struct with the fields:
@itemize
@item @qcode{"quantile_threshold_value"}: POT quantile with fixed threshold
@item @qcode{"quantile_threshold_probability"}: POT quantile with probability threshold
@end itemize

@example
@group
r = boost_accumulators_pot_quantile_and_variants (randn (10000, 1), 0.999, 3.0);
@result{} r.quantile_threshold_value = 3.1 (about)
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere; streams
of it fed parts of the data merge to rounding (@code{merge}): its sums
are added and its running means, variances and covariances combined
pairwise, so the merged stream answers what this function answers for
all of the data up to rounding.

@seealso{boost_accumulators_peaks_over_threshold_and_variants, boost_accumulators_pot_tail_mean}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::pot_quantile_and_variants);
}

/*
%!test
%! randn ("seed", 5);
%! x = randn (10000, 1);
%! r = boost_accumulators_pot_quantile_and_variants (x, 0.999);
%! assert (fieldnames (r), {"quantile_threshold_value"; "quantile_threshold_probability"});
%! assert (r, boost_accumulators_pot_quantile_and_variants ([x; NaN], 0.999, 3.0));
%! assert (r.quantile_threshold_value > 2.5 && r.quantile_threshold_value < 4);
%! assert (r.quantile_threshold_probability > 2.5 && r.quantile_threshold_probability < 4);
%! ## The probability estimate does not depend on THRESHOLD
%! r2 = boost_accumulators_pot_quantile_and_variants (x, 0.999, 1);
%! assert (r2.quantile_threshold_probability, r.quantile_threshold_probability);
%! assert (r2.quantile_threshold_value != r.quantile_threshold_value);

## No sample above THRESHOLD; a cache that cannot supply the 0.99 threshold
%!assert (boost_accumulators_pot_quantile_and_variants ((1:100) / 50, 0.5).quantile_threshold_value, NaN)
%!assert (boost_accumulators_pot_quantile_and_variants (5, 0.5), struct ("quantile_threshold_value", NaN, "quantile_threshold_probability", NaN))
%!test
%! x = rand (199900, 1);
%! assert (boost_accumulators_pot_quantile_and_variants (x, 0.999).quantile_threshold_probability, NaN);
%! assert (! isnan (boost_accumulators_pot_quantile_and_variants (x(1:199899), 0.999).quantile_threshold_probability));

%!test
%! for a = {0, 1, NaN, -0.5, 2, Inf, [0.9, 0.99], complex(0.9, 0), 0.9+0.01i}
%!   try
%!     boost_accumulators_pot_quantile_and_variants (1:10, a{1}, 'x');
%!     error ("ALPHA accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_pot_quantile_and_variants: ALPHA must be a scalar in (0,1)");
%!   end_try_catch
%! endfor
%!error <double_value> boost_accumulators_pot_quantile_and_variants (1:10, {0.5})
%!error <double_value> boost_accumulators_pot_quantile_and_variants (1:10, 0.5, {1})
## THRESHOLD is one real number
%!test
%! for t = {[1, 2], [1; 2], zeros(1, 0), complex(1, 0), 1+100i}
%!   try
%!     boost_accumulators_pot_quantile_and_variants (1:10, 0.5, t{1});
%!     error ("THRESHOLD accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_pot_quantile_and_variants: THRESHOLD must be a numeric scalar");
%!   end_try_catch
%! endfor
%!error <boost_accumulators_pot_quantile_and_variants: DATA contains only NaN values> boost_accumulators_pot_quantile_and_variants ([], 0.5)
%!error <boost_accumulators_pot_quantile_and_variants: DATA must be a numeric matrix> boost_accumulators_pot_quantile_and_variants ({}, 0)
%!error <Invalid call to boost_accumulators_pot_quantile_and_variants> boost_accumulators_pot_quantile_and_variants (1:10)
%!error <Invalid call to boost_accumulators_pot_quantile_and_variants> boost_accumulators_pot_quantile_and_variants (1:10, 0.5, 1, 1)

%!demo
%! ## Peaks over threshold: the 0.999 quantile from a generalized Pareto
%! ## fit to the samples above 2.5, marked on the right tail of the data
%! randn ("seed", 6);
%! x = randn (100000, 1);
%! r = boost_accumulators_pot_quantile_and_variants (x, 0.999, 2.5);
%! edges = 2:0.05:4.5;
%! n = histc (x, edges);
%! bar (edges + 0.025, n, 1, "facecolor", [0.85, 0.85, 0.85]);
%! ## The marked lines end below the legend
%! top = 0.55 * max (n);
%! line ([2.5, 2.5], [0, top], "color", "k", "linestyle", "--");
%! line (r.quantile_threshold_value * [1, 1], [0, top], "color", "r", "linewidth", 2);
%! line (quantile (x, 0.999) * [1, 1], [0, top], "color", "b", "linestyle", ":", ...
%!       "linewidth", 2);
%! xlabel ("x");  ylabel ("samples per bin");
%! legend ({"right tail of x", "threshold 2.5", ...
%!          sprintf("POT quantile at 0.999: %.3f", r.quantile_threshold_value), ...
%!          sprintf("quantile (x, 0.999): %.3f", quantile (x, 0.999))}, ...
%!         "location", "northeast");
%! legend boxoff;
%! title ("10^5 samples of N(0, 1), 0.999 quantile 3.090");
*/
