## Copyright (C) 2026 The octave-boost developers
##
## This file is part of the boost package for Octave.
##
## This program is free software: you can redistribute it and/or modify it
## under the terms of the GNU General Public License as published by the
## Free Software Foundation, either version 3 of the License, or (at your
## option) any later version.
##
## This program is distributed in the hope that it will be useful, but
## WITHOUT ANY WARRANTY; without even the implied warranty of
## MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
## General Public License for more details.
##
## You should have received a copy of the GNU General Public License along
## with this program.  If not, see <https://www.gnu.org/licenses/>.

## -*- texinfo -*-
## @deftypefn {} {} compare_merged (@var{parts}, @var{x})
## The check of the sharded recipes (tests/scripts/job_array.sh,
## tools/check-cluster.sh): @var{parts} holds, per shard, the states of
## streams of count, min, max, tail (25), mean_and_variants and
## variance_and_variants ("immediate"); their merges are compared with the
## functions called on all of @var{x}, exactly for the first four and
## within 1e-10 relative for the others.  Prints one line "K OK" per
## function, OK 1 or 0.
## @end deftypefn

function compare_merged (parts, x)
  one = {boost_accumulators_count(x), boost_accumulators_min(x), ...
         boost_accumulators_max(x), boost_accumulators_tail(x, 25), ...
         boost_accumulators_mean_and_variants(x), ...
         boost_accumulators_variance_and_variants(x, "immediate")};
  for k = 1:numel (one)
    s = cellfun (@(p) boost_accumulators_stream (p{k}), parts, "uniformoutput", false);
    r = result (merge (s{:}));
    if (k <= 4)
      ok = isequaln (r, one{k});
    else
      ok = true;
      for f = fieldnames (one{k})'
        a = r.(f{1});  b = one{k}.(f{1});
        ok = ok && (ischar (b) && strcmp (a, b) || abs (a - b) <= 1e-10 * abs (b));
      endfor
    endif
    printf ("%d %d\n", k, ok);
  endfor
endfunction
