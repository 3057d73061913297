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

# Runs the examples of every help text (tools/check_help_examples.m) with
# the modules of SRC (default src/) and the functions of inst/, and closes
# with "N passed, N failed": the results compared, and those that differ
# or whose calls fail.  Results that are prose are listed, not counted.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
src=${1:-$root/src}
out=$(cd "$root" && timeout 300 octave-cli --no-history --no-init-file \
        --path "$src" --path "$root/inst" --path "$root/tools" \
        --eval 'check_help_examples ();' 2>&1)
code=$?
printf '%s\n' "$out" | sed '$d'
line=$(printf '%s\n' "$out" | grep -E '^[0-9]+ checked, [0-9]+ failed, [0-9]+ not checked$' | tail -n 1)
if [ -z "$line" ] || [ "$code" -ne 0 ]; then
  echo "check_help_examples ended without its count (exit $code)"
  echo "0 passed, 1 failed"
  exit 1
fi
set -- $line
echo "$1 passed, $3 failed"
[ "$3" -eq 0 ]
