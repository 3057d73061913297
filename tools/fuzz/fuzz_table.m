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
## @deftypefn {} {@var{info} =} fuzz_table (@var{name})
## What the fuzzer knows about function @var{name}, from two tables:
##
## @itemize
## @item the family, by the prefix of the name: it decides which
## generator makes the well-formed arguments;
## @item the argument counts and the roles of the arguments, by the first
## line whose pattern matches the name.  A family's last line matches
## every function of the family, so a new function is covered by its name
## alone; a line of its own only sharpens the counts and the roles.
## @end itemize
##
## @var{info} has the fields @qcode{"family"}, @qcode{"min"} and
## @qcode{"max"} (the accepted argument counts: the fuzzer tries 0 to
## @var{max} + 2), @qcode{"roles"} (one letter per argument, read by the
## family's generator; empty lets the generator choose),
## @qcode{"elementwise"} (true for the families whose functions take
## arrays: every number, struct field and text of their roles may then be
## an array, a struct of arrays, a struct array or a cell of texts) and
## @qcode{"never_empty"} (true for the functions that wait for Ctrl+C
## when called without an argument: they are never called so).
## @end deftypefn

function info = fuzz_table (name)

  ## Family by name prefix, tried in order.
  families = {
    '^boost_time_duration_',                                     'time_duration'
    '^boost_(ptime|date)_',                                      'date_time'
    '^boost_chrono_duration_',                                   'chrono_duration'
    '^boost_(chrono_\w+_clock|thread_clock|process_cpu_clock)_', 'clock'
    '^boost_accumulators_stream$',                               'stream'
    '^boost_accumulators_',                                      'accumulators'
  };

  ## Families whose functions are elementwise (their roles take arrays).
  elementwise = {"time_duration", "date_time", "chrono_duration"};

  ## Counts and roles: pattern, min, max, roles.  Role letters by family:
  ##   time_duration    d one duration (any form), i an integer, n a number,
  ##                    x an ISO duration text
  ##   date_time        s a tm struct, t seconds since 1970, j a day
  ##                    number, y a year, m a month, D a date (any form),
  ##                    P a point in time (any form), X a date or
  ##                    point-in-time text, N a count of days, months or
  ##                    years, n a datenum, Z a time-zone text, d a
  ##                    duration (any form of the time-duration family)
  ##   chrono_duration  n a number, u a unit name, f a factor or divisor
  ##   accumulators     D DATA, 2 DATA of two columns, W WEIGHTS (as many as
  ##                    DATA), w WEIGHTS (one per DATA row), C a counted
  ##                    option, K a moment order, M a METHOD, T a TAIL_TYPE,
  ##                    P a probability, V a list of probabilities, H a
  ##                    threshold
  counts = {
    ## time durations
    '^boost_time_duration_(unit|resolution|num_fractional_digits|ticks_per_second)$', 0, 0, ''
    '^boost_time_duration_(plus|minus)_time_duration$',        2, 8, 'dd'
    '^boost_time_duration_(eq|ne|lt|le|gt|ge)$',               2, 8, 'dd'
    '^boost_time_duration_(multiply|divide)_by_days$',         2, 5, 'di'
    '^boost_time_duration_to_tm$',                             3, 3, 'nnn'
    '^boost_time_duration_from_iso_string$',                   1, 1, 'x'
    '^boost_time_duration_',                                   1, 4, 'd'
    ## dates and points in time
    '^boost_ptime_from_ftime$',                                0, 2, 'nn'
    '^boost_(ptime|date)_from_tm$',                            1, 1, 's'
    '^boost_ptime_from_time_t$',                               1, 1, 't'
    '^boost_date_gregorian_from_day_number$',                  1, 1, 'j'
    '^boost_date_gregorian_end_of_month_day$',                 2, 2, 'ym'
    '^boost_date_gregorian_is_leap_year$',                     1, 1, 'y'
    '^boost_(date|ptime)_from_(string|iso_string|iso_extended_string)$', 1, 1, 'X'
    '^boost_date_plus_(days|months|years)$',                   2, 4, 'DN'
    '^boost_date_minus_date$',                                 2, 6, 'DD'
    '^boost_date_',                                            1, 3, 'D'
    '^boost_ptime_(plus|minus)_time_duration$',                2, 5, 'Pd'
    '^boost_ptime_minus_ptime$',                               2, 2, 'PP'
    '^boost_ptime_(utc_to_local|local_to_utc)$',               2, 2, 'PZ'
    '^boost_ptime_from_datenum$',                              1, 1, 'n'
    '^boost_ptime_to_',                                        1, 1, 'P'
    '^boost_(ptime|date)_',                                    1, 2, ''
    ## chrono durations
    '^boost_chrono_duration_(multiply|divide_by_times|remainder_by_times)$', 3, 3, 'nuf'
    '^boost_chrono_duration_cast$',                            3, 3, 'nuu'
    '^boost_chrono_duration_count$',                           2, 2, 'nu'
    '^boost_chrono_duration_',                                 4, 4, 'nunu'
    ## clocks: no arguments at all
    '_clock_',                                                 0, 0, ''
    ## statistics
    '^boost_accumulators_(count|min|max|error_of_mean|skewness|kurtosis)$', 1, 1, 'D'
    '^boost_accumulators_(sum|mean)_and_variants$',            1, 2, 'DW'
    '^boost_accumulators_variance_and_variants$',              1, 2, 'DM'
    '^boost_accumulators_moment$',                             2, 2, 'DK'
    '^boost_accumulators_weighted_(sum|mean)_and_variants$',   2, 2, 'DW'
    '^boost_accumulators_weighted_variance_and_variants$',     2, 3, 'DWM'
    '^boost_accumulators_weighted_moment$',                    3, 3, 'DWK'
    '^boost_accumulators_weighted_(skewness|kurtosis)$',       2, 2, 'DW'
    '^boost_accumulators_covariance$',                         1, 1, '2'
    '^boost_accumulators_weighted_covariance$',                1, 2, '2w'
    '^boost_accumulators_p_square_quantile_and_variants$',     2, 3, 'DPW'
    '^boost_accumulators_weighted_p_square_quantile_and_variants$', 3, 3, 'DWP'
    '^boost_accumulators_extended_p_square$',                  2, 2, 'DV'
    '^boost_accumulators_weighted_extended_p_square$',         3, 3, 'DVW'
    '^boost_accumulators_(median_and_variants|density)$',      1, 3, 'DCC'
    '^boost_accumulators_weighted_density$',                   2, 4, 'DWCC'
    '^boost_accumulators_p_square_cumulative_distribution$',   1, 2, 'DC'
    '^boost_accumulators_weighted_p_square_cumulative_distribution$', 2, 3, 'DWC'
    '^boost_accumulators_(tail|tail_quantile)$',               1, 3, 'DCT'
    '^boost_accumulators_tail_variate$',                       1, 3, '2CT'
    '^boost_accumulators_weighted_tail_quantile$',             2, 4, 'DWCT'
    '^boost_accumulators_(coherent|non_coherent)_tail_mean$',  1, 2, 'DC'
    '^boost_accumulators_(pot_tail_mean|peaks_over_threshold_and_variants)$', 2, 3, 'DHW'
    '^boost_accumulators_pot_quantile_and_variants$',          2, 3, 'DPH'
    '^boost_accumulators_weighted_peaks_over_threshold_and_variants$', 3, 3, 'DHW'
    ## streams: each call is a life of one stream (fuzz_module)
    '^boost_accumulators_stream$',                             1, 3, ''
    '^boost_accumulators_',                                    1, 4, ''
    ## anything else
    '',                                                        0, 4, ''
  };

  info.family = "other";
  for i = 1:rows (families)
    if (! isempty (regexp (name, families{i, 1}, "once")))
      info.family = families{i, 2};
      break;
    endif
  endfor

  for i = 1:rows (counts)
    if (isempty (counts{i, 1}) || ! isempty (regexp (name, counts{i, 1}, "once")))
      [info.min, info.max, info.roles] = counts{i, 2:4};
      break;
    endif
  endfor

  info.elementwise = any (strcmp (info.family, elementwise));

  ## The clocks' interval measurements wait for Ctrl+C when they get no
  ## argument: with one or more they must raise the usage error at once.
  info.never_empty = strcmp (info.family, "clock") ...
                     && ! isempty (regexp (name, '_duration$', "once"));

endfunction
