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

# Builds and tests the package on other Debian releases (other Octave and
# Boost versions), each in a Debian root of its own made with debootstrap
# from the Debian archive that apt uses on this machine.  For each host:
# copies the working tree into its root, builds from clean, runs
# `make check` and `make install-smoke` there and prints the Octave and
# Boost versions, the times and both closing lines.  Run as root.
#
#   tools/check-hosts.sh [NAME...]          every host of the table, or those named
#   tools/check-hosts.sh --roots [NAME...]  only make the missing roots (so that
#                                           the downloads can run beside other work)
#
# On each host the package is built and `make check` runs; `make installcheck`
# runs its installed copy's tests again, which the base host's CI covers, so
# the hosts only install this host's tarball (dist/, made by the make target
# check-hosts) and load it (`make install-smoke`).
#
# The roots are kept in a cache folder outside the checkout and reused, so
# that only the first run on a machine downloads them; they get their
# packages from the package's own tools/install-deps.sh, run inside the root
# at every run (it downloads only what is missing).  Missing roots are made
# in parallel; the hosts are built and tested one after another.
#
#   BOCT_HOSTS_CACHE   the cache folder (default /var/cache/octave-boost-hosts)
#   BOCT_HOSTS_MIRROR  the Debian archive (default: apt's, from
#                      /etc/apt/sources.list and /etc/apt/sources.list.d/)
#   BOCT_HOSTS_STEPS   the make targets run on each host, in order (default
#                      "build check check-states install-smoke"; "build"
#                      alone is a quick look at whether the package compiles
#                      everywhere)
#   BOCT_HOSTS_FUZZ_CALLS  the calls per module of make check's fuzz smoke on
#                      the hosts (default 250, as in the sanitized run; this
#                      host's make check runs 800 and make fuzz more)
#
# States: before the hosts, this tree's own modules (its `make build`, which
# the make target check-hosts runs first) write the state of a stream of
# every statistics function (tools/state_fixtures.m); each host's
# check-states step rebuilds them there, goes on feeding them and compares
# with one call, so that a state made on this host is shown to load on
# every other, or to be refused with a clear message.
#
# Logs: CACHE/logs/NAME.log (full output of the host's build and tests).
# A root stays as it was made (unstable too): remove CACHE/NAME to make it
# anew from the archive of the day.  One run at a time holds the cache.
set -u

# The hosts: a name, the Debian suite, and apt options the root needs.
# To add a host, add its line.  Unstable's Release file is signed with a
# short validity that the archive does not always renew in time.
HOSTS_TABLE='
debian11         bullseye
debian13         trixie
debian-unstable  sid     Acquire::Check-Valid-Until=false
'

cd "$(dirname "$0")/.." || exit 2
TREE=$PWD
CACHE=${BOCT_HOSTS_CACHE:-/var/cache/octave-boost-hosts}
[ "$(id -u)" = 0 ] || { echo "check-hosts: run as root (debootstrap, chroot, mount)" >&2; exit 2; }
case "$CACHE/" in
  "$TREE"/*) echo "check-hosts: the cache folder must be outside the checkout" >&2; exit 2 ;;
esac

# ---- Which hosts ---------------------------------------------------------
declare -A SUITE APTOPT
names=()
while read -r name suite opts; do
  [ -n "$name" ] || continue
  SUITE[$name]=$suite APTOPT[$name]=$opts
  names+=("$name")
done <<< "$HOSTS_TABLE"
roots_only=
if [ "${1:-}" = --roots ]; then
  roots_only=1; shift
fi
if [ $# -gt 0 ]; then
  for n in "$@"; do
    [ -n "${SUITE[$n]:-}" ] || { echo "check-hosts: no host $n (hosts: ${names[*]})" >&2; exit 2; }
  done
  names=("$@")
fi

# ---- The archive apt uses here -----------------------------------------
# The first "deb" source whose URI is a Debian archive (a path ending in
# /debian) serving a release suite, in one-line or deb822 format.
apt_mirror () {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++;
                       if ($i ~ /\/debian\/?$/ && $(i+1) !~ /-(security|updates|backports)$/) { print $i; exit } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'function flush() { if (types ~ /(^| )deb( |$)/ && enabled != "no" && suites ~ /(^| )[a-z]+( |$)/)
                              { n = split(uris, u, " "); for (k = 1; k <= n; k++) if (u[k] ~ /\/debian\/?$/) { print u[k]; exit } }
                            types = uris = suites = ""; enabled = "" }
         /^[ \t]*$/ { flush(); next }
         /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
         /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
         /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
         /^Enabled:/ { sub(/^Enabled:[ \t]*/, ""); enabled = tolower($0) }
         END { flush() }' "$f"
  done
}
MIRROR=${BOCT_HOSTS_MIRROR:-$(apt_mirror | head -n 1)}
[ -n "$MIRROR" ] || { echo "check-hosts: found no Debian archive in apt's sources; set BOCT_HOSTS_MIRROR" >&2; exit 2; }

if ! command -v debootstrap > /dev/null; then
  echo "check-hosts: installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap > /dev/null 2>&1 ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap; } ||
    { echo "check-hosts: cannot install debootstrap" >&2; exit 2; }
