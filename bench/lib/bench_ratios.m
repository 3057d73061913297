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
## @deftypefn {} {} bench_ratios (@var{title}, @var{table}, @var{reps}, @var{loop}, @var{scale})
## Times each row @{name, ours, other, goal@} of @var{table}, the calls
## given as Octave source run in the base workspace (where the calling
## script's variables live), and prints one line per row with the median
## of @var{reps} runs (after one run that loads the modules).
##
## Without @var{loop} the figure is ours / other, against Octave's own
## functions on the same data, and @var{goal} the largest ratio allowed.
## With @var{loop} the other call runs on 1 / @var{scale} of the data (a
## loop of scalar calls, or an Octave function too slow to time whole),
## its time is scaled by @var{scale}, the figure is other / ours, the
## speedup, and @var{goal} the least speedup.  "MISSED" marks a goal not
## met.
## @end deftypefn

function bench_ratios (title, table, reps, loop, scale)
  printf ("\n%s, median of %d runs\n", title, reps);
  if (loop)
    printf ("%-44s %9s %9s %8s %7s\n", "function", "ours ms", "other ms", "speedup", "goal");
  else
    printf ("%-44s %9s %9s %8s %7s\n", "function", "ours ms", "Octave ms", "ratio", "goal");
  endif
  for i = 1:rows (table)
    [name, ours, other, goal] = table{i, :};
    a = median_time (ours, reps);
    if (loop)
      b = scale * median_time (other, 3);
      figure = b / a;
      missed = ! (figure >= goal);
      goal_text = sprintf (">=%g", goal);
    else
      b = median_time (other, reps);
      figure = a / b;
      missed = ! (figure <= goal);
      goal_text = sprintf ("<=%g", goal);
    endif
    verdict = "";
    if (missed)
      verdict = " MISSED";
    endif
    printf ("%-44s %9.1f %9.1f %8.3g %7s%s\n", name, 1e3 * a, 1e3 * b, figure, goal_text, verdict);
  endfor
endfunction
