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

BOCT_DEFUN (boost_accumulators_density, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{density} =} boost_accumulators_density (@var{data})
@deftypefnx {Loadable Function} {@var{density} =} boost_accumulators_density (@var{data}, @var{cache_size}, @var{num_bins})
Estimate the probability density of @var{data} using Boost.Accumulators,
as a histogram whose bins are fixed from the first samples.

Returns an Nx2 matrix where each row is [value, density]: the lower bound
of a bin and the fraction of the samples that fell into it.  The optional
@var{cache_size} (default 10000) and @var{num_bins} (default 100) control
the density estimation: once @var{cache_size} samples (NaN skipped) have
arrived, the range from their minimum to their maximum is cut into
@var{num_bins} bins of equal width, and an underflow and an overflow bin
are added below and above, so N is @var{num_bins} + 2.  When fewer
samples than @var{cache_size} are left, the bins are formed from all of
them, as with @var{cache_size} set to their number; with no sample at all
every row is [0, NaN].  @var{num_bins} that would not fit into the
machine's memory is refused.

@example
@group
x = mod ((0:999) * 37, 1000);   # 0 to 999, shuffled
d = boost_accumulators_density (x, 100, 4)
@result{} d = [-249.7500  0.0000
          0.0000  0.2500
        249.7500  0.2500
        499.5000  0.2500
        749.2500  0.2490
        999.0000  0.0010]
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere, but
streams of it cannot be merged: its bins are formed from each stream's own
first samples and do not combine.

@seealso{boost_accumulators_weighted_density, boost_accumulators_p_square_cumulative_distribution, boost_accumulators_median_and_variants}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::density);
}

