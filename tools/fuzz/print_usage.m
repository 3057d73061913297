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
## @deftypefn {} {} print_usage (@var{name})
## The fuzzer's stand-in for Octave's print_usage, which the modules call
## on a wrong argument count: it raises the same "Invalid call to NAME"
## error without rendering the help text (Octave's own runs makeinfo, about
## half a second a call, which would leave the fuzzer little time for
## anything else).  It is on the path of the fuzz processes only.
## @end deftypefn

function print_usage (name)
  if (nargin < 1)
    name = "function";
  endif
  error ("Octave:invalid-fun-call", "Invalid call to %s", name);
endfunction
