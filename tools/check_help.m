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
## @deftypefn {} {@var{ok} =} check_help (@var{name})
## Render the help text of function @var{name} the way @code{help} does and
## report any Texinfo warning or error.  Prints what is wrong and returns
## false, or returns true.
## @end deftypefn

function ok = check_help (name)
  ok = false;
  [text, format] = get_help_text (name);
  if (! strcmp (format, "texinfo"))
    printf ("%s: help text is %s, not Texinfo\n", name, format);
    return;
  endif
  lines = strsplit (strtrim (text), "\n");
  ## get_help_text has already taken away the "-*- texinfo -*-" marker.
  ## A module's help names its kind; a class file's, as Octave's own, none.
  if (exist (name) == 2)
    kind = '^@deftypefn +\{\} ';
  else
    kind = '^@deftypefn \{Loadable Function\}';
  endif
  if (isempty (regexp (strtrim (lines{1}), kind, "once"))
      || ! strcmp (strtrim (lines{end}), "@end deftypefn"))
    printf ("%s: help text does not follow the deftypefn layout\n", name);
    return;
  endif
  if (isempty (strfind (text, sprintf (" %s (", name))))
    printf ("%s: the usage line does not name the function\n", name);
    return;
  endif

  ## The same Texinfo that help () hands to makeinfo, without --no-warn,
  ## inside a node so that the @deftypefn index entry has a home.
  texi = __makeinfo__ (text, "texinfo");
  file = [tempname() ".texi"];
  fid = fopen (file, "w");
  fprintf (fid, "\\input texinfo\n@node Top\n@top\n\n%s\n\n@bye\n", texi);
  fclose (fid);
  [status, out] = system (sprintf ("makeinfo --no-headers --no-validate --plaintext --output=/dev/null '%s' 2>&1", file));
  unlink (file);
  if (status != 0 || ! isempty (strtrim (out)))
    printf ("%s: makeinfo reports:\n%s\n", name, out);
    return;
  endif

  rendered = evalc (sprintf ("help ('%s')", name));
  if (isempty (strfind (rendered, name)))
    printf ("%s: help () shows no usage line\n", name);
    return;
  endif
  ok = true;
endfunction
