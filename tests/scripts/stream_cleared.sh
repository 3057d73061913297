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

# Streams after 'clear functions' (or 'clear -f'), which makes Octave forget
# the class of a stream that a variable still holds: each method called as a function (add (s, x),
# result (s), state (s), merge (s, t)) says that the stream no longer
# exists, as the s.add (x) form does, instead of Octave's "'add'
# undefined"; a stream made afterwards works in both forms and gives the
# function's result.  Prints "ok"/"FAIL" lines and closes with
# "N passed, N failed".
set -u
src=$(cd "$(dirname "$0")/../../src" && pwd)
inst=$(cd "$src/../inst" && pwd)
. "$src/../tools/lib/script-checks.sh"
octave () {
  timeout -k 5 60 octave-cli --no-history --no-init-file \
    --path "$src" --path "$inst" "$@"
}

gone="this stream no longer exists"
for clear_what in functions -f; do
  out=$(octave --eval "
    s = boost_accumulators_stream ('mean_and_variants');
    t = boost_accumulators_stream ('mean_and_variants');
    add (s, 1); add (t, 2);
    c = {s, t};
    clear $clear_what
    s = c{1}; t = c{2};
    calls = {@() add (s, 3), @() result (s), @() state (s), @() merge (s, t), @() s.add (3)};
    for i = 1:numel (calls)
      try
        calls{i} ();
        printf ('call %d: no error\n', i);
      catch e
        printf ('call %d: %s\n', i, e.message);
      end_try_catch
    endfor
    u = boost_accumulators_stream ('mean_and_variants');
    add (u, [1; 2]); u.add (4);
    v = boost_accumulators_stream (state (u));
    m = merge (u, v);
    assert (result (m), boost_accumulators_mean_and_variants ([1; 2; 4; 1; 2; 4]), -1e-15);
    assert (result (v), result (u));
    disp ('new streams work')" 2>&1)
  for i in 1 2 3 4 5; do
    grep -q "^call $i: boost_accumulators_stream: $gone" <<<"$out"
    check $? "after clear $clear_what, call $i of a lost stream says it no longer exists"
  done
  grep -q "^new streams work" <<<"$out"
  check $? "after clear $clear_what, streams made anew work as functions and methods"
done
closing
