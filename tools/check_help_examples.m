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
## @deftypefn  {} {@var{nfail} =} check_help_examples ()
## @deftypefnx {} {@var{nfail} =} check_help_examples (@var{names})
## Run the @code{@@example} blocks of the help texts of the functions
## @var{names} (a cell of names; by default every function of INDEX) and
## compare what each call returns with the @code{@@result@{@}} lines after
## it.  Prints one line per function and a closing line with the counts;
## returns the number of failed examples.
##
## A result line is read as pairs @code{NAME = VALUE} (or @code{NAME=VALUE},
## @code{NAME ~ VALUE}) separated by commas; a bare @code{VALUE} is the value
## of the last statement.  NAME is a variable, a field of the last
## statement's value, or @code{X: Y} for field Y of X.  VALUE is a number, a
## row of numbers, or a word, with an optional @qcode{"(true)"},
## @qcode{"(false)"} or @qcode{"(about)"} after it; @qcode{"(about)"} and
## @code{~} allow 10 percent.  Any other pair (prose about a clock's reading)
## is counted as not checked.  A block that waits for Ctrl+C is not run; a
## block whose @code{@@print@{@}} line shows an error must raise that error.
## Random numbers are seeded before every block.
## @end deftypefn

function nfail = check_help_examples (names)
  if (nargin < 1)
    names = index_names ();
  endif
  counts = [0, 0, 0];   # checked, failed, not checked
  dir = tempname ();
  mkdir (dir);
  ## A file of samples for examples that read one.
  fid = fopen (fullfile (dir, "samples.bin"), "w");
  fwrite (fid, randn (1000, 1), "double");
  fclose (fid);
  ## The examples run in that folder: the load path must not depend on it.
  dirs = strsplit (path (), pathsep ());
  for d = dirs(! cellfun (@is_absolute_filename, dirs))
    addpath (make_absolute_filename (d{1}));
  endfor
  old = cd (dir);
  unwind_protect
    for k = 1:numel (names)
      c = check_one (names{k});
      counts += c;
    endfor
  unwind_protect_cleanup
    cd (old);
    confirm_recursive_rmdir (false, "local");
    rmdir (dir, "s");
  end_unwind_protect
  printf ("%d checked, %d failed, %d not checked\n", counts);
  nfail = counts(2);
endfunction

function names = index_names ()
  ## The functions of INDEX (its indented lines) and the stream class.
  names = {};
  fid = fopen (fullfile (fileparts (mfilename ("fullpath")), "..", "INDEX"));
  while (ischar (l = fgetl (fid)))
    if (! isempty (regexp (l, '^\s+\w', "once")))
      names = [names, strsplit(strtrim (l))];
    endif
  endwhile
  fclose (fid);
  names = unique (names, "stable");
endfunction

function counts = check_one (name)
  counts = [0, 0, 0];
  text = get_help_text (name);
  blocks = regexp (text, '@example\n(.*?)@end example', "tokens");
  notes = {};
  for b = 1:numel (blocks)
    lines = strsplit (blocks{b}{1}, "\n");
    lines = regexprep (lines, '^\s*@(end )?group\s*$', "");
    lines = lines(! cellfun (@(l) isempty (strtrim (l)), lines));
    ## Lines as the help shows them: drop the indentation they all share.
    ind = min (cellfun (@(l) numel (l) - numel (regexprep (l, '^ +', "")), lines));
    lines = cellfun (@(l) l(ind+1:end), lines, "uniformoutput", false);
    if (any (! cellfun (@isempty, strfind (lines, "Ctrl+C"))))
      counts(3)++;
      notes{end+1} = "waits for Ctrl+C, not run";
      continue;
    endif
    [c, n] = run_block (lines);
    counts += c;
    notes = [notes, n];
  endfor
  if (isempty (notes))
    status = "ok";
  else
    status = strjoin (notes, "; ");
  endif
  printf ("%-62s %s\n", name, status);
endfunction

## Runs the code lines of one block in a workspace of its own, checking
## each result line against the code run up to it.
function [counts, notes] = run_block (lines)
  counts = [0, 0, 0];
  notes = {};
  rand ("seed", 1); randn ("seed", 1);
  rand ("state", 1); randn ("state", 1);
  ws = struct ();
  code = {};
  last = "";
  i = 1;
  while (i <= numel (lines))
    l = lines{i};
    if (strncmp (l, "@result{}", 9) || strncmp (l, "@print{}", 8))
      ## The result line and its continuation lines (indented).
      expect = regexprep (l, '^@(result|print)\{\}\s*', "");
      is_print = strncmp (l, "@print{}", 8);
      while (i < numel (lines) && ! isempty (regexp (lines{i+1}, '^\s', "once")))
        i++;
        ## Rows of a matrix go on inside its brackets.
        if (sum (expect == "[") > sum (expect == "]"))
          expect = [expect, "; ", strtrim(lines{i})];
        else
          expect = [expect, ", ", strtrim(lines{i})];
        endif
      endwhile
      [ws, err, last] = run_code (ws, code, last);
      code = {};
      if (is_print && strncmp (expect, "error: ", 7))
        want = regexprep (expect(8:end), '\s*\.\.\.$', "");
        if (! isempty (err) && strncmp (err, want, numel (want)))
          counts(1)++;
        else
          counts(2)++;
          notes{end+1} = sprintf ("FAIL: expected error '%s', got '%s'", want, err);
        endif
      elseif (! isempty (err))
        counts(2)++;
        notes{end+1} = sprintf ("FAIL: error %s", err);
      elseif (! is_print)
        [c, n] = compare (ws, last, expect);
        counts += c;
        notes = [notes, n];
      endif
    else
      code{end+1} = texi_code (l);
    endif
    i++;
  endwhile
  if (! isempty (code))
    [ws, err] = run_code (ws, code, last);
    if (! isempty (err))
      counts(2)++;
      notes{end+1} = sprintf ("FAIL: error %s", err);
    else
      counts(3)++;
      notes{end+1} = "no result shown";
    endif
  endif
