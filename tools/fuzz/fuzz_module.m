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
## @deftypefn  {} {} fuzz_module (@var{name}, @var{seed}, @var{first}, @var{last})
## @deftypefnx {} {@var{src} =} fuzz_module (@var{name}, @var{seed}, @var{k})
## Call function @var{name} with the generated argument lists number
## @var{first} to @var{last} of seed @var{seed}, each inside try/catch: an
## Octave error is a pass.  Before each call it prints the line
## @samp{CALL @var{k} @var{src}}, @var{src} being the call as Octave
## source, and flushes stdout, so that whoever watches the output knows
## which call was running when the process died or hung.  At the end it
## prints @samp{DONE @var{calls} @var{returned} @var{errors} @var{seconds}
## @var{k}}: the counts, then the time of the slowest call and its number.
##
## Call @var{k} depends only on @var{name}, @var{seed} and @var{k}: with
## three arguments the function returns its source without calling it.
##
## The well-formed arguments of the time-duration, date and chrono families
## are scalars in about half of the lists; in the others each number, each
## struct field and each text may be an array (numbers, a struct with array
## fields, a struct array, a cell of texts) of one shape per list, now and
## then of another shape, so that the size rule is met and broken.
##
## The arguments are Octave expressions (evaluated when the call runs), so
## the source reproduces the call on its own.  Each list has 0 to
## @var{max} + 2 arguments (@pxref{fuzz_table}) and is a mix of values that
## the function's family accepts and hostile ones: NaN, infinities, signed
## zeros, huge and tiny magnitudes, integer types, single, logical, texts,
## double-quoted strings, structs and struct arrays, cells, empty arrays of
## odd shapes, complex, sparse, ranges, function handles.
## @end deftypefn

function src = fuzz_module (name, seed, first, last)

  info = fuzz_table (name);
  if (nargin == 3)
    src = call_source (name, info, seed, first);
    return;
  endif

  if (! any (exist (name) == [2, 3, 5]))
    error ("fuzz_module: no function %s on the path", name);
  endif
  returned = 0;
  errors = 0;
  slowest = 0;
  slowest_k = first;
  for k = first:last
    s = call_source (name, info, seed, k);
    printf ("CALL %d %s\n", k, s);
    fflush (stdout);
    t = tic ();
    try
      eval ([s ";"]);
      returned++;
    catch
      errors++;
    end_try_catch
    t = toc (t);
    if (t > slowest)
      slowest = t;
      slowest_k = k;
    endif
  endfor
  printf ("DONE %d %d %d %.3f %d\n", last - first + 1, returned, errors,
          slowest, slowest_k);

endfunction

## ---- One call -------------------------------------------------------------

function s = call_source (name, info, seed, k)
  h = mod (sum (double (name) .* (1:numel (name))), 1e6);
  rand ("twister", mod (seed * 1000003 + k * 7919 + h * 104729, 2^32));
  if (strcmp (info.family, "stream"))
    s = stream_source (name);
    return;
  endif

  ## Count: half the time one the function accepts, else any of 0..max+2.
  if (rand () < 0.5)
    n = info.min + randi (info.max - info.min + 1) - 1;
  else
    n = randi (info.max + 3) - 1;
  endif
  if (info.never_empty && n == 0)
    n = randi (info.max + 3);
  endif

  args = well_formed (info, n);

  ## A third of the lists stay well-formed, the others get hostile values
  ## at some or all positions.
  r = rand ();
  if (r < 0.35)
    p = 0;
  elseif (r < 0.8)
    p = 0.3;
  else
    p = 1;
  endif
  for i = 1:n
    if (rand () < p)
      args{i} = hostile (info.family);
    endif
  endfor
  s = sprintf ("%s (%s)", name, strjoin (args, ", "));
endfunction

## N well-formed arguments for the family: the roles of the table first,
## then whatever the family pads with.
function args = well_formed (info, n)
  shape = [];
  if (info.elementwise)
    shape = call_shape ();
  endif
  switch (info.family)
    case "time_duration"
      args = gen_time_duration (info.roles, n, shape);
    case "date_time"
      args = gen_date_time (info.roles, n, shape);
    case "chrono_duration"
      args = gen_chrono_duration (info.roles, n, shape);
    case "accumulators"
      args = gen_accumulators (info.roles, n);
    otherwise
      args = {};
  endswitch
  while (numel (args) < n)
    args{end+1} = any_plain ();
  endwhile
  args = args(1:n);
endfunction

## ---- Helpers --------------------------------------------------------------

function v = pick (c)
  v = c{randi (numel (c))};
endfunction

function s = num (x)
  s = sprintf ("%.17g", x);
endfunction

function s = quoted (t)
  s = ["'" strrep(t, "'", "''") "'"];
endfunction

## A literal row of N numbers drawn from POOL (a numeric vector).
function s = row_literal (pool, n)
  x = pool(randi (numel (pool), 1, n));
  s = ["[" strjoin(arrayfun (@num, x, "uniformoutput", false), " ") "]"];
endfunction

## ---- Arrays of the elementwise families ---------------------------------

## The shape of the arrays of one argument list: [] for scalars only.
function shape = call_shape ()
  if (rand () < 0.5)
    shape = [];
  else
    shape = pick ({[1, 3], [3, 1], [2, 2], [1, 1], [1, 0], [0, 0], [2, 1, 2], [1, 200]});
  endif
endfunction

