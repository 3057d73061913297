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

# Ctrl+C during add (S, DATA) of a statistics stream.  An Octave session
# reads its statements from a fifo; while an add of a large chunk runs,
# this sends the process a real SIGINT and checks that
#   - the add ends and the session goes on (the next statement runs),
#     within a generous bound, the lag beside that of the function itself
#     interrupted the same way;
#   - the stream then refuses add and result with the message that an add
#     was interrupted, while a new stream works;
#   - Octave ends normally.
# A signal that arrives when the add has already returned tests nothing
# (and ends Octave, whose reading of the fifo it breaks): the try is then
# made again in a new session (three tries at most).
# Prints "ok"/"FAIL" lines and the lags, and closes with
# "N passed, N failed".  Every wait here has a deadline.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
pid=""
cleanup () {
  exec 7>&- 2>/dev/null
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

N=${STREAM_INTERRUPT_N:-40000000}   # samples of the chunk: 320 MB, tenths of a second
DEADLINE_S=60     # for the whole session
BOUND_S=5         # for an interrupted call to give way

. "$root/tools/lib/script-checks.sh"

# start_session: Octave on the fifo, in the background ($pid)
start_session () {
  log=$tmp/session$try.log
  rm -f "$tmp/in"
  mkfifo "$tmp/in"
  octave-cli --no-history --no-init-file --norc --path "$root/src" \
    --path "$root/inst" < "$tmp/in" > "$log" 2>&1 &
  pid=$!
  exec 7> "$tmp/in"
  start=$SECONDS
}

# end_session: closes the fifo and waits for $pid to end (killing it at
# the deadline); sets rc
end_session () {
  exec 7>&-
  reap 20
}

trap '' PIPE      # a write to a session that has ended fails, no more
say () { printf '%s\n' "$1" >&7 2>/dev/null; }

# wait_for TEXT: until a line of the log starts with TEXT (status 1 at the
# deadline, or when Octave has ended without it)
wait_for () {
  while [ $((SECONDS - start)) -lt "$DEADLINE_S" ]; do
    grep -q -- "^$1" "$log" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || { grep -q -- "^$1" "$log"; return; }
    sleep 0.01
  done
  return 1
}

# interrupt MARK: once MARK is out, wait a little and send SIGINT; sets sig
interrupt () {
  wait_for "$1" || return 1
  sleep 0.1
  local t=${EPOCHREALTIME/[.,]/}
  kill -INT "$pid" 2>/dev/null
  sig=$((10#$t))   # microseconds
}

# lag MARK: microseconds from the signal to the line "MARK <time>"
lag () {
  local t
  wait_for "$1 " || { echo "-1"; return; }
  t=$(sed -n "s/^$1 //p" "$log" | head -n 1)
  echo $(( 10#${t/./} - sig ))
}

# The stream, interrupted in its add (at most three sessions).
landed=1
for try in 1 2 3; do
  start_session
  say "x = randn ($N, 1); printf ('READY\n'); fflush (stdout);"
  say "s = boost_accumulators_stream ('variance_and_variants', 'immediate'); add (s, [1, 2]);"
  say "printf ('ADDING\n'); fflush (stdout); add (s, x); printf ('RETURNED\n'); fflush (stdout);"
  interrupt ADDING
  say "printf ('AFTER %.6f\n', time ()); fflush (stdout);"
  stream_lag=$(lag AFTER)
  if ! grep -q "^RETURNED" "$log"; then
    landed=0
    break
  fi
  end_session
done
check $landed "SIGINT sent while add (S, DATA) runs (session $try)"
if [ "$landed" != 0 ]; then
  sed 's/^/    /' "$log"
  closing
  exit 1
fi
[ "$stream_lag" -ge 0 ] && [ "$stream_lag" -le $((BOUND_S * 1000000)) ]
check $? "the add ends and the next statement runs within $BOUND_S s"

say "try, add (s, 1); catch err, printf ('ADD %s\n', err.message); end"
say "try, result (s); catch err, printf ('RESULT %s\n', err.message); end"
say "t = boost_accumulators_stream ('count'); add (t, [1, NaN, 3]); printf ('NEW %d\n', result (t)); fflush (stdout);"
wait_for "NEW"
msg="boost_accumulators_stream: an add to this stream was interrupted, so it holds part of a chunk; the stream can no longer be used"
grep -qxF "ADD $msg" "$log"
check $? "the interrupted stream refuses add"
grep -qxF "RESULT $msg" "$log"
check $? "the interrupted stream refuses result"
grep -qx "NEW 2" "$log"
check $? "a new stream works"

# The function itself on the same chunk, interrupted the same way.
say "printf ('CALLING\n'); fflush (stdout); boost_accumulators_variance_and_variants (x, 'immediate'); printf ('RETURNED\n');"
interrupt CALLING
say "printf ('AFTERCALL %.6f\n', time ()); fflush (stdout);"
call_lag=$(lag AFTERCALL)

# An expensive estimator: a P^2 distribution of a million cells, where
# every sample moves every marker once its first samples are sorted.
say "p = boost_accumulators_stream ('p_square_cumulative_distribution', 1e6);"
say "printf ('ADDING_CELLS\n'); fflush (stdout); add (p, x); printf ('RETURNED_CELLS\n');"
interrupt ADDING_CELLS
say "printf ('AFTERCELLS %.6f\n', time ()); fflush (stdout);"
cells_lag=$(lag AFTERCELLS)
say "try, result (p); catch err, printf ('CELLS %s\n', err.message); end; fflush (stdout);"
wait_for "CELLS"
! grep -q "^RETURNED_CELLS" "$log" && [ "$cells_lag" -ge 0 ] \
  && [ "$cells_lag" -le $((BOUND_S * 1000000)) ]
check $? "add (S, DATA) of a P^2 distribution of 10^6 cells ends within $BOUND_S s"
grep -qxF "CELLS $msg" "$log"
check $? "that interrupted stream refuses result"

say "exit (0)"
end_session
[ "$rc" = 0 ]
check $? "Octave ends normally (exit $rc)"
[ "$failed" = 0 ] || sed 's/^/    /' "$log"

echo "lag: add (S, DATA) of $N samples ended $((stream_lag / 1000)) ms after the signal; the function itself $((call_lag / 1000)) ms"
echo "lag: add (S, DATA) of a P^2 distribution of 10^6 cells ended $((cells_lag / 1000)) ms after the signal"
closing
