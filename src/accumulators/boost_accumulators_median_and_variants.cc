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

BOCT_DEFUN (boost_accumulators_median_and_variants, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_median_and_variants (@var{data})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_median_and_variants (@var{data}, @var{cache_size}, @var{num_bins})
Compute the median of @var{data} using three different algorithms (P^2
quantile, density, and P^2 cumulative distribution) from
Boost.Accumulators, all three in the same pass over the samples (NaN
skipped).

Optional parameters for density method: @var{cache_size} (default 10000)
and @var{num_bins} (default 1000).  The density estimate forms its bins
once @var{cache_size} samples have arrived; the cumulative distribution
uses 100 cells.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"median_p_square"}: median using P^2 quantile algorithm
(0 with no sample)
@item @qcode{"median_density"}: median using density estimation (with
fewer samples than @var{cache_size}, the bins are formed from all of
them, as with @var{cache_size} set to their number); NaN with no sample
or when the median falls into the overflow bin above the bins
@item @qcode{"median_cdist"}: median using P^2 cumulative distribution;
with 100 samples or fewer, which place no marker yet, the median of the
samples themselves (the middle one, or the mean of the two middle ones);
NaN with no sample
@end itemize

@example
@group
x = mod ((0:999) * 37, 1000);   # 0 to 999, shuffled
r = boost_accumulators_median_and_variants (x)
@result{} r.median_p_square = 494.79, r.median_density = 499.50,
   r.median_cdist = 509.77
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere, but
streams of it cannot be merged: its P^2 markers and its density's bins,
formed from each stream's own first samples, do not combine.

@seealso{boost_accumulators_p_square_quantile_and_variants, boost_accumulators_density, boost_accumulators_p_square_cumulative_distribution}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::median_and_variants);
}