## The shape of one argument: mostly the list's, sometimes a scalar,
## rarely another shape.
function shape = arg_shape (shape)
  if (isempty (shape))
    return;
  endif
  r = rand ();
  if (r < 0.2)
    shape = [];
  elseif (r < 0.27)
    shape = pick ({[1, 2], [2, 1], [3, 3], [0, 1]});
  endif
endfunction

## An argument of SHAPE ([] for a scalar) whose elements are drawn by DRAW
## (a function returning the source of one number).
function s = numbers_of (shape, draw)
  if (isempty (shape))
    s = draw ();
    return;
  endif
  k = prod (shape);
  if (k == 0)
    s = sprintf ("zeros (%s)", strjoin (arrayfun (@num, shape, "uniformoutput", false), ", "));
    return;
  endif
  x = arrayfun (@(i) draw (), 1:k, "uniformoutput", false);
  dims = strjoin (arrayfun (@num, shape, "uniformoutput", false), ", ");
  s = sprintf ("reshape ([%s], %s)", strjoin (x, ", "), dims);
  if (rand () < 0.1)
    s = sprintf ("int64 (%s)", s);
  endif
endfunction

## A cell array of SHAPE of texts drawn by DRAW.
function s = cell_of (shape, draw)
  k = prod (shape);
  x = arrayfun (@(i) draw (), 1:k, "uniformoutput", false);
  dims = strjoin (arrayfun (@num, shape, "uniformoutput", false), ", ");
  s = sprintf ("reshape ({%s}, %s)", strjoin (x, ", "), dims);
endfunction

function s = any_plain ()
  s = pick ({"0", "1", "-1", "[]", "'x'", "2.5", "NaN", "10"});
endfunction

## ---- Hostile values ---------------------------------------------------------

function s = hostile (family)
  persistent pool
  if (isempty (pool))
    pool = {
      ## numbers
      "NaN", "-NaN", "Inf", "-Inf", "0", "-0", "0.5", "-0.5", "2.5", "-1", "-7", ...
      "realmax", "-realmax", "realmin", "-realmin", "5e-324", "1e308", "1e-308", ...
      "2^31", "-2^31", "2^31-1", "2^32", "-2^32", "2^32+1", "2^53", "-2^53", ...
      "2^53+2", "2^63", "-2^63", "2^64", "-2^64", "1e19", "-1e19", "1e15", ...
      "pi", "-pi*1e10", ...
      ## integer types, single, logical
      "int8(-128)", "int8(127)", "uint8(255)", "int16(-32768)", "uint16(65535)", ...
      "int32(-2147483648)", "int32(2147483647)", "uint32(4294967295)", ...
      "intmin('int64')", "intmax('int64')", "intmax('uint64')", "uint64(0)", ...
      "int64(-1)", "int8([1 2 3])", "uint8([])", "int32(zeros(0,3))", ...
      "single(NaN)", "single(Inf)", "-single(Inf)", "single(3.5)", "realmax('single')", ...
      "single([1 NaN 3])", "single([])", ...
      "true", "false", "[true false true]", "logical([])", "true(2,2)", ...
      ## texts
      "''", '""', "' '", "'x'", "'garbage'", "'pos_infin'", "'neg_infin'", ...
      "'not_a_date_time'", "'max_date_time'", "'min_date_time'", "'+infinity'", ...
      "'-infinity'", "'Pos_infin'", "'nan'", "'Inf'", "'1:2:3'", "'-'", "'.'", ...
      "':::'", "'::'", "'1,2,3'", "'--1'", "'1:2:3.'", "'.5'", "'-1:-2:-3'", ...
      "'99999999999999999999:00:00'", "'00:00:99999999999999999999'", ...
      "'2562047788:00:54.775808'", "'-2562047789:00:00'", ...
      "'1:2:3.12345678901234567890'", "'1:2:3:4:5:6'", ...
      "repmat('9', 1, 5000)", "repmat('x', 1, 100000)", "repmat(':', 1, 1000)", ...
      "char(zeros(1, 3))", "char([255 254 0 1])", "['ab'; 'cd']", "char(zeros(0, 5))", ...
      '"double\tquoted\n"', '"01:00:00"', '"seconds"', '"right"', ...
      "'seconds'", "'SECONDS'", "'right'", "'left'", "'lazy'", "'immediate'", ...
      "'hours'", "'nanoseconds'", "'ns'", ...
      ## structs
      "struct ()", "struct ('hours', {})", "struct ('hours', {1, 2})", ...
      "struct ('a', 1)", "struct ('hours', 'x')", "struct ('hours', {{1}})", ...
      "struct ('hours', [1 2 3])", "struct ('hours', 1+2i)", ...
      "struct ('hours', struct ())", "struct ('hours', NaN, 'minutes', Inf, 'seconds', -Inf, 'fractional_seconds', 2^63)", ...
      "struct ('hours', 2^63, 'minutes', -2^63)", "struct ('fractional_seconds', -2^64)", ...
      "struct ('hours', 1, 'minutes', 2, 'seconds', 3, 'extra', {{}})", ...
      "struct ('tm_year', 105, 'tm_mon', 0)", ...
      "struct ('tm_year', NaN, 'tm_mon', Inf, 'tm_mday', -Inf)", ...
      "struct ('tm_year', 2^40, 'tm_mon', -2^31, 'tm_mday', 2^31, 'tm_hour', 2^63)", ...
      "struct ('tm_year', {105, 106}, 'tm_mon', 0, 'tm_mday', 1)", ...
      "struct ('tm_year', 'x', 'tm_mon', {{}}, 'tm_mday', [])", ...
      "struct ('count', 1, 'unit', 'seconds')", ...
      ## cells
      "{}", "{1}", "{1, 'a'}", "cell (2, 3)", "{[]}", "{'seconds'}", "{1; 2}", ...
      ## empty and odd shapes
      "[]", "zeros (0, 3)", "zeros (3, 0)", "zeros (0, 0, 5)", "zeros (1, 0)", ...
      "ones (2, 2, 2)", "NaN (2, 2)", "Inf (1, 3)", "zeros (1, 1, 0)", ...
      ## complex
      "1+2i", "complex (1, 0)", "[1+1i, 2]", "complex (NaN, NaN)", "single (1i)", ...
      "complex (zeros (0, 1))", ...
      ## sparse
      "sparse (3, 3)", "sparse ([1 0 NaN])", "speye (4)", "sparse (1e6, 1e6)", ...
      "sparse (2^31, 1)", "sparse ([true false])", "sparse (1i)", "sparse (zeros (0, 2))", ...
      ## ranges
      "1:5", "0:-1", "1:0.5:3", "-(1:4)", "-1e308:1e307:1e308", "1:2^40", ...
      "(1:3)'", "int8(1):int8(3)", ...
      ## other kinds
      "@sin", "@() 1", ...
    };
  endif
  extras = {};
  switch (family)
    case "time_duration"
      extras = {"'01:30:00.25'", "'-01:30:00'", "'23:59:59.999999'", "'1'", ...
                "'1:2'", "'0:0:0.0000001'", "struct ('minutes', 5)", ...
                "2562047788", "-2562047788", "9223372036854"};
    case "chrono_duration"
      extras = {"'sec'", "'hr'", "'mins'", "' seconds'", "'parsecs'", ...
                "'Min'", "'MS'", "'us'", "'h'", "-2^63", "9223372036854775807"};
    case "date_time"
      extras = {"4294967294", "2232399", "5373485", "1399", "10000", "67536", ...
                "13", "1e12", "-1e12", "9223372036855", "'2026-02-30'", ...
                "'2026-12-13 25:00'", "'CET-1CEST,M3.5.0'", "{'2026-01-01', 5}", ...
                "struct ('date', 'pos_infin')", "struct ('year', NaN, 'month', 1, 'day', 1)", ...
                "struct ('date', struct ('year', 2026, 'month', 1, 'day', 1))", ...
                "struct ('year', {2026, 'x'}, 'month', 1, 'day', 1)"};
    case "accumulators"
      extras = {"'Lazy'", "'lazy '", "'Right'", "'right '", "sin (1:1000)", ...
                "repmat (NaN, 1, 100)", "[1 NaN 3]", "[-Inf Inf]", "ones (5, 2)", ...
                "2", "6", "1e-9", "0.999"};
  endswitch
  if (! isempty (extras) && rand () < 0.25)
    s = pick (extras);
  else
    s = pick (pool);
  endif
