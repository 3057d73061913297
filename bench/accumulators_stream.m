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
## boost_accumulators_stream in chunks of 10^6 and in chunks of 10^5 (the
## chunks made beforehand, so that only the feeding is timed).  Prints the
## function's cost per sample and the ratios stream / function for both
## chunk sizes.  The goals: chunks of 10^6 at most 1.1 for every function,
## chunks of 10^5 at most 1.1 for every function costing 3 ns a sample or
## more (an add costs some microseconds beyond the work, which chunks of
## 10^5 of the cheapest functions do not hide); the last column says
## whether the row meets them, "MISSED" where not.  For the record it also
## times the function called once on each chunk of 10^5, which pays what
## chunks cost whatever reads them (their own arrays, a call each), and
## prints stream / that: what the stream itself adds.  Also prints what an
## add costs beyond the work, and what the same chunks cost Octave's own
## sum against one sum (the share of the ratios that reading separate
## arrays from memory takes, whatever reads them).  CPU time, median of 5
## runs (more for the cheap rows, up to 31), the calls alternated.  Run
## with `make bench`.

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

## The tail quantiles and tail means get a cache of 10000 (the stream's
## default), too small for the 5% tail of these samples: NaN, and no
## warning about it here.
warning ("off", "boost:tail-cache");
n = 1e7;
sizes = [1e6, 1e5];
reps = 5;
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

## Chunks of C elements of the column V (of C / 2 rows of the two-column
## V).
function c = chunks_of (v, c)
  if (columns (v) == 2)
    edges = 0:c/2:rows (v);
    c = arrayfun (@(k) v(edges(k)+1:edges(k+1), :), 1:numel (edges) - 1,
                  "uniformoutput", false);
  else
    c = mat2cell (v, repmat (c, 1, numel (v) / c), 1);
  endif
endfunction

## What an add costs beyond the work: a chunk of one sample to count.
s = boost_accumulators_stream ("count");
add (s, 1);
t = NaN (reps, 1);
for r = 1:reps
  t0 = cputime ();
  for k = 1:20000
    add (s, 1);
  endfor
  t(r) = (cputime () - t0) / 20000;
endfor
printf ("\nStreams: an add costs %.1f us beyond the work (a chunk of one sample to count, median of %d runs of 20000)\n",
        1e6 * median (t), reps);

## What chunks cost whatever reads them: Octave's own sum of the same data
## in chunks, against one sum.  Reading ten or a hundred separate arrays
## from memory costs a few percent more than reading one, which the ratios
## below include for the cheapest functions.
c6 = chunks_of (x, sizes(1));
c5 = chunks_of (x, sizes(2));
sums = {@() sum (x), @() cellfun (@sum, c6), @() cellfun (@sum, c5)};
t = NaN (31, numel (sums));
for r = 1:31
  for j = 1:numel (sums)
    t(r, j) = cpu_time (sums{j});
  endfor
endfor
m = median (t, 1);
printf ("Octave's sum of the same data in chunks against one sum (memory's share of the ratios below): 10^6 %.3f, 10^5 %.3f (median of 31 runs)\n",
        m(2) / m(1), m(3) / m(1));
clear c6 c5 sums

printf ("\nStreams: %d doubles (1%% NaN) in chunks of 10^6 and 10^5 against one call, CPU time, median of %d runs (up to 31 for calls under 80 ms)\n",
        n, reps);
printf ("%-38s %8s %8s %9s %7s %9s %7s %9s  %s\n", "function", "call ms", "ns/smp",
        "10^6 ms", "ratio", "10^5 ms", "ratio", "/calls", "goals (<=1.1; 10^5 from 3 ns)");
met = 0;
for i = 1:rows (table)
  [name, opts, weighted, by_rows] = table{i, :};
  f = str2func (["boost_accumulators_" name]);
  data = x;
  if (by_rows)
    data = xy;
  endif
  args = {data, opts{:}};
  wd = [];
  if (weighted)
    ## One weight per element, or per row for the row readers.
    wd = w(1:rows (data));
    if (weights_last (f))
      args = {data, opts{:}, wd};
    else
      args = {data, wd, opts{:}};
    endif
  endif
  calls = {@() f(args{:})};
  for c = sizes
    chunks = chunks_of (data, c);
    wchunks = {};
    if (weighted)
      wchunks = mat2cell (wd, cellfun (@rows, chunks), 1);
    endif
    calls{end+1} = @() fed_in_chunks (name, opts, chunks, wchunks);
  endfor
  for j = 2:numel (calls)          # and all loaded, caches warm
    assert (isequaln (calls{1} (), calls{j} ()));
  endfor
  calls{end+1} = @() called_on_chunks (f, opts, chunks, wchunks);
  ## The cheap rows take 15 to 40 ms a call, where other processes on the
  ## machine move single runs by 10% or more: they get more runs (about
  ## 0.4 s of calls each, at most 31), so that their medians settle.
  row_reps = max (reps, min (31, 2 * floor (0.2 / cpu_time (calls{1})) + 1));
  t = NaN (row_reps, numel (calls));
  for r = 1:row_reps
    for j = 1:numel (calls)
      t(r, j) = cpu_time (calls{j});
    endfor
  endfor
  m = median (t, 1);
  ratio = m(2:end) / m(1);
  per_sample = 1e9 * m(1) / n;
  label = name;
  if (! isempty (opts))
    label = sprintf ("%s (%s)", name, num2str (opts{1}, " %g"));
  endif
  if (weighted)
    label = [label " weighted"];
  endif
  ok = ratio(1) <= 1.1 && (per_sample < 3 || ratio(2) <= 1.1);
  met += ok;
  verdict = "met";
  if (! ok)
    verdict = "MISSED";
  elseif (per_sample < 3)
    verdict = "met (10^6 only: under 3 ns)";
  endif
  printf ("%-38s %8.2f %8.2f %9.2f %7.3f %9.2f %7.3f %9.3f  %s\n", label,
          1e3 * m(1), per_sample, 1e3 * m(2), ratio(1), 1e3 * m(3), ratio(2),
          m(3) / m(4), verdict);
endfor
printf ("%d of %d rows meet the goals\n", met, rows (table));
