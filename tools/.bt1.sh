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

# Where the build time goes: builds a copy of src/ from cold (no ccache)
# with and without the precompiled headers, takes the CPU time of every
# compiler run, and prints the time of each family's precompiled header,
# of the shared code, and of the modules' compiles (per family) and links,
# with the wall time of the whole build.
#
#   tools/build-times.sh [-j N] [MODULE...]
#
# -j N (default 1) runs N steps at a time.  MODULE names limit the build to
# those modules (and the shared code and headers they need), to sample the
# cost of a module on a busy machine.
set -u
cd "$(dirname "$0")/.." || exit 2
jobs=1
if [ "${1:-}" = -j ]; then jobs=$2; shift 2; fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cxx=$(mkoctfile -p CXX)

# The compiler, behind a wrapper that logs the kind of step, its output
# and its seconds.
cat > "$tmp/timed-cxx" <<'EOF'
#!/bin/bash
kind=link out=
prev=
for a in "$@"; do
  case $a in -c) [ $kind = link ] && kind=compile ;; c++-header) kind=pch ;; esac
  [ "$prev" = -o ] && out=$a
  prev=$a
done
"$@"; rc=$?
# The CPU seconds (user and system) of the compiler and its children: on a
# busy machine they hold far better than the wall time.
# (times runs in this shell, not in a command substitution's subshell.)
times > "$BOCT_TIMES_LOG.$$"
cpu=$(tail -n 1 "$BOCT_TIMES_LOG.$$" | awk '{ s = 0
        for (i = 1; i <= 2; i++) { split($i, ms, /[ms]/); s += ms[1] * 60 + ms[2] }
        print s }')
rm -f "$BOCT_TIMES_LOG.$$"
printf '%s %s %.3f\n' "$kind" "$out" "$cpu" >> "$BOCT_TIMES_LOG"
exit $rc
EOF
chmod +x "$tmp/timed-cxx"

summary () {   # summary LOG
  awk '
    { fam = $2; sub(/^build\//, "", fam); sub(/\/.*/, "", fam)
      if ($1 == "link") { fam = "?" }
      t[$1] += $3; n[$1]++ }
    $1 == "pch" { printf "  %-32s %7.1f s\n", "precompiled header " fam, $3 }
    $1 == "compile" && $2 ~ /\/boost_/ { mc += $3; mn++; if ($3 > cmax) { cmax = $3; cname = $2 }
                                         fc[fam] += $3; fn[fam]++ }
    $1 == "compile" && $2 !~ /\/boost_/ { sc += $3; sn++ }
    $1 == "link" { if ($3 > lmax) lmax = $3 }
    END {
      for (f in fc) printf "  %-32s %7.1f s  (%d modules, %.2f s each)\n", "module compiles " f, fc[f], fn[f], fc[f] / fn[f]
      printf "  %-32s %7.1f s  (%d files)\n", "shared code and frame", sc, sn
      printf "  %-32s %7.1f s  (%d modules, %.2f s each, slowest %.2f s: %s)\n",
             "module compiles", mc, mn, mn ? mc / mn : 0, cmax, cname
      printf "  %-32s %7.1f s  (%d modules, %.2f s each, slowest %.2f s)\n",
             "module links", t["link"], n["link"], n["link"] ? t["link"] / n["link"] : 0, lmax
      printf "  %-32s %7.1f s\n", "all steps", t["pch"] + t["compile"] + t["link"]
    }' "$1"
}

for pch in 1; do
  rm -rf "$tmp/src" && cp -r src "$tmp/src" && rm -rf "$tmp/src/build" "$tmp/src/build-sanitize" "$tmp"/src/*.oct
  : > "$tmp/log"
  t0=$(date +%s.%N)
  BOCT_TIMES_LOG=$tmp/log CCACHE_DISABLE=1 \
    make -s -C "$tmp/src" -j"$jobs" PCH=$pch CXX_CMD="$tmp/timed-cxx $cxx" "$@" > "$tmp/make.log" 2>&1 ||
    { tail -n 20 "$tmp/make.log"; exit 1; }
  wall=$(echo "$(date +%s.%N) - $t0" | bc)
  printf 'PCH=%s: %.0f s wall at -j%s; CPU seconds:\n' "$pch" "$wall" "$jobs"
  summary "$tmp/log"
done
