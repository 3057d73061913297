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

## Times the quantile and distribution functions against the closest
## Octave code (quantile, median, histc) and against bare C++ loops over
## the same Boost accumulator sets.  Run with `make bench`.

1;

n = 1e6;                 # the P^2 quantiles and the densities
ns = 1e5;                # the estimators with 100 cells (Boost's cost grows with them)
reps = 7;
randn ("seed", 42);
rand ("seed", 42);
x = randn (n, 1);
w = rand (n, 1);
xs = x(1:ns);
ws = w(1:ns);
p3 = [0.1, 0.5, 0.9];
edges = linspace (min (x), max (x), 101);
cells = (0:100) / 100;

## name, our call, built-in call, bare loop, goal for ours / built-in
rows = {
  "p_square_quantile",   @() boost_accumulators_p_square_quantile_and_variants (x, 0.9), ...
                         @() quantile (x, 0.9), @() bare_quantile ("p_square", x, 0.9), []
  "p_square_quantile, weights", @() boost_accumulators_p_square_quantile_and_variants (x, 0.9, w), ...
                         @() quantile (x, 0.9), @() bare_quantile ("p_square_weighted", x, 0.9, w), []
  "weighted_p_square_quantile", @() boost_accumulators_weighted_p_square_quantile_and_variants (x, w, 0.9), ...
                         @() quantile (x, 0.9), @() bare_quantile ("weighted_p_square", x, w, 0.9), []
  "extended_p_square (3)", @() boost_accumulators_extended_p_square (x, p3), ...
                         @() quantile (x, p3), @() bare_quantile ("extended", x, p3), []
  "weighted_extended_p_square (3)", @() boost_accumulators_weighted_extended_p_square (x, p3, w), ...
                         @() quantile (x, p3), @() bare_quantile ("weighted_extended", x, p3, w), []
  "density",             @() boost_accumulators_density (x, 10000, 100), ...
                         @() histc (x, edges), @() bare_quantile ("density", x, 10000, 100), []
  "weighted_density",    @() boost_accumulators_weighted_density (x, w, 10000, 100), ...
                         @() histc (x, edges), @() bare_quantile ("weighted_density", x, w, 10000, 100), []
  sprintf("median (%g samples)", ns), @() boost_accumulators_median_and_variants (xs), ...
                         @() median (xs), @() bare_quantile ("median", xs, 10000, 1000), []
  sprintf("p_square_cum._dist. (%g)", ns), @() boost_accumulators_p_square_cumulative_distribution (xs), ...
                         @() quantile (xs, cells), @() bare_quantile ("cdist", xs, 100), []
  sprintf("weighted_p_sq._cum._dist. (%g)", ns), @() boost_accumulators_weighted_p_square_cumulative_distribution (xs, ws), ...
                         @() quantile (xs, cells), @() bare_quantile ("weighted_cdist", xs, ws, 100), []
};

bench_table (sprintf ("Quantile and distribution estimators, %d doubles", n), rows, reps);
