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

# The interval measurements wait until the user presses Ctrl+C.  For each of
# them this starts Octave on the modules of ../../src, lets the call wait
# for about 0.3 s after its prompt, sends the process a real SIGINT and
# checks that
#   - the prompt line was written (and flushed) before the signal,
#   - the call returned a plausible record,
#   - the statement after the call ran (the session survived),
#   - Octave ended normally.
# It also checks that a session can be interrupted out of two waits in a
# row, one Ctrl+C each, that in an interactive session on a terminal with
# the pager on the prompt shows and a typed Ctrl+C works the same, and that
# any argument is refused at once.
# Prints "ok"/"FAIL" lines, how far the end of each call lags the signal,
# and closes with "N passed, N failed".  Every wait here has a deadline;
# nothing is left running.
set -u
src=$(cd "$(dirname "$0")/../../src" && pwd)
tmp=$(mktemp -d)
pid=""
cleanup () {
  exec 7>&- 2>/dev/null
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
cd "$tmp" || exit 1

functions=(boost_chrono_system_clock_duration boost_chrono_steady_clock_duration
           boost_chrono_high_resolution_clock_duration boost_thread_clock_duration
           boost_process_cpu_clock_duration)
PROMPT="Press Ctrl+C to stop..."
WAIT_S=0.3        # how long a call waits after its prompt
DEADLINE_S=20     # for any one Octave process

. "$src/../tools/lib/script-checks.sh"

# The Octave side: calls NAME, checks the record it returns and prints
# what the shell needs.  Times are system-clock nanoseconds since 1970.
cat > clock_check.m <<'EOM'
function clock_check (name)
  try
    feval (name, []);   # loads the module; refused at once
  end_try_catch
  s0 = boost_chrono_steady_clock_now ();
  t0 = boost_chrono_system_clock_now ();
  d = feval (name);
  t1 = boost_chrono_system_clock_now ();
  s1 = boost_chrono_steady_clock_now ();
  wall = s1.count - s0.count;
  printf ("START_NS %.0f\nRETURN_NS %.0f\n", t0.count, t1.count);
  why = "";
  if (strcmp (name, "boost_process_cpu_clock_duration"))
    if (! isequal (fieldnames (d), {"real"; "user"; "system"; "total"}))
      why = "fields";
    elseif (! (d.real >= 0.25e9 && d.real <= wall + 20e6))
      why = "real";
    elseif (! (d.user > 0 && d.system >= 0))
      why = "user time did not grow";
    elseif (d.total != d.user + d.system)
      why = "total";
    endif
  else
    if (! isequal (fieldnames (d), {"count"; "unit"}) || ! strcmp (d.unit, "nanoseconds"))
      why = "fields";
    elseif (strcmp (name, "boost_thread_clock_duration"))
      if (! (d.count > 0 && d.count <= wall))
        why = "count";
      endif
    elseif (! (d.count >= 0.25e9 && d.count <= wall))
      why = "count";
    endif
    if (strcmp (name, "boost_chrono_system_clock_duration"))
      printf ("END_NS %.0f\n", t0.count + d.count);
    endif
  endif
  if (isempty (why))
    printf ("RECORD ok\n");
  else
    printf ("RECORD bad (%s):\n", why);
    disp (d);
    printf ("wall = %.0f\n", wall);
  endif
endfunction
EOM

# count_lines LOG LINE: how many lines of LOG are LINE (0 while LOG does
# not exist yet: the background process creates it)
count_lines () {
  local n
  n=$(grep -cxF -- "$2" "$1" 2>/dev/null)
  echo "${n:-0}"
}

# wait_for LOG LINE COUNT SECONDS: until LOG holds COUNT lines LINE
wait_for () {
  local i n=$(( $(printf '%.0f' "${4}e2") ))
  for ((i = 0; i < n; i++)); do
    [ "$(count_lines "$1" "$2")" -ge "$3" ] && return 0
    sleep 0.01
  done
  return 1
}

# start_octave LOG CODE: Octave on ../../src, in the background ($pid)
start_octave () {
  octave-cli --no-history --no-init-file --norc --path "$src" --path "$tmp" \
    --eval "$2" > "$1" 2>&1 < /dev/null &
  pid=$!
}

# finish_octave: waits for $pid to end (killing it at the deadline); sets rc
finish_octave () { reap "$DEADLINE_S"; }

# interrupt_at_prompt LOG N: once the N-th prompt is out, wait WAIT_S and
# send SIGINT; sets prompt_ok and sig_ns
interrupt_at_prompt () {
  wait_for "$1" "$PROMPT" "$2" "$DEADLINE_S"
  sleep "$WAIT_S"
  [ "$(count_lines "$1" "$PROMPT")" -ge "$2" ]
  prompt_ok=$?
  local t=${EPOCHREALTIME/[.,]/}   # no subshell between reading and sending
  kill -INT "$pid" 2>/dev/null
  sig_ns=$((10#$t * 1000))
}

# Octave loads slowly the first time; let the page cache warm up.
octave-cli --no-history --no-init-file --norc --eval '1;' > /dev/null 2>&1 < /dev/null

lags=()
for f in "${functions[@]}"; do
  log=$tmp/$f.log
  start_octave "$log" "clock_check ('$f'); disp ('AFTER')"
  interrupt_at_prompt "$log" 1
  finish_octave
  check $prompt_ok "$f: prompt written before the signal"
  grep -qx 'RECORD ok' "$log"
  check $? "$f: returns a plausible record"
  grep -qx 'AFTER' "$log"
  check $? "$f: the statement after the call runs"
  [ "$rc" = 0 ]
  check $? "$f: Octave ends normally (exit $rc)"
  ret=$(sed -n 's/^RETURN_NS //p' "$log")
  end=$(sed -n 's/^END_NS //p' "$log")
  if [ -n "$ret" ]; then
    lag="$f: call returned $(( (ret - sig_ns) / 1000 )) us after the signal"
    [ -n "$end" ] && lag="$lag; end reading $(( (end - sig_ns) / 1000 )) us after it"
    lags+=("$lag")
  fi
  if grep -q 'RECORD bad' "$log" || [ "$rc" != 0 ]; then
    sed 's/^/    /' "$log"
  fi
done

# Two waits in one session, one Ctrl+C each: the first interrupt leaves
# nothing behind that would swallow or double the next.
log=$tmp/twice.log
start_octave "$log" "for i = 1:2, d = boost_chrono_steady_clock_duration (); printf ('COUNT %.0f\n', d.count); end, disp ('AFTER')"
interrupt_at_prompt "$log" 1
interrupt_at_prompt "$log" 2
finish_octave
[ "$rc" = 0 ] && [ "$(grep -c '^COUNT ' "$log")" = 2 ] && grep -qx AFTER "$log"
check $? "two waits in one session end with one Ctrl+C each"

# An interactive session on a terminal, with the pager on: the prompt must
# reach the terminal before the user presses Ctrl+C, and the Ctrl+C typed
# there (the terminal sends the SIGINT) ends the wait, not the session.
# script(1) provides the terminal; what is typed goes through a fifo.
log=$tmp/tty.log
mkfifo "$tmp/tty.in"
script -qfec "octave-cli --no-history --no-init-file --norc --path '$src'" /dev/null \
  < "$tmp/tty.in" > "$log" 2>&1 &
pid=$!
exec 7<> "$tmp/tty.in"   # read-write: never blocks, even if script fails
typed () { printf "$1" >&7; }
# Lines are built from pieces, so that the echo of what is typed never
# matches what is looked for.
wait_for_text () { # LOG TEXT SECONDS
  local i
  for ((i = 0; i < $3 * 100; i++)); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.01
  done
  return 1
}
wait_for_text "$log" "octave:1>" "$DEADLINE_S"
typed 'more on; d = boost_chrono_steady_clock_duration (); disp (["REC" "ORD " num2str(d.count >= 0.25e9)])\n'
wait_for_text "$log" "$PROMPT" "$DEADLINE_S"
sleep "$WAIT_S"
grep -qF -- "$PROMPT" "$log"
tty_prompt=$?
typed '\003'
wait_for_text "$log" "RECORD " "$DEADLINE_S"
typed 'disp (["AFT" "ER"]); exit (0)\n'
wait_for_text "$log" "AFTER" "$DEADLINE_S"
exec 7>&-
finish_octave
check $tty_prompt "terminal, pager on: prompt shown before the typed Ctrl+C"
grep -qF "RECORD 1" "$log" && grep -qF "AFTER" "$log" && [ "$rc" = 0 ]
check $? "terminal, pager on: Ctrl+C ends the wait; the session goes on and exits normally"
[ $tty_prompt = 0 ] && [ "$rc" = 0 ] || tr -d '\r' < "$log" | sed 's/^/    /'

# Any argument: the usage error at once, nothing written, no wait.
log=$tmp/usage.log
code="for f = {$(printf "'%s', " "${functions[@]}")}
  try
    feval (f{1}, []);
    printf ('RETURNED %s\n', f{1});
  catch err
    if (strfind (err.message, ['Invalid call to ' f{1}]))
      printf ('USAGE %s\n', f{1});
    end
  end
end"
start_octave "$log" "$code"
finish_octave
for f in "${functions[@]}"; do
  [ "$rc" = 0 ] && grep -qx "USAGE $f" "$log" && ! grep -qF "$PROMPT" "$log"
  check $? "$f ([]): usage error at once"
done

for l in "${lags[@]}"; do echo "lag: $l"; done
closing