/*
## Bins from the whole sample: the counts are those of histc over the same
## edges (the maximum lands in the overflow bin, as in histc's last count)
%!test
%! randn ("seed", 17);
%! x = randn (1000, 1);
%! d = boost_accumulators_density (x, 1000, 20);
%! assert (size (d), [22, 2]);
%! w = (max (x) - min (x)) / 20;
%! assert (d(:, 1), min (x) + (-1:20)' * w, 1e-12);
%! assert (d(1, 2), 0);
%! assert (d(2:end, 2), histc (x, d(2:end, 1)) / 1000);
%! assert (sum (d(:, 2)), 1, 1e-12);

## Bins fixed by the first 100 samples; later samples outside their range
## land in the underflow and overflow rows
%!test
%! randn ("seed", 19);
%! x = randn (1000, 1);
%! d = boost_accumulators_density (x, 100, 10);
%! assert (size (d), [12, 2]);
%! w = (max (x(1:100)) - min (x(1:100))) / 10;
%! assert (d(:, 1), min (x(1:100)) + (-1:10)' * w, 1e-12);
%! assert (d(1, 2), mean (x < d(2, 1)));
%! assert (d(end, 2), mean (x >= d(end, 1)));
%! assert (sum (d(:, 2)), 1, 1e-12);

## Worked case: bins of width 1 from 1 to 5; the sample 5 is on the upper
## bound of the last bin and counts as overflow.  Shape and NaN play no part.
%!assert (boost_accumulators_density ([1 2 3 4 5], 5, 4), [0:5; 0, 0.2 * ones(1, 5)]')
%!assert (boost_accumulators_density ([1 NaN 2 3; 4 5 NaN NaN], 5, 4), [0:5; 0, 0.2 * ones(1, 5)]')

## Fewer samples than the cache holds: the bins come from all of them, as
## with a cache of exactly their number (NaN elements are not counted)
%!test
%! randn ("seed", 5);
%! rand ("seed", 5);
%! for n = [1, 2, 3, 50, 1000, 9999]
%!   x = randn (n, 1);
%!   x(rand (n, 1) < 0.1) = NaN;
%!   k = nnz (! isnan (x));
%!   d = boost_accumulators_density (x);
%!   assert (d, boost_accumulators_density (x, max (k, 1), 100));
%!   if (k > 0)
%!     assert (sum (d(:, 2)), 1, 1e-12);
%!   endif
%!   assert (boost_accumulators_density (x, 10 * n, 7), boost_accumulators_density (x, max (k, 1), 7));
%! endfor
%!test
%! randn ("seed", 6);
%! x = randn (1000, 1);
%! d = boost_accumulators_density (x);
%! assert (d(2, 1), min (x));
%! assert (d(end, 1), max (x), 1e-12);
%! assert (d(:, 2), boost_accumulators_density (x, 1000)(:, 2));

## No sample at all
%!assert (boost_accumulators_density ([], 10, 3), [zeros(5, 1), NaN(5, 1)])
%!assert (boost_accumulators_density ([NaN, NaN]), [zeros(102, 1), NaN(102, 1)])


## A huge cache costs nothing for a few samples
%!test
%! for c = {1e9, 2^53, 2^63, 2^64, realmax, uint64(18446744073709551615)}
%!   assert (boost_accumulators_density ([1:10, NaN], c{1}, 3), boost_accumulators_density (1:10, 10, 3));
%! endfor

## Infinite samples and a single value do not take it off its bins
%!test
%! for x = {[-Inf, 1, 2, Inf], [Inf, Inf], [-Inf, -Inf, 0], [3, 3, 3], [-realmax, realmax]}
%!   for b = [1, 3]
%!     d = boost_accumulators_density (x{1}, numel (x{1}), b);
%!     assert (size (d), [b + 2, 2]);
%!     assert (sum (d(:, 2)), 1, 1e-12);
%!   endfor
%! endfor

%!error <Invalid call to boost_accumulators_density> boost_accumulators_density ()
%!error <Invalid call to boost_accumulators_density> boost_accumulators_density (1, 2, 3, 4)
%!error <boost_accumulators_density: DATA must be a numeric matrix> boost_accumulators_density ({1}, {1})
%!test
## (a cache of 0 would never form the bins, 0 bins have no width)
%! for c = {0, {1}, "a", -1, 2.5, NaN, Inf, 1i, [10, 20], [10; 20], complex(10, 0), 10+1i, uint8([10, 20])}
%!   try
%!     boost_accumulators_density (1:3, c{1});
%!     error ("CACHE_SIZE accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_density: CACHE_SIZE must be a positive integer");
%!   end_try_catch
%!   try
%!     boost_accumulators_density (1:3, 10, c{1});
%!     error ("NUM_BINS accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_density: NUM_BINS must be a positive integer");
%!   end_try_catch
%! endfor
## A number of bins that no memory holds is refused before anything is built
%!test
%! for b = {realmax, 2^64, 2^63, 2^62, 1e12}
%!   try
%!     boost_accumulators_density (1:3, 3, b{1});
%!     error ("NUM_BINS accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_density: NUM_BINS is too large for the memory of this machine");
%!   end_try_catch
%! endfor

%!demo
%! ## The one-pass estimate against histc of the same data.  The bins are
%! ## fixed from the first 10000 samples; later samples outside their range
%! ## are counted in the underflow and overflow rows (the first and the last).
%! randn ("seed", 1);  rand ("seed", 1);
%! x = [randn(30000, 1); 3 + 0.6 * randn(15000, 1)];
%! x = x(randperm (numel (x)));
%! d = boost_accumulators_density (x, 10000, 40);
%! edges = d(2:end, 1);
%! w = edges(2) - edges(1);
%! n = histc (x, edges);
%! bar (edges(1:end-1) + w / 2, n(1:end-1) / numel (x) / w, 1, ...
%!      "facecolor", [0.85, 0.85, 0.85]);
%! hold on;
%! plot (d(2:end-1, 1) + w / 2, d(2:end-1, 2) / w, "o", "linewidth", 1.5);
%! hold off;
%! xlabel ("x");  ylabel ("density");
%! legend ({"histc (x, edges)", "boost_accumulators_density (x, 10000, 40)"}, ...
%!         "interpreter", "none", "location", "northwest");
%! legend boxoff;
%! title ("45000 samples, bins set by the first 10000");
%! printf ("underflow %.4f and overflow %.4f of the samples\n", d(1, 2), d(end, 2));
*/
