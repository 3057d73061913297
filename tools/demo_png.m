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
## @deftypefn  {} {} demo_png (@var{name}, @var{k}, @var{file})
## @deftypefnx {} {@var{drawn} =} demo_png (@var{name}, @var{k}, @var{file})
## Run demo @var{k} of function @var{name} headless (see @code{run_demo})
## and write the figure it draws to the PNG image @var{file}, as
## @code{demo} shows it: at Octave's default figure size and fonts, so that
## a title or legend that does not fit a window does not fit the image
## either.  Fails when the demo fails.  A demo that draws no figure is an
## error too; with the output @var{drawn}, it is false instead and no
## image is written.
## @end deftypefn

function drawn = demo_png (name, k, file)
  msg = run_demo (name, k);
  if (! isempty (msg))
    error ("demo_png: demo %d of %s failed: %s", k, name, msg);
  endif
  drawn = ! isempty (get (0, "currentfigure"));
  if (! drawn)
    if (nargout == 0)
      error ("demo_png: demo %d of %s draws no figure", k, name);
    endif
    return;
  endif
  pos = get (gcf (), "position");
  ## pngcairo is drawn by gnuplot itself, without Ghostscript.
  warning ("off", "print:nogs");
  print (file, "-dpngcairo", sprintf ("-S%d,%d", pos(3), pos(4)));
  close all;
  printf ("wrote %s\n", file);
endfunction
