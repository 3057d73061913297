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
## @deftypefn {} {} boost_demo ()
## Take a tour of the package: call functions of every family and print
## each call with its result, errors included.
##
## The tour runs for a few seconds: it also times statistics of 10^6 and
## 10^7 samples.  The plots are in the demos of single functions, for
## example @code{demo boost_accumulators_density}.
## @seealso{boost_accumulators_density, boost_time_duration_to_simple_string}
## @end deftypefn

function boost_demo ()

printf ("Time durations (Boost.Date_Time)\n");
show ("to_simple_string (1, 2, 3)", boost_time_duration_to_simple_string (1, 2, 3));
show ("to_simple_string (10, 0, 1, 123456789)  [4th = microseconds]", ...
      boost_time_duration_to_simple_string (10, 0, 1, 123456789));
show ("to_simple_string (1, -30, 0)  [any negative part: negative]", ...
      boost_time_duration_to_simple_string (1, -30, 0));
show ("to_simple_string ('01:30:00.25')", boost_time_duration_to_simple_string ('01:30:00.25'));
show ("to_simple_string (struct ('minutes', 90))", ...
      boost_time_duration_to_simple_string (struct ("minutes", 90)));
show ("to_simple_string ('pos_infin')", boost_time_duration_to_simple_string ('pos_infin'));
show ("to_simple_string ('max_date_time')", boost_time_duration_to_simple_string ('max_date_time'));
show ("to_iso_string (1, 2, 3, 500000)", boost_time_duration_to_iso_string (1, 2, 3, 500000));
show ("to_tm (25, 90, 0)", boost_time_duration_to_tm (25, 90, 0));
try
  boost_time_duration_to_simple_string ('not_a_date_time');
catch err
  show ("to_simple_string ('not_a_date_time')", ["error: " err.message]);
end_try_catch
show ("plus_time_duration (1, 2, 30, 0, 10, 30)", ...
      boost_time_duration_plus_time_duration (1, 2, 30, 0, 10, 30));
show ("divide_by_days ('01:00:00', -2)", boost_time_duration_divide_by_days ('01:00:00', -2));
show ("abs ('neg_infin')  [special results by name]", boost_time_duration_abs ('neg_infin'));
show ("is_not_a_date_time of abs ('not_a_date_time')", ...
      boost_time_duration_is_not_a_date_time (boost_time_duration_abs ('not_a_date_time').value));
show ("lt ('neg_infin', 'min_date_time')", boost_time_duration_lt ('neg_infin', 'min_date_time'));
show ("le ('not_a_date_time', 1, 0, 0)  [Boost: true]", ...
      boost_time_duration_le ('not_a_date_time', 1, 0, 0));
show ("total_nanoseconds ('max_date_time')  [beyond 64 bits]", ...
      boost_time_duration_total_nanoseconds ('max_date_time'));
try
  boost_time_duration_plus_time_duration ('max_date_time', 0, 0, 1);
catch err
  show ("plus_time_duration ('max_date_time', 0, 0, 1)", ["error: " err.message]);
end_try_catch

printf ("\nDates and points in time (Boost.Date_Time)\n");
now_t = floor (time ());
pt = boost_ptime_from_time_t (now_t);
show (sprintf ("ptime_from_time_t (%d)  [now]: date", now_t), pt.date);
show ("  time_of_day (UTC)", pt.time_of_day);
show ("date_from_tm (tm_year 105, tm_mon 0, tm_mday 1)", ...
      boost_date_from_tm (struct ("tm_year", 105, "tm_mon", 0, "tm_mday", 1)));
show ("gregorian_from_day_number (2451545)", boost_date_gregorian_from_day_number (2451545));
show ("gregorian_end_of_month_day (2024, 2)", boost_date_gregorian_end_of_month_day (2024, 2));
show ("gregorian_is_leap_year (1900)", boost_date_gregorian_is_leap_year (1900));
try
  boost_date_gregorian_is_leap_year (67536);
catch err
  show ("gregorian_is_leap_year (67536)", ["error: " err.message]);
end_try_catch

printf ("\nChrono durations (Boost.Chrono): counts in nanoseconds\n");
show ("duration_add (1, 'h', 30, 'min')", boost_chrono_duration_add (1, 'h', 30, 'min'));
show ("duration_divide_by_times (10, 's', 3)", boost_chrono_duration_divide_by_times (10, 's', 3));
show ("duration_cast (90, 'minutes', 'hours')  [fraction dropped]", ...
      boost_chrono_duration_cast (90, 'minutes', 'hours'));
show ("duration_eq (60, 'seconds', 1, 'Minute')", boost_chrono_duration_eq (60, 'seconds', 1, 'Minute'));
try
  boost_chrono_duration_count (2^32, 'hours');
catch err
  show ("duration_count (2^32, 'hours')", ["error: " err.message]);
end_try_catch

printf ("\nClocks (Boost.Chrono): one reading each, in nanoseconds\n");
t = boost_chrono_system_clock_now ();
show ("system_clock_now () as a UTC date", ...
      datestr (t.count / 86400e9 + datenum (1970, 1, 1), "yyyy-mm-dd HH:MM:SS.FFF"));
show ("steady_clock_now ()", boost_chrono_steady_clock_now ());
show ("process_cpu_clock_now ()", boost_process_cpu_clock_now ());
printf ("  (the _duration functions wait for Ctrl+C: try boost_chrono_steady_clock_duration)\n");

