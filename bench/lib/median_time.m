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
## @deftypefn {} {@var{t} =} median_time (@var{expr}, @var{reps})
## The median time in seconds of @var{expr} (Octave source, run in the base
## workspace, where the calling script's variables live) over @var{reps}
## runs, after one run that loads the modules.
## @end deftypefn

function t = median_time (expr, reps)
  evalin ("base", [expr ";"]);
  t = zeros (reps, 1);
  for r = 1:reps
    t0 = tic ();
    evalin ("base", [expr ";"]);
    t(r) = toc (t0);
  endfor
  t = median (t);
endfunction
