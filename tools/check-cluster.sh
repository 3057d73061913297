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

# The job of the README's "over machines" recipe, run on this machine: two
# servers of Octave's parallel package (pserver), a client that connects
# to both (pconnect), has each reduce shards of a file of doubles into
# streams (netcellfun) and merges the states they return, then compares
# the merged streams with one call of each function on the whole file:
# count, min, max and tail exactly, the means and variances within 1e-10
# relative.
#
# The servers take fixed ports on every address, without authentication,
# so none of them may listen on this machine's network: each runs in a
# network namespace of its own, and the client in a third, joined by a
# bridge inside the client's namespace (10.231.0.0/24, reachable from no
# other namespace).  The script makes them, and removes them, with every
# process in them, when it ends, however it ends.  The servers run as
# 'nobody' (the parallel package refuses to serve as root).  Needs root
# (it re-runs itself with sudo) and the parallel package
# (tools/install-deps.sh installs it).
#
# Usage: tools/check-cluster.sh   (or make check-cluster)
# Prints "ok"/"FAIL" lines and closes with "N passed, N failed"; each step
# has a deadline (DEADLINE_S for the job).
set -u
if [ "$(id -u)" != 0 ]; then exec sudo "$0" "$@"; fi
root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/src
inst=$root/inst
. "$root/tools/lib/script-checks.sh"
DEADLINE_S=300
tag=boost$$
ns_c=$tag-client ns_a=$tag-a ns_b=$tag-b
net=10.231.0
tmp=$(mktemp -d)
chmod 755 "$tmp"

