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
## @deftypefn {} {} demo_module (@var{name})
## Run every demo of module @var{name} headless (see @code{run_demo}) and
## print one line per demo: @samp{DEMO @var{name} @var{k} ok}, or
## @samp{DEMO @var{name} @var{k} FAIL} followed by the error.
## @end deftypefn

function demo_module (name)
  [~, idx] = test (name, "grabdemo");
  for k = 1:numel (idx) - 1
    msg = run_demo (name, k);
    if (isempty (msg))
      printf ("DEMO %s %d ok\n", name, k);
    else
      printf ("DEMO %s %d FAIL\n  error: %s\n", name, k, msg);
    endif
  endfor
endfunction
