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

# Runs the tests of every module: one Octave process per module, so that a
# module that crashes Octave fails on its own without hiding the others.
#
# Usage: tools/run-tests.sh [--init CODE] [--script FILE]... DIR...
#   DIR     folders holding NAME.oct and NAME.cc-tst, or NAME.m files with
#           tests of their own (%! lines); all go on the path
#   CODE    Octave code run first in every process (e.g. a pkg load)
#   FILE    a test script run after the modules (tests/scripts/*.sh): it
#           ends its output with its own "N passed, N failed" line, whose
#           counts are added to the modules'
# Ends with the line "N passed, N failed"; exits non-zero on any failure.
set -u
init=""
scripts=()
while [ $# -gt 0 ]; do
  case "$1" in
    --init) init=$2; shift 2 ;;
    --script) scripts+=("$2"); shift 2 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || { echo "usage: $0 [--init CODE] DIR..." >&2; exit 2; }

tools=$(cd "$(dirname "$0")" && pwd)
path="$tools"
tests=()
declare -A file_of
for d in "$@"; do
  d=$(cd "$d" && pwd) || exit 2
  path="$path:$d"
  for f in "$d"/*.cc-tst "$d"/*.m; do
    [ -e "$f" ] || continue
    case $f in
      *.m) grep -q '^%!' "$f" || continue; t=$(basename "$f" .m) ;;
      *) t=$(basename "$f" .cc-tst) ;;
    esac
    tests+=("$t")
    file_of[$t]=$f
  done
done
[ ${#tests[@]} -gt 0 ] || { echo "no test files found in $*" >&2; echo "0 passed, 1 failed"; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export init path out
run_one () {
  octave-cli --no-history --no-init-file --path "$path" \
    --eval "${init:+$init; }test_module ('$1')" > "$out/$1.log" 2>&1
  echo "EXIT $?" >> "$out/$1.log"
}
export -f run_one
# The biggest test files first: a long one started last would run alone on
# one core at the end (the results are reported in the order found).
for t in "${tests[@]}"; do
  printf '%s %s\n' "$(stat -c %s "${file_of[$t]}")" "$t"
done | sort -k1,1nr | cut -d' ' -f2 | xargs -P "$(nproc)" -I{} bash -c 'run_one {}'

passed=0 failed=0
for t in "${tests[@]}"; do
  log="$out/$t.log"
  line=$(grep "^RESULT $t " "$log" | tail -n 1)
  code=$(sed -n 's/^EXIT //p' "$log")
  if [ -n "$line" ] && [ "$code" = 0 ]; then
    set -- $line
    p=$3 n=$4
  else
    # Octave died or never reported: the whole module counts as failed.
    p=0
    n=$(( $(grep -c '^%!\(assert\|test\|error\|fail\|warning\)' "${file_of[$t]}") + 1 ))
    echo "$t: Octave ended abnormally (exit ${code:-?}):"
  fi
  if [ "$p" -ne "$n" ] || [ -z "$line" ]; then
    grep -v '^RESULT \|^EXIT ' "$log" | sed 's/^/    /'
  fi
  printf '%-60s %4d of %4d\n' "$t" "$p" "$n"
  passed=$((passed + p)); failed=$((failed + n - p))
done
for script in "${scripts[@]}"; do
  log="$out/script.log"
  bash "$script" > "$log" 2>&1
  code=$?
  line=$(tail -n 1 "$log" | grep -E '^[0-9]+ passed, [0-9]+ failed$')
  if [ -n "$line" ]; then
    set -- $line
    p=$1 n=$(( $1 + $3 ))
  else
    p=0 n=1
    echo "$script: no closing count (exit $code)"
  fi
  if [ "$p" -ne "$n" ] || [ "$code" -ne 0 ]; then
    sed '$d' "$log" | sed 's/^/    /'
    [ "$p" -eq "$n" ] && n=$((n + 1))   # a non-zero exit fails on its own
  fi
  printf '%-60s %4d of %4d\n' "$(basename "$script")" "$p" "$n"
  passed=$((passed + p)); failed=$((failed + n - p))
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
