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

# The fuzz gate's own test: fuzzing the test-only module fuzz_fault_probe
# (tests/probes), which aborts Octave with two arguments and hangs it with
# three, must fail and report both faults, each with a call that reproduces
# it alone and a replay that finds it again.
cd "$(dirname "$0")/../.." || exit 2
probes=src/build/probes
passed=0 failed=0
check () {
  if eval "$1"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $2"
  fi
}

out=$(tools/fuzz.sh --calls 16 --seed 2 --timeout 2 --max-faults 16 \
        --only fuzz_fault_probe "$probes" 2>&1)
code=$?
check '[ "$code" -ne 0 ]' "the fuzz run fails"
check 'grep -q "^FAULT abort fuzz_fault_probe seed 2 call [0-9]* (exit" <<< "$out"' \
  "an abort is reported"
check 'grep -q "^FAULT hang fuzz_fault_probe seed 2 call [0-9]* (exit" <<< "$out"' \
  "a hang is reported"
check 'grep -q "terminate called after throwing an instance of .std::length_error" <<< "$out"' \
  "the abort's own words are shown"
check '[ "$(tail -n 1 <<< "$out")" = "0 passed, 1 failed" ]' "the closing count"

# The first abort: its call, run alone, ends Octave; its replay finds it.
call=$(grep -A1 '^FAULT abort' <<< "$out" | sed -n 's/^  call:   //p' | head -n 1)
k=$(grep -m1 '^FAULT abort' <<< "$out" | awk '{print $7}')
check '[[ "$call" == "fuzz_fault_probe ("*", "*")" ]]' "the call is Octave source: $call"
{ octave-cli --no-history --no-init-file --path "$probes" --eval "$call"; alone=$?; } > /dev/null 2>&1
check '[ "$alone" -gt 128 ]' "the call alone ends Octave by a signal"
replay=$(tools/fuzz.sh --seed 2 --replay "fuzz_fault_probe:$k" "$probes" 2>&1)
check 'grep -q "^FAULT abort fuzz_fault_probe seed 2 call $k " <<< "$replay"' \
  "the replay of call $k finds the abort again"

[ "$failed" -eq 0 ] || { echo "the fuzz run said:"; sed 's/^/  /' <<< "$out"; }
echo "$passed passed, $failed failed"
