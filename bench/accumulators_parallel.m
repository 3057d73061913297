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

## Streams spread over processes, their states merged: a file of 10^8
## doubles reduced in 2 shards by parcellfun (Octave's parallel package),
## each worker returning the states of its streams, merged at the end,
## against one process reading the whole file (each the best of 3 runs
## after an unmeasured one, the first run of each side being the slowest:
## on this 2-core machine single runs of the pair vary by a quarter); then
## what a state costs (taking it and rebuilding a stream from it, against
## feeding the stream as many samples as the state has doubles; medians of
## 9 rounds of 5), and the merge of two tails of 10^6 entries.  Run with
## `make bench` (the first part needs the parallel package:
## tools/install-deps.sh installs it).  The workers run accumulators_shard
## (bench/lib): parcellfun's workers know the functions of files on the
## path, not those of a script.

1;

function r = results_of (states)
  r = cellfun (@(st) result (boost_accumulators_stream (st)), states,
               "uniformoutput", false);
endfunction

function ok = within (a, b, tol)
  if (isstruct (b))
    ok = true;
    for f = fieldnames (b)'
      ok = ok && within (a.(f{1}), b.(f{1}), tol);
    endfor
  elseif (ischar (b))
    ok = strcmp (a, b);
  else
    ok = all (abs (a(:) - b(:)) <= tol * abs (b(:)));
  endif
endfunction

n = 1e8;
workers = 2;
runs = 3;   # each timing is the best of RUNS
file = [tempname() ".bin"];
unwind_protect
  randn ("seed", 8);
  fid = fopen (file, "w");
  for k = 1:n / 1e6
    fwrite (fid, randn (1e6, 1) * 3 + 20, "double");
  endfor
  fclose (fid);

  single = Inf;
  for r = 0:runs
    t = tic ();
    one = results_of (accumulators_shard (file, 0, n));
    if (r > 0)
      single = min (single, toc (t));
    endif
  endfor
  printf ("one process, %d doubles: %.2f s\n", n, single);

  have_parallel = ! isempty (pkg ("list", "parallel"));
  if (have_parallel)
    pkg load parallel
    firsts = num2cell ((0:workers - 1) * (n / workers));
    counts = num2cell (repmat (n / workers, 1, workers));
    spread = Inf;
    for r = 0:runs
      t = tic ();
      parts = parcellfun (workers, @(f, c) accumulators_shard (file, f, c), firsts, counts,
                          "UniformOutput", false, "VerboseLevel", 0);
      merged = cell (1, numel (parts{1}));
      for i = 1:numel (merged)
        s = cellfun (@(p) boost_accumulators_stream (p{i}), parts,
                     "uniformoutput", false);
        merged{i} = result (merge (s{:}));
      endfor
      if (r > 0)
        spread = min (spread, toc (t));
      endif
    endfor
    exact = isequaln (merged(3:5), one(3:5));
    close = within (merged{1}, one{1}, 1e-10) && within (merged{2}, one{2}, 1e-10);
    printf ("%d workers (parcellfun), states merged: %.2f s, ratio %.2f (goal <= 0.6); count, min, max, tail exact: %d; sums, means, variance within 1e-10: %d\n",
            workers, spread, spread / single, exact, close);
  else
    printf ("the parallel package is not installed: no parcellfun ratio\n");
  endif
unwind_protect_cleanup
  if (exist (file, "file"))
    unlink (file);
  endif
end_unwind_protect

## A state's cost against feeding its own size in samples.
printf ("\nstate (s) and a stream rebuilt from it, against add (s, x) of as many samples as the state has doubles:\n");
randn ("seed", 9);
for c = {{"tail", 1e6}, {"tail_variate", 1e5}, {"density", 1e5, 100}, ...
         {"median_and_variants"}, {"coherent_tail_mean", 1e5}, {"mean_and_variants"}}
  s = boost_accumulators_stream (c{1}{:});
  if (strcmp (c{1}{1}, "tail_variate"))
    add (s, randn (2e6, 2));
  else
    add (s, randn (2e6, 1));
  endif
  st = state (s);
  m = max (1000, ceil (numel (st.data) / 8));
  if (strcmp (c{1}{1}, "tail_variate"))
    x = randn (ceil (m / 2), 2);
  else
    x = randn (m, 1);
  endif
  ## Rounds of 5 of each, alternated, after one unmeasured; the medians of
  ## the rounds (single rounds of a millisecond move by a third on this
  ## shared machine).  Each round feeds a stream rebuilt from the same
  ## state, so that every round feeds what the first did: what a sample
  ## costs a tail depends on how much was fed before it.
  r = boost_accumulators_stream (st);
  cost = feed = NaN (9, 1);
  for round = 1:9
    t = tic ();
    for k = 1:5
      st = state (s);
      r = boost_accumulators_stream (st);
    endfor
    cost(round) = toc (t) / 5;
    q = boost_accumulators_stream (st);
    t = tic ();
    for k = 1:5
      add (q, x);
    endfor
    feed(round) = toc (t) / 5;
  endfor
  cost = median (cost);
  feed = median (feed);
  printf ("  %-22s %9d bytes: %8.2f ms, feeding %9d samples %8.2f ms, ratio %.2f (goal <= 1)\n",
          c{1}{1}, numel (st.data), 1e3 * cost, m, 1e3 * feed, cost / feed);
endfor

## Merging two tails of 10^6 entries.
a = boost_accumulators_stream ("tail", 1e6);
b = boost_accumulators_stream ("tail", 1e6);
add (a, randn (3e6, 1));
add (b, randn (3e6, 1));
t = tic ();
for k = 1:5
  m = merge (a, b);
endfor
printf ("\nmerge of two tails of 10^6 entries: %.1f ms\n", 1e3 * toc (t) / 5);
ta = boost_accumulators_stream (state (a));
t = tic ();
m = merge (boost_accumulators_stream (state (a)), boost_accumulators_stream (state (b)));
printf ("the same from their states (rebuilt, then merged): %.1f ms\n", 1e3 * toc (t));
