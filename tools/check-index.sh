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

# Checks that INDEX and the README's function list name exactly the user
# functions of the package: the modules that src/ builds (one
# src/FAMILY/boost_*.cc each) and the functions of inst/ (one .m each).
set -u
cd "$(dirname "$0")/.."
built=$(ls src/*/boost_*.cc inst/*.m | xargs -n1 basename | sed 's/\.\(cc\|m\)$//' | sort)
indexed=$(grep -o '^ boost_[a-z0-9_]*' INDEX | tr -d ' ' | sort)
readme=$(sed -n '/^## Functions/,/^## /p' README.md | grep -o '`boost_[a-z0-9_]*`' | tr -d '`' | sort)
status=0
report () {
  local missing
  missing=$(diff <(echo "$built") <(echo "$2") | sed -n 's/^< /  missing: /p; s/^> /  unknown: /p')
  if [ -n "$missing" ]; then
    echo "$1 does not match the functions in src/ and inst/:"
    echo "$missing"
    status=1
  fi
}
report INDEX "$indexed"
report "README.md (## Functions)" "$readme"
[ $status = 0 ] && echo "INDEX and README list all $(echo "$built" | wc -l) functions"
exit $status
