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
## @deftypefn {} {@var{msg} =} run_demo (@var{name}, @var{k})
## Run demo block @var{k} of function @var{name} as @code{demo} does, in a
## function of its own, with new figures invisible and the figures of the
## previous demo closed.  Returns "" when the demo ran through, else the
## message of the error that ended it.  The figures it drew stay open, so
## that the caller can print them.
## @end deftypefn

function msg = run_demo (name, k)
  [code, idx] = test (name, "grabdemo");
  if (k < 1 || k >= numel (idx))
    error ("run_demo: %s has no demo %d", name, k);
  endif
  block = code(idx(k):idx(k+1)-1);
  close all;
  set (0, "defaultfigurevisible", "off");
  ## The gnuplot toolkit's notice, once per session, is no fault of a demo.
  warning ("off", "Octave:gnuplot-graphics");
  msg = "";
  try
    eval (["function __demo__ ()\n" block "\nendfunction"]);
    __demo__ ();
  catch err
    msg = err.message;
  end_try_catch
  clear __demo__;
endfunction
