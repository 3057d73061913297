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

# Fuzzes every module: calls each function many times with generated
# argument lists (tools/fuzz/fuzz_module.m), one Octave process per module,
# several modules in parallel, and watches the processes.  An Octave error
# is a pass; a process that dies (a signal, "terminate called", "fatal", a
# sanitizer report) is an abort, and a call that runs past the time limit is
# a hang.  For each it prints the module, the seed, the call number and the
# call as Octave source, then goes on with the module's next call.
#
# Usage: tools/fuzz.sh [OPTION]... [DIR]...
#   DIR              folders holding the NAME.oct files, or NAME.m class
#                    files (default: src)
#   --calls N        calls per module (default 1000)
#   --seed S         seed (default 1); call K of a module depends only on
#                    the module's name, S and K
#   --jobs J         modules fuzzed at once (default: nproc)
#   --timeout T      seconds one call may take before it counts as a hang
#                    (default 30: the slowest well-formed calls, a P^2
#                    estimator of 10000 cells over 50000 samples, take about
#                    5 s on a loaded machine)
#   --mem MB         address-space limit of each fuzz process, so that a huge
#                    count fails to allocate (default 4096; 0: none, as the
#                    sanitized modules need, whose runtime reserves terabytes
#                    of address space for its shadow memory)
#   --only NAME      fuzz only this module (may be repeated)
#   --max-faults F   faults after which a module's fuzzing stops (default 3)
#   --replay NAME:K  run call K of module NAME alone, print its source and
#                    whether it passes
# Ends with the line "N passed, N failed", counting modules; exits non-zero
# when a module failed.
set -u
calls=1000 seed=1 jobs=$(nproc) timeout=30 mem=4096 max_faults=3
only=() replay=""
while [ $# -gt 0 ]; do
  case "$1" in
    --calls) calls=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --timeout) timeout=$2; shift 2 ;;
    --mem) mem=$2; shift 2 ;;
    --only) only+=("$2"); shift 2 ;;
    --max-faults) max_faults=$2; shift 2 ;;
    --replay) replay=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || set -- src

tools=$(cd "$(dirname "$0")" && pwd)
path="$tools/fuzz"
modules=()
for d in "$@"; do
  d=$(cd "$d" && pwd) || exit 2
  path="$path:$d"
  # Of the .m files, the classes: a function file such as the tour takes
  # no arguments, and called without any it would run whole every time.
  for f in "$d"/boost_*.oct "$d"/boost_*.m; do
    [ -e "$f" ] || continue
    case $f in *.m) grep -q '^classdef' "$f" || continue ;; esac
    modules+=("$(basename "$f" | sed 's/\.\(oct\|m\)$//')")
  done
