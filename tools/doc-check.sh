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

# The browser check of the function reference (make doc-check): installs
# Chromium from Debian's packages when it is missing, makes sure that the
# checker reports planted faults, then opens doc/html/index.html in the
# browser and follows every link (tools/doc_check.py).  Closes with the
# checker's "N passed, N failed" line.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v chromium > /dev/null; then
  sudo=()
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends chromium
fi

# A reference with one fault of each kind: the checker must name all five.
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
cat > "$fixture/index.html" <<'HTML'
<html><body><a href="good.html">good</a> <a href="missing.html">missing</a>
<a href="nousage.html">no usage line</a> <a href="good.html#nowhere">no anchor</a>
</body></html>
HTML
cat > "$fixture/good.html" <<'HTML'
<html><body><dl><dt id="u">r = <strong>good</strong> (x)</dt></dl>
<a href="index.html">index</a> <a href="good.html#u">usage</a></body></html>
HTML
echo '<html><body><dl><dt>nousage</dt></dl><img src="missing.png"></body></html>' > "$fixture/nousage.html"
if out=$(python3 tools/doc_check.py "$fixture" good absent 2>&1); then
  echo "$out"; echo "doc-check: the checker passed a reference with planted faults"; exit 1
fi
for fault in "broken link .*missing.html" "broken anchor .*good.html#nowhere" \
             "no usage line of nousage" "does not lead to absent" \
             "broken image .*nousage.html -> .*missing.png" "^[0-9]* passed, 5 failed$"; do
  if ! grep -q -- "$fault" <<< "$out"; then
    echo "$out"; echo "doc-check: the checker missed the planted fault '$fault'"; exit 1
  fi
done
echo "the checker reports the 5 planted faults"

python3 tools/doc_check.py doc/html $(grep -o '^ [a-z][a-z0-9_]*' INDEX)
