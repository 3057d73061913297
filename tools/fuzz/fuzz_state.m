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
## @deftypefn {} {@var{st} =} fuzz_state (@var{st}, @var{k})
## The stream state @var{st} damaged or forged in way number @var{k} (any
## whole number; the same @var{k} always damages the same state the same
## way): a byte of its data changed, its data cut or lengthened, a range of
## its bytes set to 255 (lengths and counts that claim gigabytes), another
## function, options (caches of gigabytes among them), weights or field
## type put in, a field taken away, or the data of another function's state
## put under its name.  Most forged states get a checksum that fits
## (the registry's @qcode{"seal"}), so that the checks behind the checksum
## are reached; the others keep theirs.  The generator's state is restored
## on return.
## @end deftypefn

function st = fuzz_state (st, k)
  saved = rand ("twister");
  unwind_protect
    rand ("twister", mod (k, 2^32));
    st = damage (st);
    if (isstruct (st) && isscalar (st) && all (isfield (st, {"function", "options", "weights", "data", "checksum"})) && rand () < 0.8)
      try
        st = __boost_accumulators_stream__ ("seal", st);
      catch
        ## A state too broken to seal stays as it is.
      end_try_catch
    endif
  unwind_protect_cleanup
    rand ("twister", saved);
  end_unwind_protect
endfunction

function st = damage (st)
  d = st.data;
  n = numel (d);
  switch (randi (12))
    case 1    # one byte changed
      if (n > 0)
        i = randi (n);
        d(i) = bitxor (d(i), uint8 (randi (255)));
      endif
      st.data = d;
    case 2    # cut
      st.data = d(1:randi ([0, n]));
    case 3    # lengthened
      st.data = [d, uint8(randi ([0, 255], 1, randi (40)))];
    case 4    # a range of 255: huge lengths and counts
      if (n > 0)
        i = randi (n);
        d(i:min (n, i + randi (8) - 1)) = 255;
      endif
      st.data = d;
    case 5    # bytes of a field's tag changed
      i = find (d == uint8 ('d') | d == uint8 ('u') | d == uint8 ('v'));
      if (! isempty (i))
        d(i(randi (numel (i)))) = uint8 ("dubvpai"(randi (7)));
      endif
      st.data = d;
    case 6
      st.function = ["boost_accumulators_" pick({"count", "tail", "density", "moment", "tail_variate", "median_and_variants", "weighted_mean_and_variants", "pot_quantile_and_variants", "foo"})];
    case 7
      st.options = pick ({{}, {1e15}, {2^62}, {0}, {"left"}, {3, "left"}, {1e9}, {2}, {0.5}, {[0.1, 0.9]}, {1e6, 1e6}, {NaN}, {int8(3)}});
    case 8
      st.weights = pick ({"with", "without", "undecided", "", 1});
    case 9
      f = fieldnames (st);
      st = rmfield (st, f{randi(numel (f))});
    case 10
      f = fieldnames (st);
      st.(f{randi(numel (f))}) = pick ({[], "x", -1, 2^60, {}, uint8(1:3), struct()});
    case 11   # another function's data under this name
      other = pick ({{"count"}, {"moment", 3}, {"tail", 5}, {"density", 4, 3}, {"tail_variate", 2}, {"median_and_variants", 3, 2}, {"covariance"}});
      o = boost_accumulators_stream (other{:});
      x = randn (randi ([0, 9]), 2);
      add (o, x);
      st.data = state (o).data;
    otherwise # several of these at once
      for j = 1:randi (3)
        st = damage (st);
        if (! (isstruct (st) && isfield (st, "data")))
          return;
        endif
      endfor
  endswitch
endfunction

function x = pick (c)
  x = c{randi(numel (c))};
endfunction