made_etc_netns=0
[ -d /etc/netns ] || made_etc_netns=1
cleanup () {
  local ns p
  for ns in "$ns_a" "$ns_b" "$ns_c"; do
    if ip netns list 2>/dev/null | grep -q "^$ns\\b"; then
      for p in $(ip netns pids "$ns" 2>/dev/null); do
        kill -KILL "$p" 2>/dev/null
      done
      ip netns del "$ns" 2>/dev/null
    fi
  done
  # The servers' pid files and error logs, named after the host names
  # given them below, and the namespaces' host tables.
  rm -f "/tmp/.octave-$ns_a.pid" "/tmp/.octave-$ns_b.pid" \
        /tmp/octave_error-"$ns_a"*.log /tmp/octave_error-"$ns_b"*.log
  rm -rf "/etc/netns/$ns_a" "/etc/netns/$ns_b" "/etc/netns/$ns_c"
  [ "$made_etc_netns" = 1 ] && rmdir /etc/netns 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

t0=$(date +%s)
if ! octave-cli --no-history --no-init-file --eval 'pkg load parallel' >/dev/null 2>&1; then
  echo "check-cluster: Octave's parallel package is not installed (tools/install-deps.sh installs it)" >&2
  exit 1
fi
id nobody >/dev/null 2>&1 || { echo "check-cluster: no user 'nobody' to run the servers as" >&2; exit 1; }

# The namespaces: a bridge in the client's, one veth pair per server.
set -e
ip netns add "$ns_c"
ip netns add "$ns_a"
ip netns add "$ns_b"
ip -n "$ns_c" link set lo up
ip -n "$ns_c" link add br0 type bridge
ip -n "$ns_c" addr add "$net.1/24" dev br0
ip -n "$ns_c" link set br0 up
n=2
for ns in "$ns_a" "$ns_b"; do
  ip -n "$ns_c" link add "veth$n" type veth peer name eth0 netns "$ns"
  ip -n "$ns_c" link set "veth$n" master br0
  ip -n "$ns_c" link set "veth$n" up
  ip -n "$ns" link set lo up
  ip -n "$ns" addr add "$net.$n/24" dev eth0
  ip -n "$ns" link set eth0 up
  n=$((n + 1))
done
# Each side looks up the name of the other's address: a host table for
# each namespace (ip netns exec puts /etc/netns/NAME/hosts in place).
for ns in "$ns_a" "$ns_b" "$ns_c"; do
  mkdir -p "/etc/netns/$ns"
  printf '127.0.0.1 localhost\n%s.1 %s\n%s.2 %s\n%s.3 %s\n' \
    "$net" "$ns_c" "$net" "$ns_a" "$net" "$ns_b" > "/etc/netns/$ns/hosts"
done
set +e
check 0 "network namespaces made: client $ns_c ($net.1), servers $ns_a ($net.2) and $ns_b ($net.3)"

# The servers, as nobody, each with a home of its own and a host name of
# its own (in a UTS namespace), which names its pid file.  (The package's
# pserver function refuses its own options struct in version 4.0.1, so its
# server program is started as pserver would start it.)
server=$(octave-cli --no-history --no-init-file --eval \
           'pkg load parallel; printf ("%s\n", fileparts (which ("pserver")))' 2>/dev/null)/bin/octave-pserver
[ -x "$server" ] || server=$(command -v octave-pserver || echo /usr/libexec/octave-pserver)
octave_bin=$(command -v octave-cli)
for ns in "$ns_a" "$ns_b"; do
  mkdir -p "$tmp/home-$ns"
  chown nobody "$tmp/home-$ns"
  ip netns exec "$ns" unshare --uts sh -c 'hostname "$0" && exec "$@"' "$ns" \
    runuser -u nobody -- env HOME="$tmp/home-$ns" \
    timeout -k 5 30 "$server" --octave-binary="$octave_bin" --no-auth \
      > "$tmp/pserver-$ns.log" 2>&1
done
listening () {
  ip netns exec "$1" ss -ltn 2>/dev/null | grep -q ':12502 '
}
for ns in "$ns_a" "$ns_b"; do
  for ((i = 0; i < 200; i++)); do
    listening "$ns" && break
    sleep 0.1
  done
  listening "$ns"
  check $? "the server in $ns listens"
done

# The data, and what each server runs on its shards.
octave-cli --no-history --no-init-file --eval '
  randn ("seed", 12); x = round (randn (2e6, 1) * 1e3) / 10 - 3e4; x(99) = NaN;
  fid = fopen ("'"$tmp"'/samples.bin", "w"); fwrite (fid, x, "double"); fclose (fid);' \
  >/dev/null 2>&1
check $? "the data file is written"
cat > "$tmp/cluster_shard.m" <<'EOM'
function st = cluster_shard (file, first, count, src, inst)
  addpath (src, inst);
  s = {boost_accumulators_stream("count"), boost_accumulators_stream("min"), ...
       boost_accumulators_stream("max"), boost_accumulators_stream("tail", 25), ...
       boost_accumulators_stream("mean_and_variants"), ...
       boost_accumulators_stream("variance_and_variants", "immediate")};
  fid = fopen (file);
  fseek (fid, 8 * first, SEEK_SET);
  while (count > 0)
    x = fread (fid, min (count, 65536), "double");
    count -= numel (x);
    cellfun (@(t) add (t, x), s);
  endwhile
  fclose (fid);
  st = cellfun (@state, s, "uniformoutput", false);
endfunction
EOM
cat > "$tmp/cluster_check.m" <<EOM
pkg load parallel
addpath ("$src", "$inst", "$root/tools/lib");
file = "$tmp/samples.bin";
c = pconnect ({"$net.2", "$net.3"}, struct ("use_tls", false));
k = 8;                             # shards, four per server
n = dir (file).bytes / 8;
first = num2cell (floor ((0:k-1) * n / k));
count = num2cell (diff ([cell2mat(first), n]));
parts = netcellfun (c, @cluster_shard, repmat ({file}, 1, k), first, count,
                    repmat ({"$src"}, 1, k), repmat ({"$inst"}, 1, k),
                    "UniformOutput", false);
sclose (c);
printf ("shards %d\n", numel (parts));
x = fread (fopen (file), Inf, "double");
compare_merged (parts, x);
EOM
t1=$(date +%s)
out=$(cd "$tmp" && ip netns exec "$ns_c" timeout -k 5 "$DEADLINE_S" \
        octave-cli --no-history --no-init-file cluster_check.m 2>&1)
rc=$?
check $rc "the client connects, runs the shards on both servers and ends normally"
[ $rc = 0 ] || sed 's/^/  | /' <<< "$out" | tail -20
grep -q "^shards 8\$" <<< "$out"
check $? "8 shards come back as states"
names=(count min max tail mean_and_variants variance_and_variants)
for ((k = 1; k <= ${#names[@]}; k++)); do
  grep -q "^$k 1\$" <<< "$out"
  check $? "merged ${names[$((k - 1))]} equals the one call on the whole file"
done
echo "check-cluster: the job took $(( $(date +%s) - t1 )) s, $(( $(date +%s) - t0 )) s in all"
closing
