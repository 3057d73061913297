#!/usr/bin/env bash
# The fuzz smoke of make check: every module of src/, a fixed seed and a
# bounded number of calls per module (under a minute for a hundred modules
# on two cores).  make check-sanitize runs it against the sanitized modules
# by setting FUZZ_SMOKE_DIR and FUZZ_SMOKE_OPTS.  Larger runs: make fuzz.
cd "$(dirname "$0")/../.." || exit 2
# shellcheck disable=SC2086
exec tools/fuzz.sh --calls "${FUZZ_SMOKE_CALLS:-800}" --seed 1 \
  ${FUZZ_SMOKE_OPTS:-} "${FUZZ_SMOKE_DIR:-src}"
