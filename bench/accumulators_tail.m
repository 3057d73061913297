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

## Times the tail and peaks-over-threshold functions against the closest
## Octave code and against bare C++ loops over the same Boost sets, and
## shows the memory and time that tail_variate's bounded store saves over
## keeping every row.  Run with `make bench`.

1;

## Runs F once; MS is its time and MIB the peak growth of the resident
## set while it ran (NaN where /proc cannot tell).
function [ms, mib] = time_and_peak (f)
  fid = fopen ("/proc/self/clear_refs", "w");
  if (fid >= 0)
    fputs (fid, "5");               # peak resident set := current
    fclose (fid);
  endif
  base = status_kib ("VmRSS");
  tic ();
  f ();
  ms = 1e3 * toc ();
  mib = NaN;
  if (fid >= 0)
    mib = (status_kib ("VmHWM") - base) / 1024;
  endif
endfunction

function kib = status_kib (field)
  s = fileread ("/proc/self/status");
  kib = str2double (regexp (s, [field ":\\s*(\\d+)"], "tokens", "once"){1});
endfunction

## The k largest values, k passes of max.
function m = maxk_loop (x, k)
  m = zeros (1, k);
  for j = 1:k
    [m(j), i] = max (x);
    x(i) = -Inf;
  endfor
endfunction

## The rows of XY holding the k largest values of its first column,
## ties in row order.
function c = sortrows_k (xy, k)
  [~, i] = sort (xy(:, 1), "descend");
  c = xy(i(1:k), 2);
endfunction

