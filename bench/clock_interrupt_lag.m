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

## How long after the user's interrupt an interval measurement takes its
## end reading.  A background shell sends this Octave process SIGINT about
## 0.1 s after each call has printed its prompt and notes when (system
## clock); the end reading (system clock) or, for the other clocks, a
## system-clock reading right after the call returns is compared with that
## time.  Run with `make bench`.

1;

function lag_us = one_lag (name)
  stamp = [tempname() ".sig"];
  ## The shell reads the time and sends the signal with no fork between.
  cmd = sprintf (["bash -c 'sleep 0.1; t=${EPOCHREALTIME/[.,]/}; " ...
                  "kill -INT %d; echo $t > %s' > /dev/null 2>&1 &"], getpid (), stamp);
  system (cmd);
  t0 = boost_chrono_system_clock_now ();
  d = feval (name);
  t1 = boost_chrono_system_clock_now ();
  sig_us = NaN;
  for i = 1:500                      # the shell writes the stamp after kill
    if (exist (stamp, "file"))
      sig_us = str2double (fileread (stamp));
      if (! isnan (sig_us))
        break;
      endif
    endif
    pause (0.01);
  endfor
  unlink (stamp);
  if (strcmp (name, "boost_chrono_system_clock_duration"))
    lag_us = [(t0.count + d.count) / 1e3 - sig_us, t1.count / 1e3 - sig_us];
  else
    lag_us = [NaN, t1.count / 1e3 - sig_us];
  endif
endfunction

names = {"boost_chrono_system_clock_duration", "boost_chrono_steady_clock_duration", ...
         "boost_chrono_high_resolution_clock_duration", "boost_thread_clock_duration", ...
         "boost_process_cpu_clock_duration"};
reps = 10;
printf ("\nLag of the interval measurements behind SIGINT, %d interrupts each (us)\n", reps);
printf ("%-44s %12s %12s %12s\n", "function", "end reading", "return med", "return max");
for i = 1:numel (names)
  evalc ("one_lag (names{i});");     # load the module, warm up
  lags = zeros (reps, 2);
  for r = 1:reps
    evalc ("lags(r, :) = one_lag (names{i});");   # keeps the prompts quiet
  endfor
  printf ("%-44s %12.0f %12.0f %12.0f\n", names{i}, median (lags(:, 1)),
          median (lags(:, 2)), max (lags(:, 2)));
endfor
printf ("(end reading: system clock only, start of the call plus its count;\n");
printf (" return: a system-clock reading taken right after the call returned)\n");