endfunction

## ---- Time durations ---------------------------------------------------------

function args = gen_time_duration (roles, n, shape)
  if (isempty (roles))
    roles = pick ({"d", "dd", "di"});
  endif
  args = {};
  for r = roles
    switch (r)
      case "d"
        args = [args, td_group(shape)];
      case "i"
        args{end+1} = numbers_of (arg_shape (shape), @td_integer);
      case "x"
        args{end+1} = texts_of (arg_shape (shape), @td_iso_text);
      otherwise
        args{end+1} = numbers_of (arg_shape (shape), @td_number);
    endswitch
  endfor
  while (numel (args) < n)
    args{end+1} = numbers_of (arg_shape (shape), @td_number);
  endwhile
endfunction

function s = td_integer ()
  s = pick ({"2", "3", "-2", "1", "0", "-1", "0.5", "2.9", "-2.9", "7", "1000", ...
             "2^31-1", "-2^31", "2^31", "2^32+2", "1e10", "-0", "NaN"});
endfunction

function s = td_text ()
  s = pick ({"'01:30:00.25'", "'-01:30:00'", "'10:00:01'", "'0:0:0.1234567'", ...
             "'25:61:61'", "'pos_infin'", "'neg_infin'", "'not_a_date_time'", ...
             "'max_date_time'", "'min_date_time'", "'1'", "'1:2'", "'1-2-3'", ...
             "'2562047788:00:54.775807'", "'-2562047788:00:54.775808'", ...
             "'1:2:3.000000001'", '"01:00:00"', "'00:00:00'", "'-0:0:1'", ...
             "'999999999:9999:9999.9999999'", "'+1:2:3'", "'+infinity'", ...
             "'-infinity'", "'2562047788:00:54.775805'", "'-2562047788:00:54.775807'", ...
             "'9223372036854775807:0:0'", "'99999999999999999999'", "'3000000000-1,2.5'"});
endfunction

## An ISO duration text: well formed, at the range's ends, or nearly so.
function s = td_iso_text ()
  s = pick ({"'013000'", "'-013000.25'", "'1230405'", "'000000.1234567'", ...
             "'25620477880054.775805'", "'-25620477880054.775807'", ...
             "'25620477880054.775806'", "'99999999999999999999990000'", ...
             "'016000'", "'13000'", "'0130'", "'013000.'", "'+013000'", ...
             "'+infinity'", "'-infinity'", "'not-a-date-time'", "'pos_infin'", ...
             "'01:30:00'", "''", "'-'", "'0000000000000000000000000000000000000000'"});
endfunction

