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

BOCT_DEFUN (boost_accumulators_weighted_density, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{density} =} boost_accumulators_weighted_density (@var{data}, @var{weights})
@deftypefnx {Loadable Function} {@var{density} =} boost_accumulators_weighted_density (@var{data}, @var{weights}, @var{cache_size}, @var{num_bins})
Estimate the weighted probability density of @var{data} using
Boost.Accumulators, as a histogram whose bins are fixed from the first
samples.

@var{weights} is a vector of weights the same size as @var{data};
elements whose value or weight is NaN are skipped.  Returns an Nx2 matrix
where each row is [value, weighted_density]: the lower bound of a bin and
the sum of the weights of the samples in it divided by the sum of all
weights.  The optional @var{cache_size} (default 10000) and
@var{num_bins} (default 100) control the density estimation: once
@var{cache_size} samples have arrived, the range from their minimum to
their maximum is cut into @var{num_bins} bins of equal width, and an
underflow and an overflow bin are added, so N is @var{num_bins} + 2.
When fewer samples than @var{cache_size} are left, the bins are formed
from all of them, as with @var{cache_size} set to their number; with no
sample at all every row is [0, NaN].  @var{num_bins} that would not fit
into the machine's memory is refused.

@example
@group
x = mod ((0:999) * 37, 1000);   # 0 to 999, shuffled
w = 1 + mod (0:999, 2);          # weights 1 and 2 in turn
d = boost_accumulators_weighted_density (x, w, 100, 4)
@result{} d = [-249.7500  0.0000
          0.0000  0.2500
        249.7500  0.2500
        499.5000  0.2500
        749.2500  0.2487
        999.0000  0.0013]
@end group
@end example
Fed in chunks through a stream (@code{boost_accumulators_stream}), the
function's state can be kept with @code{state} and rebuilt later or
elsewhere, but
streams of it cannot be merged: its bins are formed from each stream's own
first samples and do not combine.

@seealso{boost_accumulators_density, boost_accumulators_weighted_p_square_cumulative_distribution}
@end deftypefn)--")
{
  return estimators::call (who, args, estimators::weighted_density);
}

