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

## How long the longest statistics calls take to answer Ctrl+C.  Each call
## runs in an interactive Octave session of its own on the modules of src/
## and gets a real SIGINT 1 s, and again (in a new session) 3 s, after it
## started; printed is the time until the session's next statement runs
## (tools/interrupt-lag.sh).  The goal is 1 s.  Run with `make bench`.

setup = ["randn ('seed', 1); rand ('seed', 1); x6 = randn (1e6, 1); " ...
         "w6 = rand (1e6, 1); x7 = randn (1e7, 1); w7 = rand (1e7, 1); " ...
         "r7 = round (1e3 * x7);"];
calls = {
  "boost_accumulators_p_square_cumulative_distribution ([x6; x6(1:2e5)], 1e6)"
  "boost_accumulators_coherent_tail_mean (x7, 1e7)"
  "boost_accumulators_non_coherent_tail_mean (x7, 1e7)"
  "boost_accumulators_tail_quantile (x7, 1e7)"
  "boost_accumulators_tail (x7, 1e7)"
  "boost_accumulators_tail (r7, 1e7)"
  "boost_accumulators_weighted_tail_quantile (r7, w7)"
  "boost_accumulators_weighted_p_square_cumulative_distribution (x6, w6, 65535)"
  "boost_accumulators_weighted_p_square_cumulative_distribution (round (x6), w6, 65535)"
  "boost_accumulators_tail_variate ([x7, w7], 1e7)"
  "boost_accumulators_density (x7, 1e7, 1e6)"
  "boost_accumulators_weighted_density (x7, w7, 1e7, 1e6)"
  "boost_accumulators_median_and_variants (x7, 1e7, 1e6)"
};
delays = [1, 3];

quoted = @(s) ["'" strrep(s, "'", "'\\''") "'"];
lag = NaN (numel (calls), numel (delays));
status = cell (numel (calls), numel (delays));
for d = 1:numel (delays)
  cmd = sprintf ("tools/interrupt-lag.sh --src src --delay %g --deadline 300 %s %s",
                 delays(d), quoted (setup),
                 strjoin (cellfun (quoted, calls', "uniformoutput", false), " "));
  [~, out] = system (cmd);
  lines = regexp (out, '^LAG (-?\d+) (\w+) (.*)$', "tokens", "lineanchors");
  for i = 1:numel (lines)
    k = find (strcmp (calls, lines{i}{3}));
    lag(k, d) = str2double (lines{i}{1});
    status{k, d} = lines{i}{2};
  endfor
endfor

printf ("\nCtrl+C in the longest statistics calls: ms from the signal to the next statement\n");
printf ("%-86s", "call");
printf (" %13s", arrayfun (@(t) sprintf ("signal at %gs", t), delays, "uniformoutput", false){:});
printf ("\n");
for k = 1:numel (calls)
  printf ("%-86s", calls{k});
  for d = 1:numel (delays)
    s = status{k, d};
    if (isempty (s))
      s = "?";
    endif
    mark = "";
    if (! (lag(k, d) >= 0 && lag(k, d) <= 1000) && ! strcmp (s, "finished"))
      mark = " MISSED";
    endif
    printf (" %6d %s%s", lag(k, d), s(1), mark);
  endfor
  printf ("\n");
endfor
printf ("(i: interrupted, f: the call was over before the signal, c: completed in spite of it,\n");
printf (" h: hung, d: the session died; goal 1000 ms)\n");