## The record of a special value, as the functions return it.
function s = td_special_record ()
  s = pick ({"struct ('hours', 2562047788, 'minutes', 0, 'seconds', 54, 'fractional_seconds', 775807, 'total_seconds', 9223372036854)", ...
             "struct ('hours', -2562047788, 'minutes', 0, 'seconds', -54, 'fractional_seconds', -775808)", ...
             "struct ('hours', 2562047788, 'minutes', 0, 'seconds', 54, 'fractional_seconds', 775806)", ...
             "struct ('hours', 2562047788, 'minutes', 0, 'seconds', 54, 'fractional_seconds', [775805 775806 775807 775808])", ...
             "struct ('value', 'pos_infin')", "struct ('value', 'not_a_date_time')", ...
             "struct ('value', {'neg_infin', 'min_date_time'})", "struct ('value', {{'pos_infin'; 'x'}})", ...
             "struct ('value', 5)", "struct ('value', {{}})", "struct ('value', 'pos_infin', 'hours', 1)"});
endfunction

function c = td_group (shape)
  r = rand ();
  if (r < 0.3)
    c = arrayfun (@(i) numbers_of (arg_shape (shape), @td_number), 1:3, "uniformoutput", false);
  elseif (r < 0.45)
    c = arrayfun (@(i) numbers_of (arg_shape (shape), @td_number), 1:4, "uniformoutput", false);
  elseif (r < 0.65)
    sh = arg_shape (shape);
    if (isempty (shape))
      c = {td_text()};
    elseif (isempty (sh))
      c = {cell_of([1, 1], @td_text)};
    else
      c = {cell_of(sh, @td_text)};
    endif
  elseif (r < 0.7)
    c = {td_special_record()};
  else
    fields = {"hours", "minutes", "seconds", "fractional_seconds"};
    parts = {};
    as_struct_array = ! isempty (shape) && rand () < 0.3;
    for f = fields
      if (rand () < 0.6)
        v = numbers_of (arg_shape (shape), @td_number);
        if (as_struct_array)
          v = sprintf ("num2cell (%s)", v);
        endif
        parts{end+1} = sprintf ("'%s', %s", f{1}, v);
      endif
    endfor
    if (rand () < 0.2)
      parts{end+1} = "'extra', 5";
    endif
    c = {sprintf("struct (%s)", strjoin (parts, ", "))};
  endif
endfunction

function s = td_number ()
  if (rand () < 0.02)
    s = pick ({"NaN", "Inf", "-Inf"});
  elseif (rand () < 0.7)
    s = num (randi ([-100, 100]));
  else
    s = pick ({"0", "-0", "59", "60", "3600", "1.5", "-2.9", "123456789", ...
               "999999", "1000000", "2562047788", "-2562047788", "9223372036", ...
               "9223372036854", "1e15", "2^62", "-2^62", "2^63", "-2^63"});
  endif
endfunction

## ---- Dates and points in time -------------------------------------------------

function args = gen_date_time (roles, n, shape)
  if (isempty (roles))
    roles = pick ({"s", "t", "j", "y", "ym", "nn"});
  endif
  args = {};
  for r = roles
    switch (r)
      case "s"
        args{end+1} = tm_struct (shape);
      case "t"
        args{end+1} = numbers_of (arg_shape (shape), @date_seconds);
      case "j"
        args{end+1} = numbers_of (arg_shape (shape), @date_day_number);
      case "y"
        args{end+1} = numbers_of (arg_shape (shape), @date_year);
      case "m"
        args{end+1} = numbers_of (arg_shape (shape), @date_month);
      case "D"
        args = [args, date_group(shape)];
      case "P"
        args{end+1} = ptime_arg (shape);
      case "X"
        args{end+1} = texts_of (shape, @() pick ({date_text(), ptime_text()}));
      case "N"
        args{end+1} = numbers_of (arg_shape (shape), @date_count);
      case "n"
        args{end+1} = numbers_of (arg_shape (shape), @datenum_number);
      case "Z"
        args{end+1} = texts_of (arg_shape (shape), @zone_text);
      case "d"
        args = [args, td_group(shape)];
      otherwise
        args{end+1} = pick ({date_year(), date_month(), "1", "0"});
    endswitch
  endfor
endfunction

function s = date_seconds ()
  s = pick ({"0", "-1", "1.9", "1118158776", "1e12", "-1e12", "2^31", ...
             "253402300799", "253402300800", "-1.5e10", "-17987443200", ...
             "9223372036854", "9223372036855", num(randi (2e9)), "NaN"});
endfunction

function s = date_day_number ()
  s = pick ({"2451545", "2232400", "2232399", "5373484", "5373485", ...
             "4294967294", "-2", "2451545.7", "0", "2^32+2451545", ...
             num(2232400 + randi (3141084)), "Inf"});
endfunction

function s = date_year ()
  s = pick ({"1400", "1399", "2000", "1900", "2024", "9999", "10000", "67536", ...
             "0", "-1", "2^31", num(1400 + randi (8599))});
endfunction

function s = date_month ()
  s = pick ({num(randi (12)), num(randi (12)), "0", "13", "-1", "65537", "2.5"});
endfunction

## One text, or a cell array of SHAPE of texts (one time in five a cell of
## one text for every element).
function s = texts_of (shape, draw)
  if (isempty (shape))
    s = draw ();
  elseif (rand () < 0.2)
    s = cell_of ([1, 1], draw);
  else
    s = cell_of (shape, draw);
  endif
endfunction

