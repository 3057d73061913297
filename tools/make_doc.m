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
## @deftypefn {} {} make_doc (@var{dir})
## Write the function reference into folder @var{dir}: one page
## @file{@var{name}.html} per function listed in @file{INDEX}, rendered with
## @command{makeinfo} from the help text that @code{help @var{name}} shows,
## with each See also name of the package linked to its page (a name from
## outside, such as an Octave function, stays plain code), and
## @file{index.html} listing the functions by the categories of
## @file{INDEX}.  The page of a function that has demos names the
## @code{demo} command that runs them and shows the figure its first demo
## draws (@file{@var{name}.png}, see @code{demo_png}).  The functions must
## be on the load path.  Fails when a help text is not Texinfo or when makeinfo reports
## anything, a warning included.
## @end deftypefn

function make_doc (dir)
  [title, categories] = read_index ("INDEX");
  names = [categories.names];
  version = regexp (fileread ("DESCRIPTION"), '^Version:\s*(\S+)', "tokens",
                    "once", "lineanchors"){1};
  home = sprintf ("@uref{index.html,boost %s}", version);
  if (isfolder (dir))
    confirm_recursive_rmdir (false, "local");
    rmdir (dir, "s");
  endif
  mkdir (dir);

  faults = {};
  summary = struct ();
  for i = 1:numel (names)
    name = names{i};
    [text, format] = get_help_text (name);
    summary.(name) = "";
    if (! strcmp (format, "texinfo"))
      faults{end+1} = sprintf ("%s: help text is %s, not Texinfo", name, format);
      continue;
    endif
    text = link_seealso (text, names);
    summary.(name) = first_sentence (text);
    page = sprintf ("@settitle %s\n@node Top\n@top %s\n\n@noindent\n%s: %s\n\n%s\n",
                    name, name, home, category_of (categories, name),
                    __makeinfo__ (text, "texinfo"));
    [~, idx] = test (name, "grabdemo");
    if (numel (idx) > 1)
      png = [name ".png"];
      if (demo_png (name, 1, fullfile (dir, png)))
        page = [page, sprintf("\n@html\n<p><img src=\"%s\" alt=\"The figure of demo %s\"></p>\n@end html\n",
                              png, name)];
      endif
      page = [page, sprintf("\n@noindent\nTo see it at work: @code{demo %s}.\n", name)];
    endif
    faults = [faults, render(page, fullfile (dir, [name ".html"]))];
  endfor

  body = sprintf (["@settitle boost %s: function reference\n@node Top\n", ...
                   "@top The boost package for Octave\n\n%s, version %s.  ", ...
                   "Each page shows the help text of one function, as ", ...
                   "@code{help @var{name}} shows it.\n"], version, title, version);
  for c = categories
    body = [body, sprintf("\n@heading %s\n@table @asis\n", c.name)];
    for j = 1:numel (c.names)
      name = c.names{j};
      body = [body, sprintf("@item @uref{%s.html,@code{%s}}\n%s\n",
                            name, name, summary.(name))];
    endfor
    body = [body, "@end table\n"];
  endfor
  faults = [faults, render(__makeinfo__ (body, "texinfo"),
                           fullfile (dir, "index.html"))];

  if (! isempty (faults))
    ## Without its index the reference counts as not written.
    [~] = unlink (fullfile (dir, "index.html"));
    error ("make_doc: %d fault(s):\n%s", numel (faults), strjoin (faults, "\n"));
  endif
  printf ("wrote %s/index.html and %d function pages\n", dir, numel (names));
endfunction

## The package title (first line, "boost >> TITLE") and the categories of
## INDEX: a line without leading blank names a category, the lines below it
## that begin with a blank name its functions.
function [title, categories] = read_index (file)
  lines = strsplit (strtrim (fileread (file)), "\n");
  title = strtrim (regexprep (lines{1}, '^[^>]*>>', ""));
  categories = struct ("name", {}, "names", {});
  for i = 2:numel (lines)
    line = lines{i};
    if (isempty (strtrim (line)))
      continue;
    elseif (isspace (line(1)))
      categories(end).names = [categories(end).names, strsplit(strtrim (line))];
    else
      categories(end+1) = struct ("name", strtrim (line), "names", {{}});
    endif
  endfor
endfunction

function c = category_of (categories, name)
  c = categories(cellfun (@(n) any (strcmp (n, name)), {categories.names})).name;
endfunction

## Each name of the @seealso list that has a page becomes a link to it.
## The list is written out as the paragraph @seealso makes: Octave 9 and
## later escape every @ inside the @seealso braces, which would turn the
## links into text.
function text = link_seealso (text, names)
  [tok, s, e] = regexp (text, '@seealso\{([^}]*)\}', "tokens", "start", "end", "once");
  if (isempty (tok))
    return;
  endif
  refs = strtrim (strsplit (tok{1}, ","));
  links = strcat ("@code{", refs, "}");
  paged = ismember (refs, names);
  links(paged) = cellfun (@(n) sprintf ("@uref{%s.html,@code{%s}}", n, n),
                          refs(paged), "UniformOutput", false);
  text = [text(1:s-1), "\n@noindent\n@strong{See also:} ", strjoin(links, ", "), ".\n", ...
          text(e+1:end)];
endfunction

## The first sentence of the description, the text after the usage lines,
## with its Texinfo markup.
function s = first_sentence (text)
  lines = strsplit (text, "\n");
  lines = lines(cellfun (@(l) ! isempty (strtrim (l)), lines));
  k = find (! strncmp (strtrim (lines), "@deftypefn", 10), 1);
  s = regexp (strjoin (lines(k:end), " "), '^.*?\.(?=\s|$)', "match", "once");
endfunction

## Render one page of Texinfo to HTML with makeinfo; returns the faults.
function faults = render (texi, html)
  STYLE = ["<style>body {max-width: 52em; margin: 1em auto; padding: 0 1em; ", ...
           "font-family: sans-serif} pre.example {background: #f4f4f4; ", ...
           "padding: 0.5em}</style>"];
  faults = {};
  file = [tempname() ".texi"];
  fid = fopen (file, "w");
  fprintf (fid, "\\input texinfo\n%s\n@bye\n", texi);
  fclose (fid);
  [status, out] = system (sprintf (["makeinfo --html --no-split --no-headers ", ...
                                    "-c SHOW_TITLE=0 -c 'EXTRA_HEAD=%s' --output='%s' '%s' 2>&1"],
                                   STYLE, html, file));
  unlink (file);
  if (status != 0 || ! isempty (strtrim (out)))
    faults{end+1} = sprintf ("%s: makeinfo reports:\n%s", html, out);
  endif
endfunction