/*
## The P^2 median of the 20 observations of Jain and Chlamtac (1985); too
## few of them for the density's default cache
%!test
%! jc = [0.02, 0.15, 0.74, 3.39, 0.83, 22.37, 10.15, 15.43, 38.62, 15.92, ...
%!       34.60, 10.28, 1.47, 0.40, 0.05, 11.39, 0.27, 0.42, 0.09, 11.37];
%! r = boost_accumulators_median_and_variants (jc);
%! assert (fieldnames (r), {"median_p_square"; "median_density"; "median_cdist"});
%! assert (r.median_p_square, 4.440634353260337, 1e-15);
%! assert (r.median_density, boost_accumulators_median_and_variants (jc, 20).median_density);
%! assert (isfinite (r.median_density));
%! assert (isfinite (r.median_cdist));
%! r2 = boost_accumulators_median_and_variants (reshape ([jc, NaN], 3, 7), 20, 10);
%! assert (r2.median_p_square, r.median_p_square);
%! assert (r2.median_cdist, r.median_cdist);
%! assert (isfinite (r2.median_density));

## On many samples all three come close to the sample median (Boost's
## cumulative-distribution median interpolates towards the marker after
## the one reaching 0.5, so it can be off by up to a cell's width)
%!test
%! randn ("seed", 41);
%! x = 3 + randn (1e5, 1);
%! r = boost_accumulators_median_and_variants (x);
%! assert (r.median_p_square, median (x), 0.01);
%! assert (r.median_density, median (x), 0.01);
%! assert (r.median_cdist, median (x), 0.05);
%! r = boost_accumulators_median_and_variants (x, 500);
%! assert (r.median_density, median (x), 0.05);

## Where Boost's medians would read outside the estimators' data: NaN
%!assert (boost_accumulators_median_and_variants ([]), struct ("median_p_square", 0, "median_density", NaN, "median_cdist", NaN))
%!assert (boost_accumulators_median_and_variants ([NaN, NaN], 1, 1), struct ("median_p_square", 0, "median_density", NaN, "median_cdist", NaN))
%!test
%! ## 100 samples or fewer place no marker: the median of the samples
%! randn ("seed", 3);
%! for n = [1, 2, 3, 4, 50, 99, 100]
%!   x = randn (n, 1);
%!   assert (boost_accumulators_median_and_variants ([x; NaN]).median_cdist, median (x), eps);
%! endfor
%! assert (boost_accumulators_median_and_variants ([realmax, realmax]).median_cdist, realmax);
%! assert (boost_accumulators_median_and_variants ([-Inf, 2, 3, Inf]).median_cdist, 2.5);
%! x = randn (101, 1);
%! r = boost_accumulators_median_and_variants (x).median_cdist;
%! assert (r >= min (x) && r <= max (x));
%! ## fewer samples than the cache holds: bins from all of them; a huge
%! ## cache costs nothing
%! x = [1:99, NaN];
%! assert (boost_accumulators_median_and_variants (x, 100), boost_accumulators_median_and_variants (x, 99));
%! assert (boost_accumulators_median_and_variants (x, 2^64), boost_accumulators_median_and_variants (x, 99));
%! assert (boost_accumulators_median_and_variants (x, 1e9, 1e6), boost_accumulators_median_and_variants (x, 99, 1e6));
%! assert (isfinite (boost_accumulators_median_and_variants (x, 100).median_density));
%! ## the median in the overflow bin: most samples equal the maximum
%! assert (isnan (boost_accumulators_median_and_variants ([1, 5, 5, 5], 4, 10).median_density));
%! ## one bin
%! r = boost_accumulators_median_and_variants ([1, 2, 3, -Inf, Inf], 5, 1);
%! assert (isstruct (r));

%!error <Invalid call to boost_accumulators_median_and_variants> boost_accumulators_median_and_variants ()
%!error <Invalid call to boost_accumulators_median_and_variants> boost_accumulators_median_and_variants (1, 2, 3, 4)
%!error <boost_accumulators_median_and_variants: DATA must be a numeric matrix> boost_accumulators_median_and_variants ({1}, {1})
%!error <boost_accumulators_median_and_variants: CACHE_SIZE must be a positive integer> boost_accumulators_median_and_variants (1, {1})
%!error <boost_accumulators_median_and_variants: CACHE_SIZE must be a positive integer> boost_accumulators_median_and_variants (1, NaN)
%!error <boost_accumulators_median_and_variants: CACHE_SIZE must be a positive integer> boost_accumulators_median_and_variants (1, -Inf)
%!error <boost_accumulators_median_and_variants: CACHE_SIZE must be a positive integer> boost_accumulators_median_and_variants (1, 0)
%!error <boost_accumulators_median_and_variants: NUM_BINS must be a positive integer> boost_accumulators_median_and_variants (1, 10, 0)
%!error <boost_accumulators_median_and_variants: NUM_BINS must be a positive integer> boost_accumulators_median_and_variants (1, 10, "a")
%!error <boost_accumulators_median_and_variants: NUM_BINS must be a positive integer> boost_accumulators_median_and_variants (1, 10, Inf)
%!error <boost_accumulators_median_and_variants: CACHE_SIZE must be a positive integer> boost_accumulators_median_and_variants (1:9, [10, 20])
%!error <boost_accumulators_median_and_variants: CACHE_SIZE must be a positive integer> boost_accumulators_median_and_variants (1:9, complex (10, 0))
%!error <boost_accumulators_median_and_variants: NUM_BINS must be a positive integer> boost_accumulators_median_and_variants (1:9, 10, [2; 3])
%!error <boost_accumulators_median_and_variants: NUM_BINS must be a positive integer> boost_accumulators_median_and_variants (1:9, 10, 2+3i)
%!error <boost_accumulators_median_and_variants: NUM_BINS is too large for the memory of this machine> boost_accumulators_median_and_variants (1, 10, realmax)
%!error <boost_accumulators_median_and_variants: NUM_BINS is too large for the memory of this machine> boost_accumulators_median_and_variants (1, 10, 2^64 - 2^11)
*/
