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

# Ctrl+C in the longest statistics calls: each runs in an interactive
# Octave session on the modules of ../../src, gets a real SIGINT one second
# after it started (tools/interrupt-lag.sh), and must end, with the
# session going on to its next statement, within BOUND_MS.  The calls
# would take from several seconds to hours each: the P^2 cumulative
# distribution whose every sample moves a million markers, the tail means
# and the tail of 10^7 samples with their sorts, the weighted P^2
# estimator's first sort of 65536 markers, and the density median's 2*10^7
# bins, made and read.  The bound is generous (a
# loaded machine must not make the test fail); an answer takes well under
# a second on a quiet one.  Prints "ok"/"FAIL" lines with the lags and
# closes with "N passed, N failed".
set -u
here=$(cd "$(dirname "$0")" && pwd)
src=$here/../../src
BOUND_MS=5000

setup="randn ('seed', 1); rand ('seed', 1); x6 = randn (1.2e6, 1); w6 = rand (65536 * 4, 1); x7 = randn (1e7, 1);"
calls=(
  "boost_accumulators_p_square_cumulative_distribution (x6, 1e6)"
  "boost_accumulators_coherent_tail_mean (x7, 1e7)"
  "boost_accumulators_tail (round (1e3 * x7), 1e7)"
  "boost_accumulators_weighted_p_square_cumulative_distribution (round (x6(1:numel (w6))), w6, 65535)"
  "boost_accumulators_median_and_variants (x7, 1e7, 2e7)"
)

passed=0 failed=0
while read -r tag lag status call; do
  [ "$tag" = LAG ] || continue
  if [ "$lag" -ge 0 ] && [ "$lag" -le "$BOUND_MS" ] \
     && { [ "$status" = interrupted ] || [ "$status" = finished ]; }; then
    passed=$((passed + 1)); echo "ok   - $call: $status, next statement $lag ms after the signal"
  else
    failed=$((failed + 1)); echo "FAIL - $call: $status, next statement $lag ms after the signal (bound $BOUND_MS ms)"
  fi
done < <("$here/../../tools/interrupt-lag.sh" --src "$src" --delay 1 --deadline 60 "$setup" "${calls[@]}")
[ $((passed + failed)) = ${#calls[@]} ] || { failed=$((failed + ${#calls[@]} - passed - failed)); echo "FAIL - not every call was measured"; }
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