function s = date_text ()
  s = pick ({"'2026-12-13'", "'2026-Dec-13'", "'2026/12/13'", "'2026-december-13'", ...
             "'20261213'", "'2024-02-29'", "'2023-02-29'", "'1400-01-01'", ...
             "'9999-12-31'", "'1399-12-31'", "'10000-01-01'", "'2026-13-01'", ...
             "'2026-1-5'", "'not_a_date_time'", "'pos_infin'", "'neg_infin'", ...
             "'min_date_time'", "'max_date_time'", "'+infinity'", "'-infinity'", ...
             "'not-a-date-time'", "'x'", "''", "'2026-12-13x'", "' 2026-12-13'", ...
             "'2026121'", "'2026-Dez-13'"});
endfunction

function s = ptime_text ()
  s = pick ({"'2026-12-13 10:15:30.25'", "'2026-Dec-13 10:15:30.250000'", ...
             "'20261213T101530.25'", "'2026-12-13T10:15:30.25'", "'2026-12-13'", ...
             "'2026-12-13 23:59:59.9999999'", "'9999-12-31 23:59:59.999999'", ...
             "'1400-01-01 00:00:00'", "'2026-12-13 24:00:00'", "'2026-12-13 10:60'", ...
             "'2026-12-13 10'", "'2026-12-13 10:00:00.'", "'20261213T10'", ...
             "'2026-03-29 02:30:00'", "'2026-10-25 02:30:00'", "'pos_infin'", ...
             "'neg_infin'", "'not_a_date_time'", "'max_date_time'", "'min_date_time'", ...
             "'+infinity'", "'x'", "''"});
endfunction

## A date in any form: three numbers, a text, a record (of arrays, or a
## struct array), the record of a special date.
function c = date_group (shape)
  r = rand ();
  if (r < 0.25)
    c = {numbers_of(arg_shape (shape), @date_year), ...
         numbers_of(arg_shape (shape), @date_month), ...
         numbers_of(arg_shape (shape), @date_mday)};
  elseif (r < 0.55)
    c = {texts_of(arg_shape (shape), @date_text)};
  elseif (r < 0.65)
    c = {pick({"struct ('year', NaN, 'month', NaN, 'day', NaN)", ...
               "struct ('year', Inf, 'month', Inf, 'day', Inf)", ...
               "struct ('year', [-Inf 2026], 'month', [-Inf 1], 'day', [-Inf 31])", ...
               "struct ('year', Inf, 'month', NaN, 'day', Inf)"})};
  else
    c = {date_record(shape)};
  endif
endfunction

function s = date_record (shape)
  parts = {};
  as_struct_array = ! isempty (shape) && rand () < 0.3;
  draws = {"year", @date_year; "month", @date_month; "day", @date_mday};
  for i = 1:3
    if (rand () < 0.95)
      v = numbers_of (arg_shape (shape), draws{i, 2});
      if (as_struct_array)
        v = sprintf ("num2cell (%s)", v);
      endif
      parts{end+1} = sprintf ("'%s', %s", draws{i, 1}, v);
    endif
  endfor
  s = sprintf ("struct (%s)", strjoin (parts, ", "));
endfunction

function s = date_mday ()
  s = pick ({num(randi (28)), num(randi (31)), "29", "30", "31", "0", "32", "1.5", "NaN"});
endfunction

## A point in time in any form: a text, a record (date and time of day,
## of arrays, or a struct array of records), the records of special points.
function s = ptime_arg (shape)
  r = rand ();
  if (r < 0.45)
    s = texts_of (arg_shape (shape), @ptime_text);
  elseif (r < 0.55)
    s = pick ({"struct ('date', 'pos_infin')", "struct ('date', '+infinity')", ...
               "struct ('date', struct ('year', NaN, 'month', NaN, 'day', NaN), 'time_of_day', struct ())", ...
               "struct ('date', struct ('year', Inf, 'month', Inf, 'day', Inf), 'time_of_day', 5)", ...
               "[boost_ptime_from_string('2026-01-01'), boost_ptime_from_string('pos_infin')]"});
  else
    tod = td_group (arg_shape (shape));
    if (numel (tod) != 1 || rand () < 0.1)
      tod = {"struct ('hours', 1)"};
    endif
    s = sprintf ("struct ('date', %s, 'time_of_day', %s)", date_record (arg_shape (shape)), tod{1});
  endif
endfunction

function s = date_count ()
  s = pick ({"1", "-1", "0", "30", "12", "-13", "365", "0.5", "-2.9", "1e6", ...
             "2^62", "-2^63", "1e19", "1e300", "NaN", "Inf", "-Inf", num(randi ([-5000, 5000]))});
endfunction

function s = datenum_number ()
  s = pick ({"740329.5", "511070", "3652425", "3652425.9999999", "3652426", ...
             "511069.9999999", "0", "-1", "1e300", "NaN", "Inf", "-Inf", ...
             num(511070 + rand () * 3141355)});
endfunction

function s = zone_text ()
  s = pick ({"'CET-1CEST,M3.5.0,M10.5.0/3'", "'EST5EDT,M3.2.0,M11.1.0'", "'UTC0'", ...
             "'IST-5:30'", "'NZST-12NZDT-13,M9.5.0,M4.1.0/3'", "'AEST-10AEDT,M10.1.0,M4.1.0/3'", ...
             "'x'", "''", "'CET-1CEST,M3.5.0'", "'AAA+25'", "'ABC-1DEF,J60/2,J300'", ...
             "'<+03>-3'", "'CET-1CEST,M13.5.0,M10.5.0'", "'CET-1CEST-25:00,M3.5.0,M10.5.0'", ...
             "'A-99:99:99B'", "'CET'", "'CET-1CEST,M3.5.0/-1,M10.5.0/30'"});