printf ("\nStatistics in one pass (Boost.Accumulators), NaN skipped\n");
x = [2, 4, NaN, 4, 5; 5, 7, 9, NaN, 1];
show ("x", x);
show ("count (x)", boost_accumulators_count (x));
show ("min (x), max (x)", [boost_accumulators_min(x), boost_accumulators_max(x)]);
show ("sum_and_variants (x)", boost_accumulators_sum_and_variants (x));
show ("mean_and_variants (x, weights 1:10)", boost_accumulators_mean_and_variants (x, 1:10));
show ("variance_and_variants (x, 'immediate')", ...
      boost_accumulators_variance_and_variants (x, "immediate"));
show ("error_of_mean (x)", boost_accumulators_error_of_mean (x));
show ("moment (x, 3)", boost_accumulators_moment (x, 3));
y = randn (1e7, 1);
tic;  r = boost_accumulators_variance_and_variants (y);  t = toc;
show (sprintf ("variance of 1e7 normal samples (%.0f ms)", 1e3 * t), r);

printf ("\nWeighted statistics, shape and dependence (Boost.Accumulators)\n");
w = [1, 2, 1, 1, 3, 1, 2, 1, 1, 2];
show ("weighted_sum_and_variants (x, w)", boost_accumulators_weighted_sum_and_variants (x, w));
show ("weighted_mean_and_variants (x, w)", boost_accumulators_weighted_mean_and_variants (x, w));
show ("weighted_variance_and_variants (x, w, 'immediate')", ...
      boost_accumulators_weighted_variance_and_variants (x, w, "immediate"));
show ("weighted_moment (x, w, 2)", boost_accumulators_weighted_moment (x, w, 2));
show ("skewness (x), kurtosis (x)", [boost_accumulators_skewness(x), boost_accumulators_kurtosis(x)]);
show ("weighted_skewness (x, w), weighted_kurtosis (x, w)", ...
      [boost_accumulators_weighted_skewness(x, w), boost_accumulators_weighted_kurtosis(x, w)]);
xy = [1, 2; 1, 4; 2, 3; 6, 1];
show ("covariance ([1, 2; 1, 4; 2, 3; 6, 1])", boost_accumulators_covariance (xy));
show ("weighted_covariance (same, [1, 1, 1, 1])", boost_accumulators_weighted_covariance (xy, [1, 1, 1, 1]));

printf ("\nQuantiles and distributions in one pass (Boost.Accumulators)\n");
randn ("seed", 1);
z = randn (1e6, 1);
tic;  r = boost_accumulators_median_and_variants (z);  t = toc;
show (sprintf ("median three ways, 1e6 normal samples (%.0f ms)", 1e3 * t), r);
tic;  m = median (z);  t = toc;
show (sprintf ("Octave's median (%.0f ms)", 1e3 * t), m);
show ("extended_p_square (z, [0.9, 0.1, 0.5])", ...
      boost_accumulators_extended_p_square (z, [0.9, 0.1, 0.5]));
show ("p_square_quantile (z, 0.99, weights 1)", ...
      boost_accumulators_p_square_quantile_and_variants (z, 0.99, ones (size (z))));
h = boost_accumulators_p_square_cumulative_distribution (z, 4);
show ("p_square_cumulative_distribution (z, 4)  [value, probability]", h);

printf ("\nTails and peaks over threshold (Boost.Accumulators)\n");
show ("tail ([8, 3, 1, 5, 9, 2], 3)", boost_accumulators_tail ([8, 3, 1, 5, 9, 2], 3).tail);
show ("tail_variate ([8, 3; 5, 7; 9, 2; 3, 6], 3, 'left')", ...
      boost_accumulators_tail_variate ([8, 3; 5, 7; 9, 2; 3, 6], 3, "left"));
z = [randn(1e7, 1), (1:1e7)'];
tic;  r = boost_accumulators_tail_variate (z, 3);  t = toc;
show (sprintf ("rows of the 3 largest of 1e7 normal samples (%.0f ms)", 1e3 * t), r.tail_variate);

printf ("\nStreams: a statistics function fed in chunks (Boost.Accumulators)\n");
s = boost_accumulators_stream ("variance_and_variants", "immediate");
randn ("seed", 2);
for k = 1:100
  add (s, randn (1e5, 1));      # e.g. blocks read from a file with fread
endfor
show ("stream of variance_and_variants, 100 chunks of 1e5", result (s));
s = boost_accumulators_stream ("moment", 2);
add (s, [2, 4]);
s.add (5);
show ("moment 2 of the chunks [2, 4] and 5", result (s));
show ("moment ([2, 4, 5], 2) in one call", boost_accumulators_moment ([2, 4, 5], 2));

printf ("\nPlots: the demos of single functions draw them\n");
printf ("  demo %s\n", "boost_accumulators_density", ...
        "boost_accumulators_weighted_density", ...
        "boost_accumulators_p_square_cumulative_distribution", ...
        "boost_accumulators_extended_p_square", ...
        "boost_accumulators_tail_quantile", ...
        "boost_accumulators_pot_quantile_and_variants");
printf ("  demo %s\n", "boost_chrono_steady_clock_now", "boost_process_cpu_clock_now");

endfunction

function show (label, value)
  printf ("  %-62s ", label);
  if (ischar (value))
    printf ("%s\n", value);
  elseif (isstruct (value))
    f = fieldnames (value);
    parts = cellfun (@(n) sprintf ("%s=%s", n, num2str (value.(n))), f, ...
                     "UniformOutput", false);
    printf ("%s\n", strjoin (parts', ", "));
  else
    printf ("%s\n", mat2str (value, 10));
  endif
endfunction
