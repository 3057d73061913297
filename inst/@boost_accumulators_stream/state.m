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

## state (S, ...) where Octave has lost the class of stream S, as after
## 'clear functions' or 'clear all': Octave looks for the methods of a
## class it has not loaded in this folder, and finds this file, which calls
## the class's own method (the stream then says whether it still exists).
## Octave keeps using this file for the class until the next clear.
function st = state (s)
  st = s.state ();
endfunction