endfunction

function s = tm_struct (shape)
  parts = {};
  as_struct_array = ! isempty (shape) && rand () < 0.3;
  vals = {"tm_year", {"105", "100", "70", "-500", "-501", "8099", "0", "105.9", "2^31", num(randi (8000) - 400)}
          "tm_mon", {num(randi (12) - 1), num(randi (12) - 1), "12", "-1"}
          "tm_mday", {num(randi (31)), num(randi (28)), "0", "32", "29", "30"}
          "tm_hour", {"0", "1", "23", "24", "25", "-1", "2^40"}
          "tm_min", {"0", "59", "60", "-1"}
          "tm_sec", {"0", "59", "61", "-1", "1e18"}};
  for i = 1:rows (vals)
    required = i <= 3;
    if ((required && rand () < 0.93) || (! required && rand () < 0.5))
      v = numbers_of (arg_shape (shape), @() pick (vals{i, 2}));
      if (as_struct_array)
        v = sprintf ("num2cell (%s)", v);
      endif
      parts{end+1} = sprintf ("'%s', %s", vals{i, 1}, v);
    endif
  endfor
  if (rand () < 0.15)
    parts{end+1} = "'tm_isdst', 1";
  endif
  s = sprintf ("struct (%s)", strjoin (parts, ", "));
endfunction

## ---- Chrono durations ---------------------------------------------------------

function args = gen_chrono_duration (roles, n, shape)
  if (isempty (roles))
    roles = pick ({"nunu", "nuf", "nuu", "nu"});
  endif
  ## A quarter of the lists stay at the edges of the 64-bit counts, where
  ## the arithmetic can overflow or trap.
  edge = rand () < 0.25;
  args = {};
  for r = roles
    switch (r)
      case "n"
        if (edge)
          args{end+1} = numbers_of (arg_shape (shape), @() pick ({"-2^63", ...
                               "-9223372036854775807", "2^63", "9223372036854775807", ...
                               "2^62", "-2^62", "-1", "1", "0"}));
        else
          args{end+1} = numbers_of (arg_shape (shape), @chrono_number);
        endif
      case "u"
        if (edge)
          args{end+1} = pick ({"'ns'", "'nanoseconds'", "'NS'", "'us'", "'h'"});
        else
          args{end+1} = chrono_unit ();
        endif
      case "f"
        if (edge)
          args{end+1} = numbers_of (arg_shape (shape), @() pick ({"-1", "-1", ...
                               "0", "1", "2", "-2^63", "2^63"}));
        else
          args{end+1} = numbers_of (arg_shape (shape), @() pick ({"2", "3", "-1", ...
                               "0", "0.5", "-0.9", "1.9", "7", "2.5", "-0", "1e10", ...
                               "2^31", "2^62", "-2^63", "2^63", "1e19"}));
        endif
    endswitch
  endfor
  while (numel (args) < n)
    args{end+1} = pick ({chrono_number(), chrono_unit()});
  endwhile
endfunction

function s = chrono_number ()
  if (rand () < 0.6)
    s = num (randi ([-1000, 1000]));
  else
    s = pick ({"0", "-0", "1.9", "-1.9", "0.5", "0.9", "60", "3600", "2562047", ...
               "2562048", "-2562048", "153722867", "153722868", "9223372036", ...
               "9223372037", "9223372036854", "9223372036855", ...
               "9223372036854775", "9223372036854776", "2^31", "-2^31", ...
               "2^32", "1e18", "1e19", "-1e19"});
  endif
endfunction

function s = chrono_unit ()
  names = {"hours", "hour", "h", "minutes", "minute", "min", "seconds", ...
           "second", "s", "milliseconds", "millisecond", "ms", ...
           "microseconds", "microsecond", "us", "nanoseconds", "nanosecond", "ns"};
  r = rand ();
  if (r < 0.7)
    s = quoted (pick (names));
  elseif (r < 0.85)
    t = pick (names);
    up = rand (size (t)) < 0.5;
    t(up) = toupper (t(up));
    s = quoted (t);
  else
    s = pick ({"'sec'", "'hr'", "'mins'", "'msec'", "'usec'", "' seconds'", ...
               "''", "'parsecs'", '"seconds"', "'seconds '", "'S'"});
  endif
endfunction

## ---- Streams ------------------------------------------------------------------

