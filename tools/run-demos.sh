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

# Runs every %!demo block of the modules in ../src (from their NAME.cc-tst
# files) the way `demo NAME` does, under octave-cli with new figures
# invisible, so that no display is needed: one Octave process per module,
# with a deadline.  A demo fails when it raises an error, or when its
# Octave process ends abnormally or outlives the deadline.  The plots need a
# graphics toolkit (gnuplot; tools/install-deps.sh installs it).
# Prints "ok"/"FAIL" lines and closes with "N passed, N failed".
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
src=${1:-$root/src}
DEADLINE_S=300    # for any one Octave process

octave=(octave-cli --no-history --no-init-file --path "$src" --path "$root/tools")
passed=0 failed=0
if ! "${octave[@]}" --eval 'exit (isempty (available_graphics_toolkits ()))' > /dev/null 2>&1; then
  echo "FAIL - no graphics toolkit for the demos' plots: install gnuplot (tools/install-deps.sh)"
  echo "0 passed, 1 failed"
  exit 1
fi

modules=$(grep -l '^%!demo' "$src"/*.cc-tst 2>/dev/null | xargs -r -n1 basename | sed 's/\.cc-tst$//')
if [ -z "$modules" ]; then
  echo "FAIL - no demo found in $src"
  echo "0 passed, 1 failed"
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for m in $modules; do
  expected=$(grep -c '^%!demo' "$src/$m.cc-tst")
  timeout -k 10 "$DEADLINE_S" "${octave[@]}" --eval "demo_module ('$m')" > "$log" 2>&1
  code=$?
  ok=$(grep -c "^DEMO $m [0-9]* ok$" "$log")
  if [ "$code" = 0 ] && [ "$ok" = "$expected" ]; then
    passed=$((passed + ok))
    echo "ok   - $m: $ok demo(s)"
  else
    passed=$((passed + ok)); failed=$((failed + expected - ok))
    [ "$ok" = "$expected" ] && failed=$((failed + 1))   # ended abnormally
    echo "FAIL - $m: $ok of $expected demo(s) ran through (exit $code)"
    sed 's/^/    /' "$log"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
