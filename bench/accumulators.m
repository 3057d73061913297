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

## Times the basic statistics functions against the closest Octave
## built-ins and against bare C++ loops over the same Boost accumulator
## sets (bench/bare/bare_basic.cc), on the same 10^7 doubles, clean and
## with 1% NaN.  Run with `make bench`.

1;

## name, our call, built-in call, bare loop, goal for ours / built-in
function rows = basic_rows (x, w)
  n = numel (x);
  rows = {
    "count",     @() boost_accumulators_count (x),             @() nnz (! isnan (x)),        @() bare_basic ("count", x), 1.2
    "min",       @() boost_accumulators_min (x),               @() min (x),                  @() bare_basic ("min", x), 1.2
    "max",       @() boost_accumulators_max (x),               @() max (x),                  @() bare_basic ("max", x), 1.2
    "sum",       @() boost_accumulators_sum_and_variants (x),  @() sum (x),                  @() bare_basic ("sum", x), 1.2
    "mean",      @() boost_accumulators_mean_and_variants (x), @() mean (x),                 @() bare_basic ("mean", x), 1.2
    "variance",  @() boost_accumulators_variance_and_variants (x), @() var (x, 1),           @() bare_basic ("variance", x), 1
    "variance immediate", @() boost_accumulators_variance_and_variants (x, "immediate"), @() var (x, 1), @() bare_basic ("variance_immediate", x), 1
    "error_of_mean", @() boost_accumulators_error_of_mean (x), @() sqrt (var (x, 1) / (n - 1)), @() bare_basic ("error_of_mean", x), 1
    "moment 1",  @() boost_accumulators_moment (x, 1),         @() mean (x .^ 1),            @() bare_basic ("moment", x, 1), 1
    "moment 2",  @() boost_accumulators_moment (x, 2),         @() mean (x .^ 2),            @() bare_basic ("moment", x, 2), 1
    "moment 3",  @() boost_accumulators_moment (x, 3),         @() mean (x .^ 3),            @() bare_basic ("moment", x, 3), 1
    "moment 4",  @() boost_accumulators_moment (x, 4),         @() mean (x .^ 4),            @() bare_basic ("moment", x, 4), 1
    "moment 5",  @() boost_accumulators_moment (x, 5),         @() mean (x .^ 5),            @() bare_basic ("moment", x, 5), 1
    "sum (x, w)",  @() boost_accumulators_sum_and_variants (x, w),  @() sum (w .* x),           @() bare_basic ("sum_weighted", x, w), []
    "mean (x, w)", @() boost_accumulators_mean_and_variants (x, w), @() sum (w .* x) / sum (w), @() bare_basic ("mean_weighted", x, w), []
  };
endfunction

n = 1e7;
reps = 11;
randn ("seed", 42);
x = randn (n, 1);
rand ("seed", 42);
w = rand (n, 1);
xn = x;
xn(randperm (n, n / 100)) = NaN;

bench_table (sprintf ("Basic statistics, %d doubles", n), basic_rows (x, w), reps);
bench_table (sprintf ("Basic statistics, %d doubles, 1%% NaN", n), basic_rows (xn, w), reps);