## A stream's life as Octave source: it is made (well-formed or not), then
## 1 to 10 operations in a random order, each in try/catch so that a
## refused one does not end the life: chunks with and without weights,
## well-formed or hostile, reads, copies, display, deletion, calls of
## the registry with ids of its own making, and streams rebuilt from the
## stream's state, as it is or damaged and forged (fuzz_state).  The variable s is cleared
## first and last, so that a call depends on nothing before it.
function s = stream_source (name)
  kinds = {"count", "D", ""; "min", "D", ""; "max", "D", "";
           "sum_and_variants", "D", ""; "mean_and_variants", "D", "";
           "variance_and_variants", "D", "M"; "moment", "D", "K";
           "weighted_mean_and_variants", "D", ""; "covariance", "2", "";
           "error_of_mean", "D", ""; "skewness", "D", ""; "kurtosis", "D", "";
           "weighted_skewness", "D", ""; "weighted_kurtosis", "D", "";
           "weighted_moment", "D", "K"; "weighted_sum_and_variants", "D", "";
           "weighted_variance_and_variants", "D", "M";
           "weighted_covariance", "2", ""; "median_and_variants", "D", "CC";
           "p_square_quantile_and_variants", "D", "P";
           "weighted_p_square_quantile_and_variants", "D", "P";
           "extended_p_square", "D", "V"; "weighted_extended_p_square", "D", "V";
           "density", "D", "CC"; "weighted_density", "D", "CC";
           "p_square_cumulative_distribution", "D", "C";
           "weighted_p_square_cumulative_distribution", "D", "C";
           "tail", "D", "CT"; "tail_quantile", "D", "CT";
           "tail_variate", "2", "CT"; "weighted_tail_quantile", "D", "CT";
           "coherent_tail_mean", "D", "C"; "non_coherent_tail_mean", "D", "C";
           "pot_tail_mean", "D", "H"; "pot_quantile_and_variants", "D", "PH";
           "peaks_over_threshold_and_variants", "D", "H";
           "weighted_peaks_over_threshold_and_variants", "D", "H"};
  i = randi (rows (kinds));
  [fname, data_role, option_roles] = kinds{i, :};
  r = rand ();
  if (r < 0.7)
    fname = quoted (fname);
  elseif (r < 0.85)
    fname = quoted (["boost_accumulators_" fname]);
  else
    fname = pick ({"'density'", "'tail'", "'foo'", "'boost_accumulators_'", ...
                   "''", "'Count'", hostile("accumulators")});
  endif
  options = {};
  if (! isempty (option_roles))
    options = gen_accumulators (option_roles, numel (option_roles));
    if (rand () < 0.3)   # the options that may be left out, left out
      options = options(1:randi ([0, numel(options)]));
    endif
  endif
  if (rand () < 0.15)
    options{end+1} = hostile ("accumulators");
  endif
  make = sprintf ("%s (%s)", name, strjoin ([{fname}, options], ", "));
  ops = {};
  for j = 1:randi (10)
    [d, n, rows_d] = acc_data (1 + strcmp (data_role, "2"));
    if (rand () < 0.15)
      d = hostile ("accumulators");
    endif
    switch (randi (12))
      case {1, 2, 3}
        op = sprintf ("add (s, %s)", d);
      case {4, 5}
        w = acc_weights (ifelse_rows (data_role, n, rows_d));
        if (rand () < 0.15)
          w = hostile ("accumulators");
        endif
        op = sprintf ("s.add (%s, %s)", d, w);
      case 6
        op = pick ({"result (s)", "s.result ()", "disp (s)"});
      case 7
        op = pick ({"s2 = s; clear s2", "s2 = s; add (s2, 1); clear s2", ...
                    "delete (s)", "add (s)", "add (s, 1, 2, 3)"});
      case 8
        op = sprintf ("__boost_accumulators_stream__ (%s, %s%s)", ...
                      pick ({"'add'", "'result'", "'free'", "'describe'", "'new'", ...
                             "'bogus'", "1", "{}"}), ...
                      pick ({"s.id", "s", "containers.Map ()", "uint64 ([1 2])", "uint64 ([s.id(1), 0])", ...
                             "uint64 ([s.id(1), s.id(2) + 1])", "[1 2]", ...
                             "uint64 (1:3)", "'count'", hostile("accumulators")}), ...
                      pick ({"", ", 1", sprintf(", %s", d)}));
      case {9, 10}   # a stream rebuilt from its state, damaged or not
        if (rand () < 0.25)
          st = "state (s)";
        else
          st = sprintf ("fuzz_state (state (s), %d)", randi (2^31));
        endif
        op = sprintf ("u = boost_accumulators_stream (%s); add (u, %s); r = result (u); delete (u)", st, d);
      otherwise
        op = "r = result (s)";
    endswitch
    ops{end+1} = sprintf ("try, %s; catch, end_try_catch;", op);
  endfor
  s = sprintf ("clear s; s = %s; %s clear s", make, strjoin (ops, " "));
endfunction

function n = ifelse_rows (data_role, n, rows_d)
  if (strcmp (data_role, "2"))
    n = rows_d;
  endif
endfunction

## ---- Statistics ---------------------------------------------------------------

function args = gen_accumulators (roles, n)
  if (isempty (roles))
    roles = ["D", "WCKMTPVH"(randi (8, 1, max (n - 1, 0)))];
    if (rand () < 0.3)
      roles(1) = "2";
    endif
  endif
  while (numel (roles) < n)
    roles(end+1) = "WCKMTPVH"(randi (8));
  endwhile
  args = {};
  numel_data = 0;
  rows_data = 0;
  for r = roles
    switch (r)
      case "D"
        [args{end+1}, numel_data, rows_data] = acc_data (1);
      case "2"
        [args{end+1}, numel_data, rows_data] = acc_data (2);
      case "W"
        args{end+1} = acc_weights (numel_data);
      case "w"
        args{end+1} = acc_weights (rows_data);
      case "C"
        args{end+1} = pick ({"0", "1", "2", "3", "5", "10", "100", "1000", ...
                             "10000", "2.5", "-1", "NaN", "Inf", "uint8(5)", ...
                             "int64(7)", "single(4)", "true"});
      case "K"
        args{end+1} = pick ({"1", "2", "3", "4", "5", "0", "6", "2.5", ...
                             "int8(3)", "NaN", "-1", "single(5)"});
      case "M"
        args{end+1} = pick ({"'lazy'", "'immediate'", '"immediate"', "'Lazy'", ...
                             "'lazy '", "''"});
      case "T"
        args{end+1} = pick ({"'right'", "'left'", '"left"', "'Right'", "''", "'up'"});
      case "P"
        args{end+1} = pick ({"0.5", "0.01", "0.99", "1e-9", "0.999", "0.25", ...
                             "0", "1", "NaN", "-0.5", "2", "single(0.5)"});
      case "V"
        args{end+1} = pick ({"[0.25 0.5 0.75]", "0.5", "[]", "linspace (0.01, 0.99, 20)", ...
                             "linspace (0.01, 0.99, 21)", "[0.75 0.25]", ...
                             "[0.1 0.2; 0.3 0.4]", "[NaN 0.5]", "[0 1]", "[-1 2]", ...
                             "0.5 * ones (1, 20)", "[0.5; 0.9]"});
      case "H"
        args{end+1} = pick ({"0", "1", "2", "3", "-1", "0.5", "1e308", "NaN", ...
                             "Inf", "-Inf", "-2", "single(1)"});
    endswitch
  endfor
