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

## -*- texinfo -*-
## @deftypefn  {} {} state_fixtures ("write", @var{dir})
## @deftypefnx {} {@var{nfail} =} state_fixtures ("check", @var{dir})
## States of streams carried from one host to another (another Octave,
## another Boost).
##
## @qcode{"write"} makes a stream of every statistics function (with
## options, and with and without weights where the function takes them),
## feeds it a first chunk of fixed data and saves, for each, its state, its
## options and a second chunk into @file{@var{dir}/NAME-K.dat} (Octave's
## binary format).
##
## @qcode{"check"}, on the other host, rebuilds a stream from each saved
## state, feeds it the second chunk and compares its result with the
## function called there on both chunks at once (@code{isequaln}).  A
## state refused with a message of the stream's own (@qcode{"STATE ..."},
## as where the layout of Boost's estimator differs) counts as passed, and
## is listed.  Prints one line per state and closes with
## @qcode{"N passed, N failed"}; returns the number that failed.
## @end deftypefn

function nfail = state_fixtures (mode, dir)
  cases = {{"count"}, {"min"}, {"max"}, {"sum_and_variants"}, {"sum_and_variants", "W"}, ...
           {"mean_and_variants"}, {"mean_and_variants", "W"}, ...
           {"variance_and_variants"}, {"variance_and_variants", "immediate"}, ...
           {"moment", 3}, {"weighted_mean_and_variants", "W"}, {"covariance", "R"}, ...
           {"error_of_mean"}, {"skewness"}, {"kurtosis"}, {"weighted_skewness", "W"}, ...
           {"weighted_kurtosis", "W"}, {"weighted_moment", 2, "W"}, ...
           {"weighted_sum_and_variants", "W"}, {"weighted_variance_and_variants", "immediate", "W"}, ...
           {"weighted_covariance", "R", "W"}, {"median_and_variants", 50, 8}, ...
           {"p_square_quantile_and_variants", 0.3}, {"p_square_quantile_and_variants", 0.3, "W"}, ...
           {"weighted_p_square_quantile_and_variants", 0.7, "W"}, ...
           {"extended_p_square", [0.1, 0.5, 0.9]}, {"weighted_extended_p_square", [0.2, 0.8], "W"}, ...
           {"density", 40, 6}, {"density", 1000, 6}, {"weighted_density", 40, 6, "W"}, ...
           {"p_square_cumulative_distribution", 8}, {"weighted_p_square_cumulative_distribution", 8, "W"}, ...
           {"tail", 12}, {"tail_quantile", 30, "left"}, {"tail_variate", 7, "R"}, ...
           {"weighted_tail_quantile", 30, "W"}, {"coherent_tail_mean", 40}, ...
           {"non_coherent_tail_mean", 40}, {"pot_tail_mean", 0.5}, {"pot_tail_mean", 0.5, "W"}, ...
           {"pot_quantile_and_variants", 0.99, 1}, {"peaks_over_threshold_and_variants", 0.5}, ...
           {"peaks_over_threshold_and_variants", 0.5, "W"}, ...
           {"weighted_peaks_over_threshold_and_variants", 0.5, "W"}};
  nfail = 0;
  switch (mode)
    case "write"
      if (! exist (dir, "dir"))
        mkdir (dir);
      endif
      randn ("seed", 17);  rand ("seed", 17);
      for k = 1:numel (cases)
        [name, opts, weighted, rows] = parse (cases{k});
        cols = 1 + rows;
        x1 = round (randn (300, cols) * 100) / 10;
        x2 = round (randn (200, cols) * 100) / 10;
        x1(5, 1) = NaN;
        w1 = rand (300, 1);  w2 = rand (200, 1);
        s = boost_accumulators_stream (name, opts{:});
        if (weighted)
          add (s, x1, w1);
        else
          add (s, x1);
        endif
        st = state (s);
        save ("-binary", fullfile (dir, sprintf ("%s-%d.dat", name, k)),
              "st", "name", "opts", "weighted", "x1", "x2", "w1", "w2");
      endfor
      printf ("state_fixtures: %d states written to %s\n", numel (cases), dir);
    case "check"
      files = glob (fullfile (dir, "*.dat"));
      passed = 0;
      for i = 1:numel (files)
        f = load (files{i});
        [~, base] = fileparts (files{i});
        fn = str2func (["boost_accumulators_" f.name]);
        x = [f.x1; f.x2];
        try
          s = boost_accumulators_stream (f.st);
        catch err
          if (strncmp (err.message, "boost_accumulators_stream: STATE ", 33))
            printf ("ok   - %s: refused: %s\n", base, err.message);
            passed++;
          else
            printf ("FAIL - %s: %s\n", base, err.message);
            nfail++;
          endif
          continue;
        end_try_catch
        try
          if (f.weighted)
            add (s, f.x2, f.w2);
            w = [f.w1; f.w2];
            if (any (strcmp (f.name, {"p_square_quantile_and_variants", "weighted_extended_p_square", ...
                                      "pot_tail_mean", "peaks_over_threshold_and_variants", ...
                                      "weighted_peaks_over_threshold_and_variants"})))
              expected = fn (x, f.opts{:}, w);
            else
              expected = fn (x, w, f.opts{:});
            endif
          else
            add (s, f.x2);
            expected = fn (x, f.opts{:});
          endif
          ok = isequaln (result (s), expected);
        catch err
          printf ("FAIL - %s: %s\n", base, err.message);
          nfail++;
          continue;
        end_try_catch
        if (ok)
          printf ("ok   - %s: goes on identically\n", base);
          passed++;
        else
          printf ("FAIL - %s: the rebuilt stream differs from the function\n", base);
          nfail++;
        endif
      endfor
      if (isempty (files))
        printf ("FAIL - no states in %s\n", dir);
        nfail++;
      endif
      printf ("%d passed, %d failed\n", passed, nfail);
    otherwise
      error ("state_fixtures: MODE must be \"write\" or \"check\"");
  endswitch
endfunction

function [name, opts, weighted, rows] = parse (c)
  name = c{1};
  opts = c(2:end);
  weighted = any (cellfun (@(o) ischar (o) && strcmp (o, "W"), opts));
  rows = any (cellfun (@(o) ischar (o) && strcmp (o, "R"), opts));
  opts = opts(! cellfun (@(o) ischar (o) && any (strcmp (o, {"W", "R"})), opts));
endfunction
