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

## Statistics of a binary file that is never in memory at once: 10^8
## doubles (800 MB) written to a temporary file in blocks, then read back
## with fread in blocks of 10^6 and fed to streams (mean, variance, the
## extremes, the P^2 estimate of the 0.95 quantile and the 10 largest
## samples).  Prints the throughput of reading and feeding, and the peak
## memory of the process before and after: the streams add their
## estimators only, and reading adds one block.  Run with `make bench`.

1;

function kb = peak_kb ()
  ## The process's peak resident memory (Linux), NaN elsewhere.
  kb = NaN;
  if (exist ("/proc/self/status", "file"))
    s = fileread ("/proc/self/status");
    i = strfind (s, "VmHWM:");
    if (! isempty (i))
      kb = sscanf (s(i + 6:end), "%d", 1);
    endif
  endif
endfunction

n = 1e8;
block = 1e6;
file = [tempname() ".bin"];
unwind_protect
  randn ("seed", 7);
  fid = fopen (file, "w");
  for k = 1:n / block
    fwrite (fid, randn (block, 1), "double");
  endfor
  fclose (fid);

  ## The estimators and one block: nothing else should be left standing.
  streams = {boost_accumulators_stream("mean_and_variants"),
             boost_accumulators_stream("variance_and_variants", "immediate"),
             boost_accumulators_stream("min"),
             boost_accumulators_stream("max"),
             boost_accumulators_stream("p_square_quantile_and_variants", 0.95),
             boost_accumulators_stream("tail", 10)};
  before = peak_kb ();
  t0 = tic ();
  c0 = cputime ();
  fid = fopen (file, "r");
  while (! feof (fid))
    x = fread (fid, block, "double");
    for i = 1:numel (streams)
      add (streams{i}, x);
    endfor
  endwhile
  fclose (fid);
  wall = toc (t0);
  cpu = cputime () - c0;
  after = peak_kb ();
  m = result (streams{1});
  v = result (streams{2});
  lo = result (streams{3});
  hi = result (streams{4});
  q = result (streams{5});
  top = result (streams{6});
unwind_protect_cleanup
  if (exist (file, "file"))
    unlink (file);
  endif
end_unwind_protect

printf ("\nStreams over a file of %d doubles (%.0f MB) read in blocks of %d\n",
        n, n * 8 / 2^20, block);
printf ("mean %.6f, variance %.6f, min %.4f, max %.4f, count %d\n",
        m.mean, v.variance, lo, hi, m.count);
printf ("0.95 quantile %.6f (P^2; of the normal distribution: 1.644854), the 10 largest from %.4f to %.4f\n",
        q.quantile, top.tail(end), top.tail(1));
printf ("read and fed %d streams: %.2f s wall, %.2f s CPU: %.0f M samples/s, %.0f MB/s\n",
        numel (streams), wall, cpu, n / wall / 1e6, n * 8 / 2^20 / wall);
printf ("peak memory: %.0f MB before reading, %.0f MB after (+%.1f MB)\n",
        before / 1024, after / 1024, (after - before) / 1024);
