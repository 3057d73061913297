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

# How long a call takes to answer the user's Ctrl+C.  For each CALL this
# starts an interactive Octave session on the modules of DIR, typing into
# it through a fifo as a user would: SETUP, then the call, then a
# statement of its own.  DELAY seconds after the call has started it sends
# the session a real SIGINT and measures the time until that next
# statement runs.
#
# Usage: tools/interrupt-lag.sh [--src DIR] [--delay S] [--deadline S]
#                               SETUP CALL...
#   DIR       folder holding the modules (default: src)
#   S         seconds from the start of the call to the signal (default 1);
#             seconds the session gets to answer it (default 60)
#   SETUP     Octave code run first in each session (e.g. the data)
#   CALL      an Octave expression or statement, one line
# Prints one line per call:
#   LAG MS STATUS CALL
# where MS is the time from the signal to the next statement (in ms, -1
# when it never ran) and STATUS one of
#   interrupted  the call ended on the signal, the session went on
#   finished     the call was over before the signal: nothing measured
#   completed    the call ran to its end in spite of the signal
#   hung         no next statement within the deadline (session killed)
#   died         the session ended
# Every session ends before the script goes on; nothing is left running.
set -u
. "$(dirname "$0")/lib/script-checks.sh"
src=src delay=1 deadline=60
while [ $# -gt 0 ]; do
  case "$1" in
    --src) src=$2; shift 2 ;;
    --delay) delay=$2; shift 2 ;;
    --deadline) deadline=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -ge 2 ] || { echo "usage: $0 [--src DIR] [--delay S] [--deadline S] SETUP CALL..." >&2; exit 2; }
setup=$1; shift
src=$(cd "$src" && pwd) || exit 2

tmp=$(mktemp -d)
pid=""
cleanup () {
  exec 7>&- 2>/dev/null
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

now_us () { echo "${EPOCHREALTIME/[.,]/}"; }

# has LOG MARKER: whether LOG has a line ending in MARKER (a prompt may
# come before it)
has () { grep -q -- "$2\$" "$1" 2>/dev/null; }

# wait_for LOG MARKER SECONDS: until LOG has a line LINE; false at the deadline
# or when the session has ended
wait_for () {
  local end=$(( $(now_us) + ${3%.*} * 1000000 ))
  while [ "$(now_us)" -lt "$end" ]; do
    has "$1" "$2" && return 0
    kill -0 "$pid" 2>/dev/null || { has "$1" "$2"; return; }
    sleep 0.005
  done
  return 1
}

# ends the session: asks it to exit, kills it at the deadline
finish () {
  printf 'exit (0)\n' >&7 2>/dev/null
  exec 7>&-
  reap 5
}

for call in "$@"; do
  log=$tmp/session.log
  rm -f "$tmp/in" "$log"
  mkfifo "$tmp/in"
  octave-cli --no-history --no-init-file --norc --interactive --path "$src" \
    < "$tmp/in" > "$log" 2>&1 &
  pid=$!
  exec 7> "$tmp/in"
  # Markers are printed from pieces, so that the echo of what is typed
  # never matches them.
  printf '%s\n' "more off; PS1 (''); PS2 (''); $setup; printf ('%s\\n', ['REA' 'DY']); fflush (stdout);" >&7
  if ! wait_for "$log" READY "$deadline"; then
    echo "LAG -1 died $call (setup did not finish)"
    sed 's/^/    /' "$log" | tail -n 5 >&2
    finish
    continue
  fi
  printf '%s\n' "printf ('%s\\n', ['STA' 'RT']); fflush (stdout); $call; printf ('%s\\n', ['DO' 'NE']); fflush (stdout);" >&7
  printf '%s\n' "printf ('%s\\n', ['AFT' 'ER']); fflush (stdout);" >&7
  wait_for "$log" START "$deadline"
  sleep "$delay"
  if has "$log" DONE; then
    status=finished
  else
    status=interrupted
  fi
  sig=$(now_us)
  kill -INT "$pid" 2>/dev/null
  if wait_for "$log" AFTER "$deadline"; then
    lag=$(( ($(now_us) - sig) / 1000 ))
    [ "$status" = interrupted ] && has "$log" DONE && status=completed
  else
    lag=-1
    if kill -0 "$pid" 2>/dev/null; then status=hung; else status=died; fi
  fi
  echo "LAG $lag $status $call"
  finish
done