endfunction

## A DATA argument: its source, its element count and its row count.  With
## COLS 2, mostly a two-column matrix.  At most 50000 elements, so that no
## well-formed call comes near the hang limit (a P^2 estimator with 10000 cells spends
## 10000 steps on every sample, about 5 s for 50000 samples) and passes
## for a hang.
function [s, n, r] = acc_data (cols)
  x = rand ();
  if (cols == 2 && x < 0.7)
    m = pick ({0, 1, 2, 3, 5, 10, 100, 1000, 10000});
    switch (randi (5))
      case 1
        s = sprintf ("reshape (sin (1:%d), %d, 2)", 2*m, m);
      case 2
        s = sprintf ("[mod((1:%d)' * 7, 11), cos((1:%d)')]", m, m);
      case 3
        s = sprintf ("[NaN(%d, 1), ones(%d, 1)]", m, m);
      case 4
        s = sprintf ("reshape (mod (1:%d, 5), %d, 3)", 3*m, m);
      otherwise
        s = sprintf ("[(1:%d)', NaN(%d, 1)]", m, m);
    endswitch
    n = m * 2 + m * (! isempty (strfind (s, ", 3)")));
    r = m;
    return;
  endif
  if (x < 0.45)
    ## a short literal row or column
    k = randi ([0, 12]);
    pool = [randi([-20, 20], 1, 12), 0.5, -1.25, NaN, Inf, -Inf, 1e300, -1e300, 0];
    s = row_literal (pool, k);
    if (rand () < 0.3 && k > 0)
      s = [s "'"];
      r = k;
    else
      r = 1 - (k == 0);
    endif
    n = k;
  elseif (x < 0.8)
    m = pick ({1, 2, 10, 100, 1000, 5000, 20000});
    switch (randi (9))
      case 1
        s = sprintf ("sin (1:%d)", m);
      case 2
        s = sprintf ("cos ((1:%d)') * 1e3", m);
      case 3
        s = sprintf ("mod ((1:%d) * 7919, 101)", m);
      case 4
        s = sprintf ("repmat (NaN, 1, %d)", m);
      case 5
        s = sprintf ("[NaN(1, %d), 5]", m - 1);
      case 6
        s = sprintf ("int32 (1:%d)", m);
      case 7
        s = sprintf ("single (sin (1:%d))", m);
      case 8
        s = sprintf ("linspace (-1e308, 1e308, %d)", m);
      otherwise
        s = sprintf ("(1:%d)", m);
    endswitch
    n = m;
    r = 1 + (m - 1) * (case_is_column (s));
  else
    c = {"[]", 0, 0; "zeros (1, 0)", 0, 1; "zeros (0, 3)", 0, 0; "5", 1, 1; ...
         "NaN", 1, 1; "Inf", 1, 1; "[1, NaN; 3, 4]", 4, 2; "[Inf, -Inf]", 2, 1; ...
         "ones (2, 3, 2)", 12, 2; "[realmax, realmax]", 2, 1; "[-realmax, realmax]", 2, 1; ...
         "logical ([1 0 1])", 3, 1; "uint8 ([1 2 3])", 3, 1; "sparse ([1 0 2])", 3, 1; ...
         "sin (1:50000)", 50000, 1; "mod ((1:50000)', 3)", 50000, 50000};
    i = randi (rows (c));
    [s, n, r] = c{i, :};
  endif
endfunction

function tf = case_is_column (s)
  tf = ! isempty (strfind (s, "')"));
endfunction

## WEIGHTS for N elements: mostly as many, sometimes one more or one less.
function s = acc_weights (n)
  if (rand () < 0.2)
    n = max (n + pick ({-1, 1}), 0);
  endif
  if (n == 0)
    s = pick ({"[]", "zeros (1, 0)", "zeros (0, 1)"});
    return;
  endif
  s = pick ({sprintf("ones (1, %d)", n), sprintf("linspace (0, 2, %d)", n), ...
             sprintf("mod ((1:%d) * 0.618, 1)", n), sprintf("-ones (%d, 1)", n), ...
             sprintf("[NaN, ones(1, %d)]", n - 1), sprintf("zeros (1, %d)", n), ...
             sprintf("repmat (NaN, 1, %d)", n), sprintf("int8 (ones (1, %d))", n), ...
             sprintf("single (ones (%d, 1))", n), sprintf("1e308 * ones (1, %d)", n), ...
             sprintf("[Inf, ones(1, %d)]", n - 1)});
endfunction
