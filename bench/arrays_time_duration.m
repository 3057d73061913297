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

## Times the elementwise calls of the time-duration and date functions on
## 10^6 elements: the calendar functions against Octave's own vectorised
## is_leap_year, eomday and datevec on the same years and instants, and the
## time-duration functions against a loop of our scalar calls on the same
## data (10^4 calls, scaled to 10^6).  Prints the ratios measured in this
## run and "MISSED" where a goal is not met; then the time of one scalar
## call.  Run with `make bench`.

n = 1e6;
m = 1e4;            # scalar calls timed in a loop, scaled to n
reps = 5;
rand ("seed", 42);
year = 1400 + floor (rand (n, 1) * 8600);
month = 1 + floor (rand (n, 1) * 12);
time_t = floor (rand (n, 1) * 4e9) - 1e9;
day_number = 2440588 + floor (time_t / 86400);
h = floor (rand (n, 1) * 201) - 100;
mi = floor (rand (n, 1) * 121) - 60;
s = floor (rand (n, 1) * 121) - 60;
fs = floor (rand (n, 1) * 2e6) - 1e6;
k = floor (rand (n, 1) * 9) - 4;
k(k == 0) = 1;
texts = boost_time_duration_to_simple_string (h, mi, s, fs);

bench_ratios (sprintf ("Calendar functions, %d elements, against Octave", n), {
  "is_leap_year (year)",          "boost_date_gregorian_is_leap_year (year)",    "is_leap_year (year)", 0.5
  "end_of_month_day (year, month)", "boost_date_gregorian_end_of_month_day (year, month)", "eomday (year, month)", 0.5
  "ptime_from_time_t (t) / datevec", "boost_ptime_from_time_t (time_t)",      "datevec (time_t / 86400 + 719529)", 0.5
  "from_day_number (d) / datevec",  "boost_date_gregorian_from_day_number (day_number)", "datevec (day_number - 1721059)", 0.5
}, reps, false, 1);

## One duration of four numbers per element; a second one of three
td = "h, mi, s, fs";
td_i = "h(i), mi(i), s(i), fs(i)";
loop = @(call) sprintf ("for i = 1:%d, %s; end", m, call);
bench_ratios (sprintf ("Time durations, %d elements, against a loop of scalar calls", n), {
  "hours",              ["boost_time_duration_hours (" td ")"],              loop(["boost_time_duration_hours (" td_i ")"]), 50
  "total_nanoseconds",  ["boost_time_duration_total_nanoseconds (" td ")"],  loop(["boost_time_duration_total_nanoseconds (" td_i ")"]), 50
  "is_negative",        ["boost_time_duration_is_negative (" td ")"],        loop(["boost_time_duration_is_negative (" td_i ")"]), 50
  "is_special",         ["boost_time_duration_is_special (" td ")"],         loop(["boost_time_duration_is_special (" td_i ")"]), 50
  "lt",                 ["boost_time_duration_lt (" td ", mi, s, h)"],       loop(["boost_time_duration_lt (" td_i ", mi(i), s(i), h(i))"]), 50
  "eq",                 ["boost_time_duration_eq (" td ", h, mi, s)"],       loop(["boost_time_duration_eq (" td_i ", h(i), mi(i), s(i))"]), 50
  "plus_time_duration", ["boost_time_duration_plus_time_duration (" td ", 1, 2, 3)"], loop(["boost_time_duration_plus_time_duration (" td_i ", 1, 2, 3)"]), 50
  "minus_time_duration", ["boost_time_duration_minus_time_duration (" td ", mi, s, h)"], loop(["boost_time_duration_minus_time_duration (" td_i ", mi(i), s(i), h(i))"]), 50
  "multiply_by_days",   ["boost_time_duration_multiply_by_days (" td ", k)"], loop(["boost_time_duration_multiply_by_days (" td_i ", k(i))"]), 50
  "divide_by_days",     ["boost_time_duration_divide_by_days (" td ", k)"],   loop(["boost_time_duration_divide_by_days (" td_i ", k(i))"]), 50
  "abs",                ["boost_time_duration_abs (" td ")"],                loop(["boost_time_duration_abs (" td_i ")"]), 50
  "invert_sign",        ["boost_time_duration_invert_sign (" td ")"],        loop(["boost_time_duration_invert_sign (" td_i ")"]), 50
  "to_tm",              "boost_time_duration_to_tm (h, mi, s)",              loop("boost_time_duration_to_tm (h(i), mi(i), s(i))"), 50
  "to_simple_string (to a cell)", ["boost_time_duration_to_simple_string (" td ")"], loop(["boost_time_duration_to_simple_string (" td_i ")"]), 10
  "to_iso_string (to a cell)",    ["boost_time_duration_to_iso_string (" td ")"],    loop(["boost_time_duration_to_iso_string (" td_i ")"]), 10
  "hours of a cell of texts",     "boost_time_duration_hours (texts)",       loop("boost_time_duration_hours (texts{i})"), 10
}, reps, true, n / m);

## One scalar call of each kind, in microseconds (a loop of m calls)
printf ("\nScalar calls, microseconds per call (loop of %d)\n", m);
calls = {"boost_time_duration_hours (1, 2, 3)", "boost_time_duration_plus_time_duration (1, 2, 3, 4, 5, 6)", ...
         "boost_time_duration_eq ('01:00:00', 1, 0, 0)", "boost_time_duration_to_simple_string (1, 2, 3, 4)", ...
         "boost_time_duration_multiply_by_days (1, 0, 0, 3)", "boost_time_duration_abs (-1, 0, 0)", ...
         "boost_date_gregorian_is_leap_year (2000)", "boost_ptime_from_time_t (1118158776)"};
for i = 1:numel (calls)
  t = median_time (sprintf ("for j = 1:%d, %s; end", m, calls{i}), reps);
  printf ("%-60s %7.2f\n", calls{i}, 1e6 * t / m);
endfor
