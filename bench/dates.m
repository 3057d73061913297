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

## Times the date and point-in-time functions on 10^6 dates and points in
## time, in one run: writing ISO texts against writing as many durations
## (boost_time_duration_to_simple_string) and, per element, against
## datestr; reading them against datenum with a format; day_of_week against
## weekday; to_datenum against datenum of the equivalent datevec rows; the
## arithmetic against a loop of scalar calls.  Octave's text functions are
## slow (about 1 ms an element for datestr), so they run on fewer elements
## and their time is scaled to 10^6.  Prints the ratios measured in this
## run and "MISSED" where a goal is not met.  Run with `make bench`.

n = 1e6;
reps = 3;
rand ("seed", 42);
dn = floor (datenum (1500, 1, 1) + rand (n, 1) * (datenum (9900, 12, 31) - datenum (1500, 1, 1)));
us = floor (rand (n, 1) * 86400e6);
v = datevec (dn);
d = struct ("year", v(:,1), "month", v(:,2), "day", v(:,3));
p = boost_ptime_from_datenum (dn + us / 86400e6);
vp = [v(:, 1:3), p.time_of_day.hours, p.time_of_day.minutes, ...
      p.time_of_day.seconds + p.time_of_day.fractional_seconds / 1e6];
x = boost_ptime_to_datenum (p);
h = floor (rand (n, 1) * 201) - 100;
fs = floor (rand (n, 1) * 2e6) - 1e6;
k = floor (rand (n, 1) * 2001) - 1000;
ptexts = boost_ptime_to_iso_extended_string (p);
p0 = p;
p0.time_of_day.fractional_seconds(:) = 0;
simple = boost_ptime_to_simple_string (p0);   # whole seconds, as datenum reads them
dtexts = boost_date_to_iso_extended_string (d);

bench_ratios (sprintf ("Dates and points in time, %d elements, against Octave", n), {
  "ptime_to_iso_extended_string / td text",  "boost_ptime_to_iso_extended_string (p)", "boost_time_duration_to_simple_string (h, h, h, fs)", 2
  "date_to_iso_string / td text",            "boost_date_to_iso_string (d)",           "boost_time_duration_to_simple_string (h, h, h, fs)", 2
  "date_day_of_week / weekday",              "boost_date_day_of_week (d)",             "weekday (dn)", 0.5
  "ptime_to_datenum / datenum (datevec)",    "boost_ptime_to_datenum (p)",             "datenum (vp)", 0.5
}, reps, false, 1);

## datestr and datenum with a format on 1000 and 10^4 elements
few = 1000;
some = 1e4;
bench_ratios (sprintf ("Writing, %d elements, against datestr on %d (scaled)", n, few), {
  "ptime_to_simple_string / datestr",      "boost_ptime_to_simple_string (p)",   "datestr (x(1:few), 'yyyy-mmm-dd HH:MM:SS.FFF')", 100
  "date_to_iso_extended_string / datestr", "boost_date_to_iso_extended_string (d)", "datestr (dn(1:few), 'yyyy-mm-dd')", 100
}, reps, true, n / few);
bench_ratios (sprintf ("Reading, %d elements, against datenum with a format on %d (scaled)", n, some), {
  "ptime_from_string / datenum",           "boost_ptime_from_string (simple)",   "datenum (simple(1:some), 'yyyy-mmm-dd HH:MM:SS')", 30
  "ptime_from_iso_extended_string / datenum", "boost_ptime_from_iso_extended_string (ptexts)", "datenum (simple(1:some), 'yyyy-mmm-dd HH:MM:SS')", 30
  "date_from_string / datenum",            "boost_date_from_string (dtexts)",    "datenum (dtexts(1:some), 'yyyy-mm-dd')", 30
}, reps, true, n / some);

## The arithmetic against a loop of 10^4 scalar calls, scaled
m = 1e4;
loop = @(call) sprintf ("for i = 1:%d, %s; end", m, call);
pi_ = "struct ('date', struct ('year', v(i,1), 'month', v(i,2), 'day', v(i,3)), 'time_of_day', struct ('hours', 0, 'minutes', 0, 'seconds', 0, 'fractional_seconds', us(i)))";
bench_ratios (sprintf ("Arithmetic, %d elements, against a loop of scalar calls", n), {
  "date_plus_days",           "boost_date_plus_days (d, k)",            loop("boost_date_plus_days (v(i,1), v(i,2), v(i,3), k(i))"), 50
  "date_plus_months",         "boost_date_plus_months (d, 7)",          loop("boost_date_plus_months (v(i,1), v(i,2), v(i,3), 7)"), 50
  "date_minus_date",          "boost_date_minus_date (d, '2026-12-13')", loop("boost_date_minus_date (v(i,1), v(i,2), v(i,3), '2026-12-13')"), 50
  "ptime_plus_time_duration", "boost_ptime_plus_time_duration (p, h, 0, 0, fs)", loop(["boost_ptime_plus_time_duration (" pi_ ", h(i), 0, 0, fs(i))"]), 50
  "ptime_minus_ptime",        "boost_ptime_minus_ptime (p, '2026-12-13 10:00')", loop(["boost_ptime_minus_ptime (" pi_ ", '2026-12-13 10:00')"]), 50
  "ptime_utc_to_local",       "boost_ptime_utc_to_local (p, 'CET-1CEST,M3.5.0,M10.5.0/3')", loop(["boost_ptime_utc_to_local (" pi_ ", 'CET-1CEST,M3.5.0,M10.5.0/3')"]), 50
}, reps, true, n / m);