endfunction

function s = texi_code (s)
  s = strrep (strrep (strrep (s, "@{", "{"), "@}", "}"), "@@", "@");
endfunction

## Runs CODE with the variables of WS; LAST is the name of the value of
## the last statement (its assigned variable, or "ans").
function [ws, err, last] = run_code (ws, code, last)
  err = "";
  if (isempty (code))
    return;
  endif
  tok = regexp (code{end}, '^\s*(\w+)\s*=[^=]', "tokens", "once");
  if (isempty (tok))
    src = regexprep (code{end}, ';\s*$', "");
    code{end} = ["ans = " src ";"];
    last = "ans";
  else
    last = tok{1};
  endif
  [ws, err] = eval_in (ws, strjoin (code, "\n"));
endfunction

function [ws__, err__] = eval_in (ws__, code__)
  err__ = "";
  for f__ = fieldnames (ws__)'
    eval ([f__{1} " = ws__.(f__{1});"]);
  endfor
  try
    out__ = evalc (code__);
  catch e__
    err__ = e__.message;
    return;
  end_try_catch
  for v__ = who ()'
    if (! any (strcmp (v__{1}, {"ws__", "code__", "err__", "f__", "e__", "out__"})))
      ws__.(v__{1}) = eval (v__{1});
    endif
  endfor
endfunction

## Compares the result text EXPECT with the values in WS.
function [counts, notes] = compare (ws, last, expect)
  counts = [0, 0, 0];
  notes = {};
  expect = regexprep (expect, '^struct with\s+', "");
  ## "a = 1, b = [1 2], c = 'x'": split at commas outside brackets.
  parts = regexp (expect, '(?:[^,\[]|\[[^\]]*\])+', "match");
  parts = strtrim (parts);
  parts = parts(! cellfun (@isempty, parts));
  prefix = "";   # X of the last "X: y", for the names after it
  for p = parts
    p = p{1};
    tok = regexp (p, '^([\w.]+(?:: \w+)?)\s*(=|~)\s*(.*)$', "tokens", "once");
    if (isempty (tok))
      if (numel (parts) == 1 && isfield (ws, last))
        tok = {"", "=", p};
      else
        counts(3)++;
        notes{end+1} = sprintf ("not checked: %s", p);
        continue;
      endif
    endif
    [lhs, op, rhs] = tok{:};
    px = regexp (lhs, '^(.*): ', "tokens", "once");
    if (! isempty (px))
      prefix = px{1};
    elseif (! isempty (prefix) && ! isempty (lhs))
      lhs = [prefix ": " lhs];
    endif
    about = op == "~";
    if (! isempty (regexp (rhs, '\(about\)$', "once")))
      about = true;
    endif
    rhs = strtrim (regexprep (rhs, '\((about|true|false)\)$', ""));
    [got, ok] = lookup (ws, last, lhs);
    if (! ok)
      counts(3)++;
      notes{end+1} = sprintf ("not checked: %s", p);
      continue;
    endif
    want = str2num (rhs);
    if (isempty (want) || ischar (got))
      good = ischar (got) && strcmp (got, regexprep (rhs, "^'(.*)'$", "$1"));
    elseif (! (isnumeric (got) || islogical (got)) || ! isequal (size (got), size (want)))
      good = false;
    else
      ## Within half a unit of the last digit shown, or 10 percent.
      d = regexp (rhs, '\.(\d+)', "tokens", "once");
      if (about)
        tol = 0.1 * abs (want);
      elseif (isempty (d))
        tol = 0.5 * ones (size (want));
      else
        tol = 0.5 * 10 ^ -numel (d{1}) * ones (size (want));
      endif
      good = all (abs (double (got(:)) - want(:)) <= tol(:) + eps (want(:)));
    endif
    if (good)
      counts(1)++;
    else
      counts(2)++;
      notes{end+1} = sprintf ("FAIL: %s shown, %s", p, disp_value (got));
    endif
  endfor
endfunction

## The value LHS names: a variable, a field path of the last value, or
## "x: y" for x.y.
function [v, ok] = lookup (ws, last, lhs)
  v = [];
  ok = false;
  path = strsplit (strrep (lhs, ": ", "."), ".");
  if (isempty (lhs))
    path = {last};
  elseif (! isfield (ws, path{1}))
    path = [{last}, path];
  endif
  if (! isfield (ws, path{1}))
    return;
  endif
  v = ws.(path{1});
  for k = 2:numel (path)
    if (! isstruct (v) || ! isfield (v, path{k}))
      return;
    endif
    v = v.(path{k});
  endfor
  ok = true;
endfunction

function s = disp_value (v)
  if (ischar (v))
    s = ["'" v "'"];
  else
    s = strtrim (disp (v));
    s = regexprep (s, '\s+', " ");
  endif
endfunction
