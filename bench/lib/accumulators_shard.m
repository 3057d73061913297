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
## @deftypefn {} {@var{states} =} accumulators_shard (@var{file}, @var{first}, @var{count})
## The states of streams (mean_and_variants, the immediate variance, min,
## max, the 10 largest) fed the doubles @var{first} to @var{first} +
## @var{count} - 1 (counted from 0) of the binary file @var{file}, read in
## blocks of 10^6: the work of one worker of bench/accumulators_parallel.m.
## @end deftypefn

function states = accumulators_shard (file, first, count)
  streams = {boost_accumulators_stream("mean_and_variants"), ...
             boost_accumulators_stream("variance_and_variants", "immediate"), ...
             boost_accumulators_stream("min"), ...
             boost_accumulators_stream("max"), ...
             boost_accumulators_stream("tail", 10)};
  fid = fopen (file, "r");
  fseek (fid, 8 * first, SEEK_SET);
  left = count;
  while (left > 0)
    x = fread (fid, min (left, 1e6), "double");
    left -= numel (x);
    for i = 1:numel (streams)
      add (streams{i}, x);
    endfor
  endwhile
  fclose (fid);
  states = cellfun (@state, streams, "uniformoutput", false);
endfunction
