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
## @deftypefn {} {} bench_table (@var{title}, @var{table}, @var{reps})
## Times each row of @var{table} and prints one table line per row.
##
## @var{table} is a cell array with one row per benchmark and the columns
## @{name, ours, builtin, bare, goal@}: @var{ours} is the call of the
## package, @var{builtin} the closest Octave code, @var{bare} a bare C++
## loop over the same Boost accumulator set (from the oct-files of
## bench/bare), each a function handle or [] where there is none, and
## @var{goal} the bound on ours / builtin ([] for none).  The calls of a row
## are alternated over @var{reps} runs and the median of each is reported,
## in CPU time (the process's, so that other work on the machine counts
## less than in wall-clock time).
##
## Prints ours / builtin and ours / bare, the latter being the cost of the
## package's glue, with "MISSED" where a goal is not met (ours / bare must
## stay at or below 1.1).
## @end deftypefn

function bench_table (title, table, reps)
  printf ("\n%s, median of %d runs\n", title, reps);
  printf ("%-34s %9s %9s %7s %6s %9s %8s\n", "function", "ours ms",
          "Octave ms", "ratio", "goal", "bare ms", "ours/bare");
  for i = 1:rows (table)
    [name, ours, builtin, bare, goal] = table{i, :};
    calls = {ours, builtin, bare};
    have = ! cellfun ("isempty", calls);
    for j = find (have)
      calls{j} ();                  # load the module, warm the caches
    endfor
    t = NaN (reps, 3);
    for r = 1:reps                  # alternate, so drifts hit all alike
      for j = find (have)
        t0 = cputime ();
        calls{j} ();
        t(r, j) = cputime () - t0;
      endfor
    endfor
    m = median (t, 1);
    ratio = m(1) / m(2);
    glue = m(1) / m(3);
    verdict = "";
    if (! isempty (goal) && ! (ratio <= goal))
      verdict = [verdict " MISSED(Octave)"];
    endif
    if (have(3) && ! (glue <= 1.1))
      verdict = [verdict " MISSED(bare)"];
    endif
    goal_text = "";
    if (! isempty (goal))
      goal_text = sprintf ("<=%g", goal);
    endif
    bare_text = "        -        -";
    if (have(3))
      bare_text = sprintf ("%9.2f %8.3f", 1e3 * m(3), glue);
    endif
    printf ("%-34s %9.2f %9.2f %7.3f %6s %s%s\n", name, 1e3 * m(1),
            1e3 * m(2), ratio, goal_text, bare_text, verdict);
  endfor
endfunction