fi
mkdir -p "$CACHE/logs" || exit 2
exec 9> "$CACHE/.lock"
flock -n 9 || { echo "check-hosts: waiting for the run that holds $CACHE"; flock 9; }

# ---- Mounts --------------------------------------------------------------
# What the tests need inside a root: /proc, /dev and /dev/pts (the terminal
# test).  Every mount made is undone on every way out, and a root is never
# removed while anything is mounted below it.
MOUNTED=()
mount_root () {   # mount_root ROOT
  local r=$1
  mount -t proc proc "$r/proc" && MOUNTED+=("$r/proc") || return 1
  mount --bind /dev "$r/dev" && MOUNTED+=("$r/dev") || return 1
  mount --bind /dev/pts "$r/dev/pts" && MOUNTED+=("$r/dev/pts") || return 1
}
umount_all () {
  local i
  for (( i = ${#MOUNTED[@]} - 1; i >= 0; i-- )); do
    umount "${MOUNTED[i]}" 2>/dev/null || umount -l "${MOUNTED[i]}"
  done
  MOUNTED=()
}
trap umount_all EXIT
trap 'exit 130' INT TERM
mounts_below () { awk -v d="$1/" 'index($2 "/", d) == 1 { print $2 }' /proc/mounts; }
mounted_below () { [ -n "$(mounts_below "$1")" ]; }
# Mounts that a killed run left behind, deepest first.
umount_leftovers () {
  local m
  mounts_below "$1" | sort -r | while read -r m; do umount -l "$m"; done
}
remove_root () {
  if mounted_below "$1"; then
    echo "check-hosts: something is still mounted below $1; not removing it" >&2
    return 1
  fi
  rm -rf "$1"
}

in_root () {   # in_root ROOT COMMAND: runs COMMAND with bash in ROOT, clean environment
  chroot "$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive /bin/bash -c "$2"
}

# Installs the package's dependencies into ROOT with the tree's own
# tools/install-deps.sh (downloads only what is missing), less Octave's
# parallel package, which only the base host's cluster check uses.
install_deps () {   # install_deps ROOT
  cp "$TREE/tools/install-deps.sh" "$1/root/install-deps.sh" &&
    in_root "$1" 'BOOST_DEPS_NO_PARALLEL=1 /root/install-deps.sh'
}

# ---- Making a root -------------------------------------------------------
make_root () {   # make_root NAME: in a subshell, output to its log
  local name=$1 root=$CACHE/$1 tmp=$CACHE/$1.new
  if [ -e "$tmp" ]; then
    umount_leftovers "$tmp"
    remove_root "$tmp" || return 1
  fi
  debootstrap --variant=minbase --include=git --components=main \
    "${SUITE[$name]}" "$tmp" "$MIRROR" || return 1
  # No services start inside; the host's own apt options.
  printf '#!/bin/sh\nexit 101\n' > "$tmp/usr/sbin/policy-rc.d" && chmod +x "$tmp/usr/sbin/policy-rc.d"
  local o
  for o in ${APTOPT[$name]}; do
    echo "${o%%=*} \"${o#*=}\";" >> "$tmp/etc/apt/apt.conf.d/90boct-host"
  done
  echo 'Acquire::Languages "none";' >> "$tmp/etc/apt/apt.conf.d/90boct-host"
  mount_root "$tmp" || return 1
  install_deps "$tmp" || return 1
  in_root "$tmp" 'apt-get clean'
  umount_all
  mv "$tmp" "$root"
}

started=$(date +%s)
jobs_made=() makers=()
# Stopped while roots are being made: each maker ends (once its current
# command returns) through its own trap, which undoes its mounts.
trap 'for p in "${makers[@]}"; do kill -TERM "$p" 2>/dev/null; done; wait; exit 130' INT TERM
for name in "${names[@]}"; do
  [ -d "$CACHE/$name" ] && continue
  echo "check-hosts: making the root of $name (Debian ${SUITE[$name]} from $MIRROR)"
  ( trap umount_all EXIT; trap 'exit 130' INT TERM; make_root "$name" ) > "$CACHE/logs/$name-root.log" 2>&1 &
  jobs_made+=("$name:$!")
  makers+=("$!")
done
for j in "${jobs_made[@]}"; do
  if wait "${j#*:}"; then
    echo "check-hosts: made the root of ${j%%:*} in $(( $(date +%s) - started )) s"
  else
    echo "check-hosts: making the root of ${j%%:*} failed; the end of $CACHE/logs/${j%%:*}-root.log:"
    tail -n 25 "$CACHE/logs/${j%%:*}-root.log" | sed 's/^/  | /'
  fi
done
trap 'exit 130' INT TERM
if [ -n "$roots_only" ]; then
  for name in "${names[@]}"; do [ -d "$CACHE/$name" ] || exit 1; done
  exit 0
fi

# ---- Building and testing ------------------------------------------------
# The working tree as git sees it (tracked and new files, less what it
# ignores), or the whole folder less the build outputs outside a checkout.
tree_files () {
  if git -C "$TREE" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git -C "$TREE" ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done
  else
    find . -path ./.git -prune -o -path ./src/build -prune -o -path ./src/build-sanitize -prune \
      -o -path ./dist -prune -o -path ./build-installcheck -prune -o -type f -print0
  fi
}

closing () { grep -E '^([A-Za-z]+: )?[0-9]+ passed, [0-9]+ failed' "$1" | tail -n 1; }

STEPS=${BOCT_HOSTS_STEPS:-build check check-states install-smoke}
states=$CACHE/states
# The hosts install the tarball that this host made, as users do: the
# reference inside it is written once, here.
TARBALL=
if [[ " $STEPS " = *" install-smoke "* ]]; then
  TARBALL=$(ls -t "$TREE"/dist/*.tar.gz 2>/dev/null | head -n 1)
  [ -n "$TARBALL" ] || { echo "check-hosts: no tarball in $TREE/dist (make dist)" >&2; exit 2; }
fi
# The fuzz smoke of make check, shorter than on this host: the hosts look
# for what differs there, the fuzz gates run here.
HOST_FUZZ_CALLS=${BOCT_HOSTS_FUZZ_CALLS:-250}
if [[ " $STEPS " = *" check-states "* ]]; then
  rm -rf "$states" && mkdir -p "$states" || exit 2
  if ! octave-cli --no-history --no-init-file --path "$TREE/src" --path "$TREE/inst" \
         --path "$TREE/tools" --eval "state_fixtures ('write', '$states')" \
         > "$CACHE/logs/states-write.log" 2>&1; then
    echo "check-hosts: this host could not write the states (is the tree built?); the end of $CACHE/logs/states-write.log:"
    tail -n 15 "$CACHE/logs/states-write.log" | sed 's/^/  | /'
    exit 1
  fi
  echo "check-hosts: wrote $(ls "$states" | wc -l) stream states on this host"
fi

summary=()
failed_hosts=0
for name in "${names[@]}"; do
  root=$CACHE/$name log=$CACHE/logs/$name.log
  head="== $name (Debian ${SUITE[$name]})"
  if [ ! -d "$root" ]; then
    summary+=("$head: no root (see $CACHE/logs/$name-root.log)" "$name: 0 passed, 1 failed")
    failed_hosts=$((failed_hosts + 1)); continue
  fi
  : > "$log"
  ok=1
  umount_leftovers "$root"
  mount_root "$root" >> "$log" 2>&1 || ok=0
  if [ $ok = 1 ]; then
    install_deps "$root" >> "$log" 2>&1 || ok=0
  fi
  rm -rf "$root/build/octave-boost" && mkdir -p "$root/build/octave-boost"
  tree_files | tar -C "$TREE" --null -T - -cf - | tar -C "$root/build/octave-boost" -xf - || ok=0
  rm -rf "$root/build/states" "$root/build/"*.tar.gz
  [ ! -d "$states" ] || cp -r "$states" "$root/build/states" || ok=0
  [ -z "$TARBALL" ] || cp "$TARBALL" "$root/build/" || ok=0
  octv=$(in_root "$root" "octave-cli --version | sed -n '1s/.*version //p'" 2>/dev/null)
  boostv=$(awk '$1 == "#define" && $2 == "BOOST_VERSION" { v = $3; printf "%d.%d.%d", v / 100000, v / 100 % 1000, v % 100 }' \
             "$root/usr/include/boost/version.hpp" 2>/dev/null)
  head="$head: Octave ${octv:-?}, Boost ${boostv:-?}"
  times=() lines=()
  for target in $STEPS; do
    case $target in
      check) step="make check FUZZ_SMOKE_CALLS=$HOST_FUZZ_CALLS" ;;
      check-states) step="make check-states STATES=/build/states" ;;
      install-smoke) step="make install-smoke SMOKE_TARBALL=/build/$(basename "$TARBALL")" ;;
      *) step="make $target" ;;
    esac
    [ $ok = 1 ] || break
    t0=$(date +%s)
    echo "---- $step" >> "$log"
    in_root "$root" "cd /build/octave-boost && $step" > "$log.step" 2>&1
    rc=$?
    cat "$log.step" >> "$log"
    times+=("$target $(( $(date +%s) - t0 )) s")
    if [ "$target" = check ] || [ "$target" = check-states ]; then
      line=$(closing "$log.step")
      lines+=("$target: ${line:-no closing line}")
    fi
    [ $rc = 0 ] || { ok=0; lines+=("$step failed (exit $rc)"); }
  done
  rm -f "$log.step"
  umount_all
  summary+=("$head" "${name}: ${times[*]:+$(IFS=,; echo "${times[*]}" | sed 's/,/, /g')}" "${lines[@]}")
  if [ $ok = 0 ]; then
    failed_hosts=$((failed_hosts + 1))
    echo "check-hosts: $name FAILED; the end of $log:"
    tail -n 30 "$log" | sed 's/^/  | /'
  fi
done

echo
printf '%s\n' "${summary[@]}"
echo "check-hosts: $(( ${#names[@]} - failed_hosts )) of ${#names[@]} hosts passed in $(( $(date +%s) - started )) s"
[ $failed_hosts = 0 ]
