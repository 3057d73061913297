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

# Installs what building and testing the package needs on Debian 12 or a
# similar Debian/Ubuntu release.  Run as root (or it re-runs itself with sudo).
# Octave's development files are in octave-dev (Debian 13 on has only that;
# Debian 12 keeps liboctave-dev as a transitional package; older releases
# have only liboctave-dev): an entry "A|B" is met by either package, and
# when neither is installed the first one that apt can install is taken.
set -euo pipefail
# gnuplot and the FreeFont faces draw the demos' plots without a display.
# Octave's parallel package (octave-parallel) runs the recipes that spread a
# stream's work over cores and machines (make check-cluster, the parallel
# bench, with iproute2's network namespaces); the package itself never
# needs it.  BOOST_DEPS_NO_PARALLEL=1
# leaves it out (the other hosts of tools/check-hosts.sh need it not).
packages=(make g++ octave "octave-dev|liboctave-dev" libboost-dev
          libboost-date-time-dev libboost-chrono-dev texinfo ccache
          gnuplot-nox fonts-freefont-otf)
if [ "${BOOST_DEPS_NO_PARALLEL:-0}" != 1 ]; then
  packages+=(octave-parallel iproute2)
fi
if [ "$(id -u)" != 0 ]; then exec sudo "$0" "$@"; fi
installed () {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = 'install ok installed' ]
}
missing=()
for entry in "${packages[@]}"; do
  found=
  for p in ${entry//|/ }; do installed "$p" && { found=1; break; }; done
  [ -n "$found" ] || missing+=("$entry")
done
[ ${#missing[@]} -gt 0 ] || exit 0
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
install=()
for entry in "${missing[@]}"; do
  pick=
  for p in ${entry//|/ }; do
    policy=$(apt-cache policy "$p" 2>/dev/null)
    if grep -q 'Candidate: [^(]' <<< "$policy"; then
      pick=$p; break
    fi
  done
  [ -n "$pick" ] || { echo "install-deps: apt offers none of: ${entry//|/, }" >&2; exit 1; }
  install+=("$pick")
done
apt-get install -y -qq --no-install-recommends "${install[@]}"
