#!/usr/bin/env bash
# Copyright (C) 2026 The octave-boost developers
#
# This file is part of the boost package for Octave.
#
# This program is free software: you can redistribute it and/or modify it
# under the terms of the GNU General Public License as published by the
# Free Software Foundation, either version 3 of the License, or (at your
# option) any later version.
#
# This program is distributed in the hope that it will be useful, but
# WITHOUT ANY WARRANTY; without even the implied warranty of
# MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
# General Public License for more details.
#
# You should have received a copy of the GNU General Public License along
# with this program.  If not, see <https://www.gnu.org/licenses/>.

# Ctrl+C in the slowest array calls of the elementwise families: each runs
# in an interactive Octave session on the modules of ../../src, gets a
# real SIGINT one second after it started (tools/interrupt-lag.sh), and
# must end, with the session going on to its next statement, within
# BOUND_MS.  The calls take several seconds each: ten million durations
# written as texts (a cell of texts, the costliest result per element),
# twenty million points in time (a record of eight arrays, whose zeroed
# memory the host fills before the first element is computed) and fifty
# million chrono sums.  What the bound allows for after the signal is the
# freeing of the result built so far; the loops themselves poll every few
# milliseconds.  Prints "ok"/"FAIL" lines with the lags and closes with
# "N passed, N failed".
set -u
here=$(cd "$(dirname "$0")" && pwd)
src=$here/../../src
BOUND_MS=1000

setup="x7 = (1:1e7)'; z7 = zeros (2e7, 1); z8 = zeros (5e7, 1);"
calls=(
  "s = boost_time_duration_to_simple_string (0, 0, 0, x7);"
  "p = boost_ptime_from_time_t (z7);"
  "d = boost_chrono_duration_add (z8, 's', z8, 'ms');"
)

. "$here/../../tools/lib/script-checks.sh"
lags () {   # lags CALL...: the lines "LAG ms status call" of each call
  "$here/../../tools/interrupt-lag.sh" --src "$src" --delay 1 --deadline 60 "$setup" "$@"
}
within () { [ "$1" -ge 0 ] && [ "$1" -le "$BOUND_MS" ] && { [ "$2" = interrupted ] || [ "$2" = finished ]; }; }
# A call over the bound is measured once more on its own: a machine busy
# with other work (a build beside the tests) can hold a single signal up,
# but a call that does not poll misses the bound every time.
measured=0
while read -r tag lag status call; do
  [ "$tag" = LAG ] || continue
  measured=$((measured + 1))
  note=
  if ! within "$lag" "$status"; then
    first=$lag
    read -r tag lag status _ < <(lags "$call" | grep '^LAG ')
    note=" (measured again: the first signal took $first ms)"
    [ "${tag:-}" = LAG ] || lag=-1
  fi
  within "$lag" "$status"
  check $? "$call: $status, next statement $lag ms after the signal (bound $BOUND_MS ms)$note"
done < <(lags "${calls[@]}")
[ "$measured" = ${#calls[@]} ]
check $? "every call measured"
closing
