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

# The demo gate's own test: tools/run-demos.sh, run on a folder of planted
# demos, must pass the one that draws a plot, and fail the one that raises
# an error and the one whose Octave process ends abnormally, with a
# non-zero exit.  Closes with "N passed, N failed".
set -u
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%%!demo\n%%! plot (1:3, [2, 1, 3]);  title ("ok");\n' > "$tmp/planted_ok.cc-tst"
printf '%%!demo\n%%! x = 1;\n%%!demo\n%%! error ("planted fault");\n' > "$tmp/planted_error.cc-tst"
printf '%%!demo\n%%! exit (3);\n' > "$tmp/planted_exit.cc-tst"
out=$("$tools/run-demos.sh" "$tmp" 2>&1)
code=$?

. "$tools/lib/script-checks.sh"
grep -q '^ok   - planted_ok: 1 demo' <<< "$out"; check $? "a demo that plots passes"
grep -q '^FAIL - planted_error: 1 of 2 ' <<< "$out" && grep -q 'error: planted fault' <<< "$out"
check $? "a demo that raises an error fails, with its message"
grep -q '^FAIL - planted_exit: 0 of 1 .*(exit 3)' <<< "$out"; check $? "a demo that ends Octave fails"
[ "$(tail -n 1 <<< "$out")" = "2 passed, 2 failed" ] && [ "$code" != 0 ]
check $? "the closing count is 2 passed, 2 failed, with a non-zero exit"
[ "$failed" = 0 ] || sed 's/^/    /' <<< "$out"
closing
