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

# The fuzz smoke of make check: every module of src/ and the class of
# inst/, a fixed seed and a bounded number of calls per module (under a
# minute for a hundred modules on two cores).  make check-sanitize runs it against the sanitized modules
# by setting FUZZ_SMOKE_DIR and FUZZ_SMOKE_OPTS.  Larger runs: make fuzz.
cd "$(dirname "$0")/../.." || exit 2
# shellcheck disable=SC2086
exec tools/fuzz.sh --calls "${FUZZ_SMOKE_CALLS:-800}" --seed 1 \
  ${FUZZ_SMOKE_OPTS:-} "${FUZZ_SMOKE_DIR:-src}" inst