/*
## Bins from the whole sample: the weight in each bin over the total
%!test
%! rand ("seed", 23);
%! x = rand (500, 1);
%! w = 1 + 9 * rand (500, 1);
%! d = boost_accumulators_weighted_density (x, w, 500, 10);
%! assert (size (d), [12, 2]);
%! bw = (max (x) - min (x)) / 10;
%! assert (d(:, 1), min (x) + (-1:10)' * bw, 1e-12);
%! [~, k] = histc (x, d(2:end, 1));
%! want = accumarray (k + 1, w, [12, 1]) / sum (w);
%! assert (d(:, 2), want, 1e-12);
%! ## unit weights give the plain density
%! assert (boost_accumulators_weighted_density (x, ones (size (x)), 500, 10), boost_accumulators_density (x, 500, 10), 1e-15);

## NaN values and NaN weights drop their element
%!assert (boost_accumulators_weighted_density ([1 2 NaN 3 4 5 9], [1 1 1 1 1 2 NaN], 5, 4), [0:5; 0, 1/6, 1/6, 1/6, 1/6, 1/3]', eps)

## Too few samples, none at all, a huge cache
%!assert (boost_accumulators_weighted_density ([NaN, NaN], [1, 1]), [zeros(102, 1), NaN(102, 1)])
## Fewer samples than the cache holds: the bins come from all of them, as
## with a cache of exactly their number (a pair with a NaN is not counted)
%!assert (boost_accumulators_weighted_density (1:3, [1 1 1], 4, 2), [0, 0; 1, 1/3; 2, 1/3; 3, 1/3])
%!assert (boost_accumulators_weighted_density ([1:3, 7, NaN], [1 1 1 NaN 1], realmax, 2), boost_accumulators_weighted_density (1:3, [1 1 1], 3, 2))
%!test
%! randn ("seed", 7);
%! rand ("seed", 7);
%! for n = [1, 2, 40, 2000]
%!   x = randn (n, 1);
%!   w = rand (n, 1);
%!   x(rand (n, 1) < 0.1) = NaN;
%!   w(rand (n, 1) < 0.1) = NaN;
%!   k = nnz (! isnan (x) & ! isnan (w));
%!   d = boost_accumulators_weighted_density (x, w);
%!   assert (d, boost_accumulators_weighted_density (x, w, max (k, 1), 100));
%!   if (k > 0)
%!     assert (sum (d(:, 2)), 1, 1e-12);
%!   endif
%! endfor

%!error <Invalid call to boost_accumulators_weighted_density> boost_accumulators_weighted_density (1)
%!error <Invalid call to boost_accumulators_weighted_density> boost_accumulators_weighted_density (1, 1, 2, 3, 4)
%!error <boost_accumulators_weighted_density: DATA must be a numeric matrix> boost_accumulators_weighted_density ("a", 1)
%!error <boost_accumulators_weighted_density: WEIGHTS must be a numeric matrix> boost_accumulators_weighted_density (1, {1})
## The count of WEIGHTS is checked before any option
%!error <boost_accumulators_weighted_density: WEIGHTS must have the same number of elements as DATA> boost_accumulators_weighted_density (1:3, [1 1], {10})
%!error <boost_accumulators_weighted_density: CACHE_SIZE must be a positive integer> boost_accumulators_weighted_density (1:3, [1 1 1], {10})
%!error <boost_accumulators_weighted_density: CACHE_SIZE must be a positive integer> boost_accumulators_weighted_density (1:3, [1 1 1], Inf)
%!error <boost_accumulators_weighted_density: NUM_BINS must be a positive integer> boost_accumulators_weighted_density (1:3, [1 1 1], 10, -1)
%!error <boost_accumulators_weighted_density: CACHE_SIZE must be a positive integer> boost_accumulators_weighted_density (1:3, [1 1 1], 0)
%!error <boost_accumulators_weighted_density: NUM_BINS must be a positive integer> boost_accumulators_weighted_density (1:3, [1 1 1], 10, 0)
%!error <boost_accumulators_weighted_density: CACHE_SIZE must be a positive integer> boost_accumulators_weighted_density (1:3, [1 1 1], [10, 20])
%!error <boost_accumulators_weighted_density: CACHE_SIZE must be a positive integer> boost_accumulators_weighted_density (1:3, [1 1 1], 10+1i)
%!error <boost_accumulators_weighted_density: NUM_BINS must be a positive integer> boost_accumulators_weighted_density (1:3, [1 1 1], 10, [2, 3])
%!error <boost_accumulators_weighted_density: NUM_BINS must be a positive integer> boost_accumulators_weighted_density (1:3, [1 1 1], 10, complex (2, 0))
%!error <boost_accumulators_weighted_density: NUM_BINS is too large for the memory of this machine> boost_accumulators_weighted_density (1:3, [1 1 1], 10, realmax)
%!error <boost_accumulators_weighted_density: NUM_BINS is too large for the memory of this machine> boost_accumulators_weighted_density (1:3, [1 1 1], 10, 2^63)

%!demo
%! ## Importance sampling: samples drawn from N(0, 2^2) and weighted by the
%! ## ratio of the densities give the density of N(1, 0.5^2)
%! randn ("seed", 2);
%! x = 2 * randn (50000, 1);
%! pdf = @(x, mu, sigma) exp (-((x - mu) / sigma) .^ 2 / 2) / (sigma * sqrt (2 * pi));
%! w = pdf (x, 1, 0.5) ./ pdf (x, 0, 2);
%! d = boost_accumulators_weighted_density (x, w, 10000, 60);
%! u = boost_accumulators_density (x, 10000, 60);
%! bw = d(3, 1) - d(2, 1);
%! c = d(2:end-1, 1) + bw / 2;
%! t = linspace (c(1), c(end), 400);
%! plot (c, d(2:end-1, 2) / bw, "o", c, u(2:end-1, 2) / bw, "s", ...
%!       t, pdf (t, 1, 0.5), "-", "linewidth", 1.5);
%! xlabel ("x");  ylabel ("density");
%! legend ({"weighted_density (x, w, 10000, 60)", "density (x, 10000, 60)", ...
%!          "N(1, 0.5^2)"}, "interpreter", "none", "location", "northwest");
%! legend boxoff;
%! title ("N(0, 2^2) samples weighted to N(1, 0.5^2)");
*/
