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

## The chrono-duration functions on arrays: one call on 10^6 elements
## against a loop of scalar calls on the same data, and against the closest
## vectorised Octave arithmetic.  The loop runs over the first 2*10^4
## elements and its time is scaled to 10^6 (a loop's time grows with its
## length).  Prints the ratios measured in this run; the goal is a loop
## at least 50 times slower than the array call.  Run with `make bench`.

1;

## Median time of F over REPS runs, after one run that loads the module.
function t = timed (f, reps)
  f ();
  t = zeros (reps, 1);
  for r = 1:reps
    tic ();
    f ();
    t(r) = toc ();
  endfor
  t = median (t);
endfunction

n = 1e6;
m = 2e4;
reps = 5;
rand ("state", 1);
v1 = randi ([-1e6, 1e6], n, 1);
v2 = randi ([1, 1e6], n, 1);
f = randi ([1, 1000], n, 1);
s1 = v1 * 1e9;
s2 = v2 * 1e6;

## operation, its arguments for element k, the closest Octave arithmetic
table = {
  "add",                   "v1(k), 's', v2(k), 'ms'",   @() s1 + s2
  "minus",                 "v1(k), 's', v2(k), 'ms'",   @() s1 - s2
  "multiply",              "v1(k), 's', f(k)",          @() s1 .* f
  "divide_by_times",       "v1(k), 's', f(k)",          @() fix (s1 ./ f)
  "remainder_by_times",    "v1(k), 's', f(k)",          @() rem (s1, f)
  "divide_by_duration",    "v1(k), 's', v2(k), 'ms'",   @() s1 ./ s2
  "remainder_by_duration", "v1(k), 's', v2(k), 'ms'",   @() rem (s1, s2)
  "eq",                    "v1(k), 's', v2(k), 'ms'",   @() s1 == s2
  "ne",                    "v1(k), 's', v2(k), 'ms'",   @() s1 != s2
  "lt",                    "v1(k), 's', v2(k), 'ms'",   @() s1 < s2
  "le",                    "v1(k), 's', v2(k), 'ms'",   @() s1 <= s2
  "gt",                    "v1(k), 's', v2(k), 'ms'",   @() s1 > s2
  "ge",                    "v1(k), 's', v2(k), 'ms'",   @() s1 >= s2
  "count",                 "v1(k), 's'",                @() v1 * 1e9
  "cast",                  "v1(k), 's', 'min'",         @() fix (v1 / 60)
};

printf ("\nChrono durations on %d elements, median of %d runs; the loop of scalar\n", n, reps);
printf ("calls runs over %d elements, its time scaled to %d\n", m, n);
printf ("%-24s %9s %9s %9s %6s %7s %9s\n", "boost_chrono_duration_", "array ms",
        "loop ms", "loop/ours", "goal", "", "ours/Oct");
for i = 1:rows (table)
  [op, elem, octave] = table{i, :};
  name = ["boost_chrono_duration_" op];
  ours = timed (str2func (sprintf ("@() %s (%s)", name, strrep (elem, "(k)", ""))), reps);
  ## The loop as a user writes it, parsed once.
  eval (sprintf ("%s (%s);", name, strrep (elem, "(k)", "(1)")));
  tic ();
  eval (sprintf ("for k = 1:m, %s (%s); endfor", name, elem));
  loop = toc () * n / m;
  builtin = timed (octave, reps);
  speedup = loop / ours;
  verdict = "";
  if (! (speedup >= 50))
    verdict = "MISSED";
  endif
  printf ("%-24s %9.2f %9.0f %9.0f %6s %7s %9.2f\n", op, 1e3 * ours,
          1e3 * loop, speedup, ">=50", verdict, ours / builtin);
endfor
