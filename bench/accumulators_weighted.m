## Copyright (C) 2026 The octave-boost developers
##
## This file is part of the boost package for Octave.
##
## This program is free software: you can redistribute it and/or modify it
## under the terms of the GNU General Public License as published by the
## Free Software Foundation, either version 3 of the License, or (at your
## option) any later version.
##
## This program is distributed in the hope that it will be useful, but
## WITHOUT ANY WARRANTY; without even the implied warranty of
## MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
## General Public License for more details.
##
## You should have received a copy of the GNU General Public License along
## with this program.  If not, see <https://www.gnu.org/licenses/>.

## Times the weighted, shape and dependence statistics against the closest
## Octave code and against bare C++ loops over the same Boost accumulator
## sets (bench/bare/bare_weighted.cc, bare_shape.cc), on the same 10^7
## doubles (10^7 rows of X and Y for the covariances), clean and with 1%
## NaN in the data.  Run with `make bench`.

1;

function m = weighted_moment_of (x, w, k)
  m = sum (w .* x .^ k) / sum (w);
endfunction

function s = weighted_skewness_of (x, w)
  m = sum (w .* x) / sum (w);
  d = x - m;
  s = (sum (w .* d .^ 3) / sum (w)) / (sum (w .* d .^ 2) / sum (w)) ^ 1.5;
endfunction

function k = weighted_kurtosis_of (x, w)
  m = sum (w .* x) / sum (w);
  d = x - m;
  k = (sum (w .* d .^ 4) / sum (w)) / (sum (w .* d .^ 2) / sum (w)) ^ 2 - 3;
endfunction

function c = weighted_cov_of (xy, w)
  m = sum (w .* xy) / sum (w);
  c = sum (w .* (xy(:,1) - m(1)) .* (xy(:,2) - m(2))) / sum (w);
endfunction

## name, our call, Octave code, bare loop, goal for ours / Octave
function rows = weighted_rows (x, w, xy)
  rows = {
    "weighted_sum",       @() boost_accumulators_weighted_sum_and_variants (x, w),  @() sum (w .* x),           @() bare_weighted ("weighted_sum", x, w), []
    "weighted_mean",      @() boost_accumulators_weighted_mean_and_variants (x, w), @() sum (w .* x) / sum (w), @() bare_weighted ("weighted_mean", x, w), []
    "weighted_variance",  @() boost_accumulators_weighted_variance_and_variants (x, w), @() var (x, w),       @() bare_weighted ("weighted_variance", x, w), []
    "weighted_variance immediate", @() boost_accumulators_weighted_variance_and_variants (x, w, "immediate"), @() var (x, w), @() bare_weighted ("weighted_variance_immediate", x, w), []
    "weighted_moment 1",  @() boost_accumulators_weighted_moment (x, w, 1), @() weighted_moment_of (x, w, 1), @() bare_weighted ("weighted_moment", x, w, 1), []
    "weighted_moment 2",  @() boost_accumulators_weighted_moment (x, w, 2), @() weighted_moment_of (x, w, 2), @() bare_weighted ("weighted_moment", x, w, 2), []
    "weighted_moment 3",  @() boost_accumulators_weighted_moment (x, w, 3), @() weighted_moment_of (x, w, 3), @() bare_weighted ("weighted_moment", x, w, 3), []
    "weighted_moment 4",  @() boost_accumulators_weighted_moment (x, w, 4), @() weighted_moment_of (x, w, 4), @() bare_weighted ("weighted_moment", x, w, 4), []
    "weighted_moment 5",  @() boost_accumulators_weighted_moment (x, w, 5), @() weighted_moment_of (x, w, 5), @() bare_weighted ("weighted_moment", x, w, 5), []
    "skewness",           @() boost_accumulators_skewness (x),              @() skewness (x),                 @() bare_shape ("skewness", x), []
    "kurtosis",           @() boost_accumulators_kurtosis (x),              @() kurtosis (x) - 3,             @() bare_shape ("kurtosis", x), []
    "weighted_skewness",  @() boost_accumulators_weighted_skewness (x, w),  @() weighted_skewness_of (x, w),  @() bare_shape ("weighted_skewness", x, w), []
    "weighted_kurtosis",  @() boost_accumulators_weighted_kurtosis (x, w),  @() weighted_kurtosis_of (x, w),  @() bare_shape ("weighted_kurtosis", x, w), []
    "covariance",         @() boost_accumulators_covariance (xy),           @() cov (xy(:,1), xy(:,2), 1),    @() bare_shape ("covariance", xy), []
    "weighted_covariance", @() boost_accumulators_weighted_covariance (xy, w), @() weighted_cov_of (xy, w),   @() bare_shape ("weighted_covariance", xy, w), []
  };
endfunction

n = 1e7;
reps = 7;
randn ("seed", 42);
x = randn (n, 1);
xy = [x, 0.5 * x + randn(n, 1)];
rand ("seed", 42);
w = rand (n, 1);
nan_at = randperm (n, n / 100);
xn = x;
xn(nan_at) = NaN;
xyn = xy;
xyn(nan_at, 1) = NaN;

bench_table (sprintf ("Weighted, shape and dependence statistics, %d doubles", n), weighted_rows (x, w, xy), reps);
bench_table (sprintf ("Weighted, shape and dependence statistics, %d doubles, 1%% NaN", n), weighted_rows (xn, w, xyn), reps);
