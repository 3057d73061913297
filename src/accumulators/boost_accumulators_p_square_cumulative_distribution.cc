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

BOCT_DEFUN (boost_accumulators_p_square_cumulative_distribution, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{hist} =} boost_accumulators_p_square_cumulative_distribution (@var{data})
@deftypefnx {Loadable Function} {@var{hist} =} boost_accumulators_p_square_cumulative_distribution (@var{data}, @var{num_cells})
Compute the cumulative distribution histogram using the P^2 algorithm from
Boost.Accumulators, in one pass and without storing the samples.

The optional @var{num_cells} (default 100, at least 2) sets the number of
histogram bins: the estimate has @var{num_cells} + 1 markers.  Returns an
Nx2 matrix where column 1 contains the values (the marker heights) and
column 2 contains the cumulative probabilities (the markers' positions
divided by the number of samples).  NaN elements of @var{data} are
skipped.  With fewer samples than @var{num_cells} + 1 the markers are not
yet placed, and the result is the samples' own cumulative distribution
instead: one row per sample, in ascending order, with the fraction of the
samples up to and including it (no row with no sample).
@var{num_cells} that would not fit into the machine's memory is refused.

@example
@group
x = mod ((0:999) * 37, 1000);   # 0 to 999, shuffled
hist = boost_accumulators_p_square_cumulative_distribution (x, 4)
@result{} hist = [  0.0000  0.0010
           251.3899  0.2500
           494.7880  0.5000
           746.6528  0.7500
           999.0000  1.0000]
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere, but
streams of it cannot be merged: its P^2 markers follow the order of each
stream's own samples and do not combine.

@seealso{boost_accumulators_weighted_p_square_cumulative_distribution, boost_accumulators_density, boost_accumulators_median_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::p_square_cumulative_distribution);
}

/*
## The marker heights follow the sample quantiles at the markers'
## probabilities; the last marker sits at the largest sample
%!test
%! randn ("seed", 29);
%! x = randn (1e5, 1);
%! h = boost_accumulators_p_square_cumulative_distribution (x, 20);
%! assert (size (h), [21, 2]);
%! assert (all (diff (h(:, 1)) >= 0));
%! assert (h([1, end], :), [min(x), 1/1e5; max(x), 1]);
%! assert (h(:, 2), (0:20)' / 20, 2e-3);
%! assert (h(2:end-1, 1), quantile (x, h(2:end-1, 2)), 0.02);
%!test
%! randn ("seed", 31);
%! h = boost_accumulators_p_square_cumulative_distribution (randn (1000, 1), 10);
%! assert (size (h), [11, 2]);
%! assert (h(end, 2), 1);
%! assert (all (diff (h(:, 1)) >= 0));
%! assert (size (boost_accumulators_p_square_cumulative_distribution (randn (1000, 1))), [101, 2]);

## Shape and NaN play no part
%!test
%! x = [5; 3; NaN; 9; 1; 7; 2; 8; 4; 6; NaN; 0];
%! h = boost_accumulators_p_square_cumulative_distribution (x, 3);
%! assert (boost_accumulators_p_square_cumulative_distribution (reshape (x, 3, 4), 3), h);
%! assert (boost_accumulators_p_square_cumulative_distribution (x(! isnan (x))', 3), h);

## Fewer samples than markers: the samples' own distribution, one row per
## sample, as the markers give it once NUM_CELLS + 1 samples have come
%!assert (boost_accumulators_p_square_cumulative_distribution ([3, 1, NaN], 4), [1, 1/2; 3, 1])
%!assert (boost_accumulators_p_square_cumulative_distribution ([3, 1, 2], 2), [1, 1/3; 2, 2/3; 3, 1])
%!assert (boost_accumulators_p_square_cumulative_distribution ([]), zeros (0, 2))
%!assert (boost_accumulators_p_square_cumulative_distribution ([NaN, -0, 0, -Inf]), [-Inf, 1/3; -0, 2/3; 0, 1])
%!test
%! randn ("seed", 3);  rand ("seed", 3);
%! for t = 1:40
%!   b = randi ([2, 30]);
%!   x = round (4 * randn (randi ([0, 2 * b]), 1)) / 2;
%!   x(rand (size (x)) < 0.1) = NaN;
%!   k = sort (x(! isnan (x)));
%!   h = boost_accumulators_p_square_cumulative_distribution (x, b);
%!   if (numel (k) <= b)
%!     assert (h, [k, (1:numel(k))' / numel(k)]);
%!   else
%!     assert (size (h), [b + 1, 2]);
%!   endif
%!   assert (all (h(:, 2) > 0 & h(:, 2) <= 1));
%!   assert (all (diff (h(:, 1)) >= 0) && all (diff (h(:, 2)) >= 0));
%! endfor

%!error <Invalid call to boost_accumulators_p_square_cumulative_distribution> boost_accumulators_p_square_cumulative_distribution ()
%!error <Invalid call to boost_accumulators_p_square_cumulative_distribution> boost_accumulators_p_square_cumulative_distribution (1, 2, 3)
%!error <boost_accumulators_p_square_cumulative_distribution: DATA must be a numeric matrix> boost_accumulators_p_square_cumulative_distribution ({1}, 1)
%!error boost_accumulators_p_square_cumulative_distribution (1:3, {2})
%!test
%! for c = {0, 1, -5, 2.5, NaN, Inf, -Inf, [3, 4], [3; 4], ones(2, 2), complex(3, 0), 3+1i}
%!   try
%!     boost_accumulators_p_square_cumulative_distribution (1:3, c{1});
%!     error ("NUM_CELLS accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_p_square_cumulative_distribution: NUM_CELLS must be a positive integer >= 2");
%!   end_try_catch
%! endfor
## A number of cells that no memory holds is refused before anything is
## built (Boost's sizes would wrap around at 2^64 - 1)
%!test
%! for c = {realmax, 2^64, uint64(18446744073709551615), 2^63, 2^62, 1e12}
%!   try
%!     boost_accumulators_p_square_cumulative_distribution (1:3, c{1});
%!     error ("NUM_CELLS accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_p_square_cumulative_distribution: NUM_CELLS is too large for the memory of this machine");
%!   end_try_catch
%! endfor

%!demo
%! ## The P^2 estimate of the cumulative distribution, 21 markers found in
%! ## one pass without keeping the samples, against the empirical CDF
%! rand ("seed", 3);
%! x = -log (rand (20000, 1));            # exponential samples
%! h = boost_accumulators_p_square_cumulative_distribution (x, 20);
%! s = sort (x);
%! plot (s, (1:numel (s))' / numel (s), "-", h(:, 1), h(:, 2), "o", ...
%!       "linewidth", 1.5);
%! xlabel ("x");  ylabel ("P(X <= x)");
%! legend ({"empirical CDF of x", "P^2 estimate, 21 markers"}, ...
%!         "location", "southeast");
%! legend boxoff;
%! title ("20000 exponential samples");
*/
