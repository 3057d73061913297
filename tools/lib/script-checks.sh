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

# Shared by the test scripts (tests/scripts) and tools/interrupt-lag.sh, to
# be sourced: the ok/FAIL count with its closing line, and the end of a
# background Octave process under a deadline.

passed=0 failed=0

# check STATUS TEXT: a check passed (STATUS 0) or failed, with its line
check () {
  if [ "$1" = 0 ]; then
    passed=$((passed + 1)); echo "ok   - $2"
  else
    failed=$((failed + 1)); echo "FAIL - $2"
  fi
}

# closing: the line "N passed, N failed"; true when nothing failed
closing () {
  echo "$passed passed, $failed failed"
  [ "$failed" = 0 ]
}

# reap SECONDS: waits up to SECONDS for the background process $pid to
# end, killing it then; sets rc to its exit status (or "killed") and
# empties pid
reap () {
  local i
  for ((i = 0; i < $1 * 100; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    rc=killed
  else
    wait "$pid"
    rc=$?
  fi
  pid=""
}
