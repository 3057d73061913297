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

# Runs every module's tests and the fuzz smoke against the sanitized modules
# of src/build-sanitize (built by `make check-sanitize`), with
# the compiler's AddressSanitizer runtime preloaded into Octave, which is
# not built with it.  A sanitizer report ends the Octave process that
# makes it (halt_on_error), so the module's tests, or the fuzz smoke, fail.
#
#   detect_leaks=0             the interpreter's own leaks at exit are noise
#   allocator_may_return_null  a huge request fails as it does in the release
#   max_allocation_size_mb     build (with tools/sanitize/new_via_malloc.cc
#                              for C++'s new), and none swamps the machine
#   verify_asan_link_order=0   that file's library comes first on purpose
#   malloc_context_size=2      where an allocation was made, without walking
#                              the whole stack: walking it on every one of
#                              the interpreter's allocations made Octave
#                              three times slower again (a replay, below,
#                              walks the whole stack)
# Ends with the line "N passed, N failed" of tools/run-tests.sh.
#
# With arguments, runs them as a command in the same environment instead,
# for instance to replay a fault of the fuzz smoke:
#   tools/check-sanitize.sh tools/fuzz.sh --mem 0 --replay NAME:K src/build-sanitize
set -u
cd "$(dirname "$0")/.." || exit 2
B=$PWD/src/build-sanitize
[ -d "$B" ] || { echo "no sanitized build in $B" >&2; exit 2; }
cxx=$(mkoctfile -p CXX)
asan=$($cxx -print-file-name=libasan.so)
[ -e "$asan" ] || { echo "the compiler has no libasan.so" >&2; exit 2; }
octave=$(command -v octave-cli) || { echo "no octave-cli" >&2; exit 2; }

mkdir -p "$B/bin"
$cxx -std=c++17 -O2 -shared -fPIC -o "$B/bin/libnew_via_malloc.so" \
  tools/sanitize/new_via_malloc.cc || exit 2
# Only Octave gets the runtimes: the shell tools of the runners stay plain.
cat > "$B/bin/octave-cli" <<WRAPPER
#!/bin/sh
LD_PRELOAD="$B/bin/libnew_via_malloc.so $asan\${LD_PRELOAD:+ \$LD_PRELOAD}" exec "$octave" "\$@"
WRAPPER
chmod +x "$B/bin/octave-cli"

export PATH="$B/bin:$PATH"
# (a replay, a command given as arguments, gets whole allocation stacks)
stack_depth=2
[ $# -gt 0 ] && stack_depth=30
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=4096:verify_asan_link_order=0:malloc_context_size=$stack_depth"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
if [ -s tools/sanitize/suppressions.txt ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:suppressions=$PWD/tools/sanitize/suppressions.txt"
fi
# Octave runs about four times slower under the sanitizer runtime (every
# allocation is checked): under a third of the plain smoke's calls.
export FUZZ_SMOKE_DIR="$B" FUZZ_SMOKE_OPTS="--mem 0 --timeout 60"
export FUZZ_SMOKE_CALLS="${FUZZ_SMOKE_CALLS:-250}"
[ $# -gt 0 ] && exec "$@"

# The sanitizers must be live: the probe's planted out-of-bounds read and
# its division overflow must each end Octave with a report.
live () {
  local out
  out=$(octave-cli --no-history --no-init-file --path "$B/probes" \
          --eval "fuzz_fault_probe ($1)" 2>&1)
  if [ $? -ne 0 ] && grep -q "$2" <<< "$out"; then
    echo "sanitizer live: fuzz_fault_probe ($1) reports $2"
  else
    echo "sanitizer NOT live: fuzz_fault_probe ($1) did not report $2:"
    sed 's/^/  | /' <<< "$out" | head -n 20
    echo "0 passed, 1 failed"
    exit 1
  fi
}
live "1, 2, 3, 4" "ERROR: AddressSanitizer: heap-buffer-overflow"
live "1, 2, 3" "runtime error: division of"

exec tools/run-tests.sh --script tests/scripts/fuzz-smoke.sh "$B" "$B/probes" inst
