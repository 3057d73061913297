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

## Times each statistics function that has a stream against its stream: the
## same 10^7 doubles (1% NaN) given to the function in one call, and fed to
## boost_accumulators_stream in chunks of 10^5 (the chunks made
## beforehand, so that only the feeding is timed).  Prints the ratio
## stream / function, whose goal is 1.1 at most, with "MISSED" beside a
## ratio above it.  For the record it also times the function called once
## on each chunk, which pays what chunks cost whatever reads them, and
## prints stream / that: what the stream itself adds (the class's method
## call, the registry).  CPU time, median of 7 runs, the three alternated.
## Run with `make bench`.

1;

function t = cpu_time (f)
  t0 = cputime ();
  f ();
  t = cputime () - t0;
endfunction

## The functions whose WEIGHTS come after their options.
function tf = weights_last (f)
  tf = any (strcmp (func2str (f), {"boost_accumulators_p_square_quantile_and_variants", ...
                                   "boost_accumulators_weighted_extended_p_square", ...
                                   "boost_accumulators_pot_tail_mean", ...
                                   "boost_accumulators_peaks_over_threshold_and_variants", ...
                                   "boost_accumulators_weighted_peaks_over_threshold_and_variants"}));
endfunction

function called_on_chunks (f, opts, chunks, wchunks)
  if (isempty (wchunks))
    for k = 1:numel (chunks)
      f (chunks{k}, opts{:});
    endfor
  elseif (weights_last (f))
    for k = 1:numel (chunks)
      f (chunks{k}, opts{:}, wchunks{k});
    endfor
  else
    for k = 1:numel (chunks)
      f (chunks{k}, wchunks{k}, opts{:});
    endfor
  endif
endfunction

function r = fed_in_chunks (name, opts, chunks, wchunks)
  s = boost_accumulators_stream (name, opts{:});
  if (isempty (wchunks))
    for k = 1:numel (chunks)
      add (s, chunks{k});
    endfor
  else
    for k = 1:numel (chunks)
      add (s, chunks{k}, wchunks{k});
    endfor
  endif
  r = result (s);
endfunction

n = 1e7;
chunk = 1e5;
reps = 7;
randn ("seed", 42);
x = randn (n, 1);
x(randperm (n, n / 100)) = NaN;
rand ("seed", 42);
w = rand (n, 1);
xy = reshape (x, [], 2);

## name, options, weighted, rows
table = {
  "count",                      {},             false, false
  "min",                        {},             false, false
  "max",                        {},             false, false
  "sum_and_variants",           {},             false, false
  "sum_and_variants",           {},             true,  false
  "mean_and_variants",          {},             false, false
  "mean_and_variants",          {},             true,  false
  "variance_and_variants",      {"lazy"},       false, false
  "variance_and_variants",      {"immediate"},  false, false
  "moment",                     {2},            false, false
  "moment",                     {5},            false, false
  "weighted_mean_and_variants", {},             true,  false
  "covariance",                 {},             false, true
  "error_of_mean",              {},             false, false
  "skewness",                   {},             false, false
  "kurtosis",                   {},             false, false
  "weighted_skewness",          {},             true,  false
  "weighted_kurtosis",          {},             true,  false
  "weighted_moment",            {3},            true,  false
  "weighted_sum_and_variants",  {},             true,  false
  "weighted_variance_and_variants", {"lazy"},   true,  false
  "weighted_variance_and_variants", {"immediate"}, true, false
  "weighted_covariance",        {},             false, true
  "weighted_covariance",        {},             true,  true
  "median_and_variants",        {},             false, false
  "p_square_quantile_and_variants", {0.9},      false, false
  "p_square_quantile_and_variants", {0.9},      true,  false
  "weighted_p_square_quantile_and_variants", {0.9}, true, false
  "extended_p_square",          {[0.1, 0.5, 0.9]}, false, false
  "weighted_extended_p_square", {[0.1, 0.5, 0.9]}, true, false
  "density",                    {},             false, false
  "weighted_density",           {},             true,  false
  "p_square_cumulative_distribution", {},       false, false
  "weighted_p_square_cumulative_distribution", {}, true, false
  "tail",                       {},             false, false
  "tail_quantile",              {10000},        false, false
  "tail_variate",               {},             false, true
  "weighted_tail_quantile",     {10000},        true,  false
  "coherent_tail_mean",         {10000},        false, false
  "non_coherent_tail_mean",     {10000},        false, false
  "pot_tail_mean",              {0.5},          false, false
  "pot_tail_mean",              {0.5},          true,  false
  "pot_quantile_and_variants",  {0.99, 2},      false, false
  "peaks_over_threshold_and_variants", {0.5},   true,  false
  "weighted_peaks_over_threshold_and_variants", {0.5}, true, false
};

printf ("\nStreams: %d doubles (1%% NaN) in chunks of %d against one call, CPU time, median of %d runs\n",
        n, chunk, reps);
printf ("%-38s %8s %9s %9s %7s %6s %12s\n", "function", "call ms", "chunks ms",
        "stream ms", "ratio", "goal", "stream/chunks");
for i = 1:rows (table)
  [name, opts, weighted, by_rows] = table{i, :};
  f = str2func (["boost_accumulators_" name]);
  if (by_rows)
    data = xy;
    edges = 0:chunk/2:rows (xy);
    chunks = arrayfun (@(k) xy(edges(k)+1:edges(k+1), :), 1:numel (edges) - 1,
                       "uniformoutput", false);
  else
    data = x;
    chunks = mat2cell (x, repmat (chunk, 1, n / chunk), 1);
  endif
  wchunks = {};
  args = {data, opts{:}};
  if (weighted)
    ## One weight per element, or per row for the row readers.
    wd = w(1:rows (data));
    wchunks = mat2cell (wd, cellfun (@rows, chunks), 1);
    if (weights_last (f))
      args = {data, opts{:}, wd};
    else
      args = {data, wd, opts{:}};
    endif
  endif
  one = @() f (args{:});
  each = @() called_on_chunks (f, opts, chunks, wchunks);
  fed = @() fed_in_chunks (name, opts, chunks, wchunks);
  assert (isequaln (one (), fed ()));     # and both loaded, caches warm
  t = NaN (reps, 3);
  for r = 1:reps
    t(r, 1) = cpu_time (one);
    t(r, 2) = cpu_time (each);
    t(r, 3) = cpu_time (fed);
  endfor
  m = median (t, 1);
  ratio = m(3) / m(1);
  label = name;
  if (! isempty (opts))
    label = sprintf ("%s (%s)", name, num2str (opts{1}, " %g"));
  endif
  if (weighted)
    label = [label " weighted"];
  endif
  verdict = "";
  if (! (ratio <= 1.1))
    verdict = " MISSED";
  endif
  printf ("%-38s %8.2f %9.2f %9.2f %7.3f %6s %12.3f%s\n", label, 1e3 * m(1),
          1e3 * m(2), 1e3 * m(3), ratio, "<=1.1", m(3) / m(2), verdict);
endfor