done
if [ -n "$replay" ]; then
  only=("${replay%%:*}")
  first=${replay##*:}
  calls=$first
else
  first=1
fi
[ ${#only[@]} -gt 0 ] && modules=("${only[@]}")
[ ${#modules[@]} -gt 0 ] || { echo "no modules found in $*" >&2; echo "0 passed, 1 failed"; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
dirs="$*"
export path out seed calls first timeout mem dirs max_faults

# Lines of a log that show the process died of something of its own.
export fatal_re='==[0-9]+==ERROR|terminate called|^fatal:|panic:|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior)Sanitizer|Segmentation fault|Aborted|[Ff]loating point exception'

# Fuzzes module $1 from call $first to $calls, restarting after each fault
# with the call after it (at most $max_faults faults per module).
fuzz_one () {
  local m=$1 from=$first faults=0 log pid cur last since code kind k line
  local stats="$out/$m.stats" report="$out/$m.faults"
  : > "$stats"; : > "$report"
  while [ "$from" -le "$calls" ] && [ "$faults" -lt "$max_faults" ]; do
    log="$out/$m.$from.log"
    (
      [ "$mem" -gt 0 ] && ulimit -v $((mem * 1024))
      exec octave-cli --no-history --no-init-file --path "$path" \
        --eval "fuzz_module ('$m', $seed, $from, $calls)"
    ) > "$log" 2>&1 &
    pid=$!
    last="" since=$SECONDS kind=""
    # (bash's own note of a child killed by a signal goes to /dev/null: the
    # report below says it better)
    {
      while kill -0 "$pid" 2>/dev/null; do
        sleep 0.1
        cur=$(tail -c 4096 "$log" | grep -a '^CALL ' | tail -n 1)
        if [ "$cur" != "$last" ]; then
          last=$cur since=$SECONDS
        elif [ $((SECONDS - since)) -ge "$timeout" ]; then
          kind=hang
          kill -KILL "$pid"
          break
        fi
      done
      wait "$pid"
      code=$?
    } 2>/dev/null
    if [ -z "$kind" ]; then
      if grep -av '^CALL ' "$log" | grep -aqE "$fatal_re"; then
        kind=abort
      elif [ "$code" -ne 0 ] || ! grep -aq '^DONE ' "$log"; then
        kind=abort
      fi
    fi
    if [ -z "$kind" ]; then
      grep -a '^DONE ' "$log" >> "$stats"
      break
    fi
    # The call that was running: the last one announced before the first
    # sign of trouble.
    line=$(awk -v re="$fatal_re" '/^CALL /{c=$0; next} $0 ~ re {exit} END{print c}' "$log")
    k=$(echo "$line" | awk '{print $2}')
    faults=$((faults + 1))
    {
      if [ -z "$k" ]; then
        echo "FAULT $kind $m seed $seed before its first call (exit $code)"
      else
        echo "FAULT $kind $m seed $seed call $k (exit $code)"
        echo "  call:   ${line#CALL $k }"
        case "$dirs" in
          *build-sanitize*) echo "  replay: tools/check-sanitize.sh tools/fuzz.sh --mem 0 --seed $seed --replay $m:$k $dirs" ;;
          *) echo "  replay: tools/fuzz.sh --seed $seed --replay $m:$k $dirs" ;;
        esac
      fi
      # What the process said from the first sign of trouble on (else its
      # last lines).
      grep -av '^CALL \|^DONE ' "$log" | uniq -c | sed 's/^ *1 //' \
        | awk -v re="$fatal_re" 'f || $0 ~ re {f=1; if (n++ < 30) print} {t[NR%30]=$0} END {if (!f) for (i=NR-29; i<=NR; i++) if (i>0) print t[i%30]}' \
        | sed 's/^/  | /'
    } >> "$report"
    [ -n "$k" ] || break
    # Calls completed before the fault count as done.
    echo "DONE $((k - from)) 0 0 0 0" >> "$stats"
    from=$((k + 1))
  done
}
export -f fuzz_one

start=$SECONDS
printf '%s\n' "${modules[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'

passed=0 failed=0 total_calls=0 returned=0 errors=0 slowest="0 -"
for m in "${modules[@]}"; do
  if [ -n "$replay" ]; then
    echo "call $first of $m, seed $seed:"
    octave-cli --no-history --no-init-file --path "$path" \
      --eval "disp (fuzz_module ('$m', $seed, $first))"
  fi
  while read -r _ c r e t k; do
    total_calls=$((total_calls + c)); returned=$((returned + r)); errors=$((errors + e))
    if awk -v a="$t" -v b="${slowest%% *}" 'BEGIN {exit !(a > b)}'; then
      slowest="$t $m call $k"
    fi
  done < "$out/$m.stats"
  if [ -s "$out/$m.faults" ]; then
    cat "$out/$m.faults"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done
echo "fuzz: ${#modules[@]} modules, seed $seed, $total_calls calls ($returned returned, $errors raised an error) in $((SECONDS - start)) s; slowest call ${slowest#* } took ${slowest%% *} s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