n = 5e6;
reps = 9;
randn ("seed", 42);
rand ("seed", 42);
x = randn (n, 1);
w = rand (n, 1);
xy = [x, (1:n)'];

sortk = @(k) sort (x, "descend")(1:k);
exceed = @(u) [mean(x(x > u)), var(x(x > u), 1)];

## name, our call, Octave code, bare loop, goal for ours / Octave
rows = {
  "tail, k = 10",              @() boost_accumulators_tail (x, 10),        @() sortk (10),         @() bare_tail ("tail", x, 10), 0.1
  "tail, k = 10 (k maxes)",    @() boost_accumulators_tail (x, 10),        @() maxk_loop (x, 10),  @() bare_tail ("tail", x, 10), []
  "tail, k = 1000",            @() boost_accumulators_tail (x, 1000),      @() sortk (1000),       @() bare_tail ("tail", x, 1000), 0.1
  "tail_variate, k = 10",      @() boost_accumulators_tail_variate (xy, 10), @() sortrows_k (xy, 10),  @() bare_tail ("tail_variate", xy, 10), 0.1
  "tail_variate, k = 10, left", @() boost_accumulators_tail_variate (xy, 10, "left"), @() sortrows_k (xy, 10), @() bare_tail ("tail_variate_left", xy, 10), 0.1
  "tail_variate, k = 1000",    @() boost_accumulators_tail_variate (xy, 1000), @() sortrows_k (xy, 1000), @() bare_tail ("tail_variate", xy, 1000), 0.1
  "tail_quantile, cache 10000", @() boost_accumulators_tail_quantile (x, 10000), @() quantile (x, 0.95), @() bare_tail ("tail_quantile", x, 10000), []
  "weighted_tail_quantile, cache 10000", @() boost_accumulators_weighted_tail_quantile (x, w, 10000), @() quantile (x, 0.95), @() bare_tail ("weighted_tail_quantile", x, w, 10000), []
  "coherent_tail_mean, cache 10000", @() boost_accumulators_coherent_tail_mean (x, 10000), @() quantile (x, [0.05, 0.95]), @() bare_tail ("coherent_tail_mean", x, 10000), []
  "non_coherent_tail_mean, cache 10000", @() boost_accumulators_non_coherent_tail_mean (x, 10000), @() quantile (x, [0.05, 0.95]), @() bare_tail ("non_coherent_tail_mean", x, 10000), []
  "pot_tail_mean",             @() boost_accumulators_pot_tail_mean (x, 2), @() [exceed(2), exceed(-2)], @() bare_tail ("pot_tail_mean", x, 2), []
  "pot_quantile_and_variants", @() boost_accumulators_pot_quantile_and_variants (x, 0.999), @() exceed (3), @() bare_tail ("pot_quantile", x, 0.999), []
  "peaks_over_threshold",      @() boost_accumulators_peaks_over_threshold_and_variants (x, 2), @() exceed (2), @() bare_tail ("peaks_over_threshold", x, 2), []
  "weighted_peaks_over_threshold", @() boost_accumulators_weighted_peaks_over_threshold_and_variants (x, 2, w), @() exceed (2), @() bare_tail ("weighted_peaks_over_threshold", x, 2, w), []
};

bench_table (sprintf ("Tails and peaks over threshold, %d doubles", n), rows, reps);

## The default cache of the tail quantiles and tail means holds every
## sample: the bare loops feed Boost's sets with that cache, whose tails
## are sorted on their first read.  Fewer samples, and fewer runs: a bare
## loop takes seconds.
m = 1e6;
xm = randn (m, 1);
wm = rand (m, 1);
rows = {
  "tail_quantile, default cache",  @() boost_accumulators_tail_quantile (xm), @() quantile (xm, 0.95), @() bare_tail ("tail_quantile", xm, m), []
  "weighted_tail_quantile, default cache", @() boost_accumulators_weighted_tail_quantile (xm, wm), @() quantile (xm, 0.95), @() bare_tail ("weighted_tail_quantile", xm, wm, m), []
  "coherent_tail_mean, default cache", @() boost_accumulators_coherent_tail_mean (xm), @() quantile (xm, [0.05, 0.95]), @() bare_tail ("coherent_tail_mean", xm, m), []
  "non_coherent_tail_mean, default cache", @() boost_accumulators_non_coherent_tail_mean (xm), @() quantile (xm, [0.05, 0.95]), @() bare_tail ("non_coherent_tail_mean", xm, m), []
};
bench_table (sprintf ("Tail quantiles and tail means with their default cache, %d doubles", m), rows, 3);

## The same with 10^7 samples against Octave's own sort: the functions
## find the 5% tail by selection, in linear time, where a sort takes
## n log n.  Goal: at most half the time of the sort-based equivalent.
m = 1e7;
x7 = randn (m, 1);
k7 = ceil (m * 0.05);
sorted_tail_quantile = @() sort (x7)(end - k7 + 1);
sorted_tail_means = @() mean (reshape (sort (x7)([1:k7, end-k7+1:end]), k7, 2));
rows = {
  "tail_quantile, default cache",  @() boost_accumulators_tail_quantile (x7), sorted_tail_quantile, [], 0.5
  "tail_quantile, left",  @() boost_accumulators_tail_quantile (x7, m, "left"), sorted_tail_quantile, [], 0.5
  "tail_quantile / quantile", @() boost_accumulators_tail_quantile (x7), @() quantile (x7, 0.95), [], 0.5
  "coherent_tail_mean, default cache", @() boost_accumulators_coherent_tail_mean (x7), sorted_tail_means, [], 0.5
  "non_coherent_tail_mean, default cache", @() boost_accumulators_non_coherent_tail_mean (x7), sorted_tail_means, [], 0.5
};
bench_table (sprintf ("Tail quantiles and tail means against sort, %d doubles", m), rows, 3);
clear x7;

## tail_variate keeps CACHE_SIZE rows; a store of every row (an ordered
## multimap, the plain way to get the same order) grows with the input.
## Each figure is from a first run, before the memory it needs has been
## used by anything else.
printf ("\ntail_variate, k = 10: bounded store against a store of every row\n");
printf ("%-34s %10s %12s\n", "", "ms", "peak MiB");
randn ("seed", 43);
xy = [randn(1e7, 1), (1:1e7)'];
for m = [1e6, 1e7]
  z = xy(1:m, :);
  [ms, mib] = time_and_peak (@() boost_accumulators_tail_variate (z, 10));
  printf ("%-34s %10.1f %12.1f\n", sprintf ("ours, %d rows", m), ms, mib);
endfor
z = xy(1:1e6, :);
[ms, mib] = time_and_peak (@() bare_tail ("tail_variate_multimap", z, 10));
printf ("%-34s %10.1f %12.1f\n", "every row kept, 1000000 rows", ms, mib);
r = boost_accumulators_tail_variate (z, 10);
[v, c] = bare_tail ("tail_variate_multimap", z, 10);
assert ({r.tail, r.tail_variate}, {v, c});
