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
set -euo pipefail
# gnuplot and the FreeFont faces draw the demos' plots without a display.
packages=(make g++ octave liboctave-dev libboost-dev libboost-date-time-dev
          libboost-chrono-dev texinfo ccache gnuplot-nox fonts-freefont-otf)
if [ "$(id -u)" != 0 ]; then exec sudo "$0" "$@"; fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
