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

# The recipe for a cluster scheduler's job arrays, run on this machine:
# N tasks, each its own Octave process (as a scheduler starts them), reduce
# one shard of a file of doubles into streams and save their states to a
# file each (in Octave's -binary, -text, -v7 and -hdf5 formats in turn);
# then one more process loads every state, merges the streams and compares
# them with one call of each function on the whole file: count, min, max
# and tail exactly, the means and variances within 1e-10 relative.
# Prints "ok"/"FAIL" lines and closes with "N passed, N failed".  Each
# Octave process runs under a deadline; nothing is left running.
set -u
src=$(cd "$(dirname "$0")/../../src" && pwd)
inst=$(cd "$src/../inst" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
. "$src/../tools/lib/script-checks.sh"
DEADLINE_S=120
N=4
octave () {
  timeout -k 5 "$DEADLINE_S" octave-cli --no-history --no-init-file \
    --path "$src" --path "$inst" --path "$src/../tools/lib" --path "$tmp" "$@"
}

# The data: 4*10^5 doubles far from 0, ties and a NaN among them.
octave --eval 'randn ("seed", 11); x = round (randn (4e5, 1) * 1e3) / 10 + 1e4; x(7) = NaN;
               fid = fopen ("samples.bin", "w"); fwrite (fid, x, "double"); fclose (fid);' \
  >/dev/null 2>&1
check $? "the data file is written"

# The streams of one shard, and their states (task I of N, I from 1).
cat > shard_state.m <<'EOM'
function st = shard_state (i, n)
  d = dir ("samples.bin");
  total = d.bytes / 8;
  first = floor ((i - 1) * total / n);
  last = floor (i * total / n);
  s = {boost_accumulators_stream("count"), boost_accumulators_stream("min"), ...
       boost_accumulators_stream("max"), boost_accumulators_stream("tail", 25), ...
       boost_accumulators_stream("mean_and_variants"), ...
       boost_accumulators_stream("variance_and_variants", "immediate")};
  fid = fopen ("samples.bin");
  fseek (fid, 8 * first, SEEK_SET);
  left = last - first;
  while (left > 0)
    x = fread (fid, min (left, 65536), "double");
    left -= numel (x);
    cellfun (@(t) add (t, x), s);
  endwhile
  fclose (fid);
  st = cellfun (@state, s, "uniformoutput", false);
endfunction
EOM

formats=(-binary -text -v7 -hdf5)
for ((i = 1; i <= N; i++)); do
  fmt=${formats[$(( (i - 1) % ${#formats[@]} ))]}
  if [ "$fmt" = -hdf5 ] && ! octave --eval 'exit (! __octave_config_info__ ("build_features").HDF5)' >/dev/null 2>&1; then
    fmt=-binary
  fi
  octave --eval "st = shard_state ($i, $N); save ('$fmt', sprintf ('part-%d.dat', $i), 'st')" \
    > "task-$i.log" 2>&1
  check $? "task $i of $N saves its states ($fmt)"
done

cat > merge_check.m <<'EOM'
files = glob ("part-*.dat");
parts = cellfun (@(f) load (f).st, files, "uniformoutput", false);
x = fread (fopen ("samples.bin"), Inf, "double");
compare_merged (parts, x);
printf ("parts %d\n", numel (files));
EOM
out=$(octave merge_check.m 2>&1)
check $? "the merging process ends normally"
grep -q "^parts $N\$" <<< "$out"
check $? "it loads the $N states"
names=(count min max tail mean_and_variants variance_and_variants)
for ((k = 1; k <= ${#names[@]}; k++)); do
  grep -q "^$k 1\$" <<< "$out"
  check $? "merged ${names[$((k - 1))]} equals the one call on the whole file"
done
closing
