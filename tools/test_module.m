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
## @deftypefn {} {} test_module (@var{name})
## Check the help text of module @var{name} and run the tests of its
## @file{.cc-tst} file, then print one line
## @samp{RESULT @var{name} @var{passed} @var{total}}.  The help check
## counts as one test; a file without tests counts as one failure.
## @end deftypefn

function test_module (name)
  passed = 0;
  total = 1;
  if (check_help (name))
    passed = 1;
  endif
  [n, nmax] = test (name, "quiet", stdout);
  if (nmax <= 0)
    printf ("%s: no tests found\n", name);
    nmax = 1;
    n = 0;
  endif
  printf ("RESULT %s %d %d\n", name, passed + n, total + nmax);
endfunction
