// Copyright (C) 2026 The octave-boost developers
//
// This file is part of the boost package for Octave.
//
// This program is free software: you can redistribute it and/or modify it
// under the terms of the GNU General Public License as published by the
// Free Software Foundation, either version 3 of the License, or (at your
// option) any later version.
//
// This program is distributed in the hope that it will be useful, but
// WITHOUT ANY WARRANTY; without even the implied warranty of
// MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
// General Public License for more details.
//
// You should have received a copy of the GNU General Public License along
// with this program.  If not, see <https://www.gnu.org/licenses/>.

// Test-only module: exposes the time-duration decoder, the splitting of two
// items, the texts of durations and the point-in-time records, so that
// their rules can be tested on their own, and holds the elementwise
// property tests of the time-duration and date families.  Not part of the
// package.

#include "../../src/time_duration/time_duration_args.h"
#include "../../src/time_duration/time_duration_record.h"
#include "../../src/date_time/date_time_record.h"

#include <boost/date_time/posix_time/time_formatters.hpp>
#include <boost/date_time/time_parsing.hpp>

namespace pt = boost::posix_time;
namespace td = boost_oct::time_duration;

static octave_value
describe (const pt::time_duration& t)
{
  if (t.is_not_a_date_time ())
    return boost_oct::text_value ("not_a_date_time");
  if (t.is_pos_infinity ())
    return boost_oct::text_value ("pos_infin");
  if (t.is_neg_infinity ())
    return boost_oct::text_value ("neg_infin");
  return octave_value (double (t.ticks ()));
}

// The descriptions of D's elements: one value in a scalar call, a cell
// array of the call's size otherwise.
static octave_value
describe_all (const boost_oct::common_size& size, const td::durations& d)
{
  if (size.scalar ())
    return describe (d (0));
  Cell r (size.dims ());
  boost_oct::for_each_element (size, [&] (octave_idx_type i)
  {
    r(i) = describe (d (i));
  });
  return r;
}

BOCT_DEFUN (time_probe, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{r} =} time_probe (@var{kind}, @dots{})
Decode the arguments after @var{kind} as the time-duration functions do.
@var{kind} is @qcode{"one"} (one duration; @var{r} is its tick count or its
special name, or a cell array of them in an array call), @qcode{"at"}
(the same, decoded from the 0-based position given first), or
@qcode{"pair"}, @qcode{"compare"} or @qcode{"integer"} (two items; @var{r}
is a struct with fields @qcode{"split"}, the 0-based position of the second
item, @qcode{"first"} and @qcode{"second"}), or @qcode{"texts"} (the
simple and ISO texts of the durations of the int64 tick counts given,
ours in field @qcode{"ours"} and Boost's in field @qcode{"boost"}, one row
each), or @qcode{"parsed"} (each text of a cell decoded by us and by
Boost's parser alone: two columns of tick counts or error messages), or
@qcode{"ptimes"} (the point-in-time records of int64 tick counts, the
lowest being -infinity, the highest +infinity and the one below it
not-a-date-time).
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const std::string kind = args(0).string_value ();
  const octave_value_list rest = args.slice (1, args.length () - 1);
  boost_oct::common_size size (who);

  if (kind == "one")
    {
      const td::durations d
        = td::parse_time_duration (who, rest, 0, rest.length (), size);
      return describe_all (size, d);
    }
  if (kind == "texts")
    {
      // Our texts of the durations of the given tick counts (int64) beside
      // Boost's own.
      const int64NDArray ticks = rest(0).int64_array_value ();
      const octave_idx_type n = ticks.numel ();
      Cell ours (n, 2), boosts (n, 2);
      for (octave_idx_type i = 0; i < n; i++)
        {
          // The ends of the 64-bit range are the infinities (Boost's
          // constructor cannot negate the lowest).
          const std::int64_t k = ticks(i).value ();
          const pt::time_duration t
            = k == INT64_MIN ? pt::time_duration (pt::neg_infin)
              : k == INT64_MAX ? pt::time_duration (pt::pos_infin)
              : pt::time_duration (0, 0, 0, k);
          ours(i, 0) = td::simple_text (t);
          ours(i, 1) = td::iso_text (t);
          boosts(i, 0) = pt::to_simple_string (t);
          boosts(i, 1) = pt::to_iso_string (t);
        }
      octave_scalar_map r;
      r.setfield ("ours", ours);
      r.setfield ("boost", boosts);
      return r;
    }
  if (kind == "ptimes")
    {
      // The point-in-time records of the int64 tick counts given, their
      // ends being the special points (the lowest -infinity, the highest
      // +infinity, the one below it not-a-date-time).
      const int64NDArray ticks = rest(0).int64_array_value ();
      size.take (rest(0));
      return boost_oct::date_time::each_ptime (who, size, [&] (octave_idx_type i)
      {
        const std::int64_t k = ticks(i).value ();
        if (k == INT64_MIN)
          return pt::ptime (pt::neg_infin);
        if (k == INT64_MAX)
          return pt::ptime (pt::pos_infin);
        if (k == INT64_MAX - 1)
          return pt::ptime (pt::not_a_date_time);
        return pt::ptime (pt::ptime::time_rep_type (k));
      });
    }
  if (kind == "parsed")
    {
      // Each text of the cell given decoded by us and by Boost's delimited
      // parser alone: the tick count, or the message of the exception.
      const Cell texts = rest(0).cell_value ();
      Cell r (texts.numel (), 2);
      for (octave_idx_type i = 0; i < texts.numel (); i++)
        {
          const std::string text = texts(i).string_value ();
          try
            {
              boost_oct::common_size one (who);
              const td::durations d = td::parse_time_duration
                                        (who, octave_value_list (texts(i)),
                                         0, 1, one);
              r(i, 0) = describe (d (0));
            }
          catch (const std::exception& e)
            {
              r(i, 0) = std::string (e.what ());
            }
          try
            {
              r(i, 1) = describe (boost::date_time::str_from_delimited_time_duration
                                    <pt::time_duration, char> (text));
            }
          catch (const std::exception& e)
            {
              r(i, 1) = std::string (e.what ());
            }
        }
      return r;
    }
  if (kind == "at")
    {
      // Decode from the position given first, to the end of the list.
      const int start = rest(0).int_value ();
      const td::durations d
        = td::parse_time_duration (who, rest, start, rest.length (), size);
      return describe_all (size, d);
    }

  td::second_item item = td::second_item::duration;
  if (kind == "compare")
    item = td::second_item::compared_duration;
  else if (kind == "integer")
    item = td::second_item::integer;
  else if (kind != "pair")
    boost_oct::fail (who, "unknown KIND '%s'", kind.c_str ());

  const int q = td::split_two_items (who, rest, item);
  octave_scalar_map r;
  r.setfield ("split", double (q));
  const td::durations first
    = td::parse_time_duration (who, rest, 0, q, size, td::group::first);
  r.setfield ("first", describe_all (size, first));
  if (item == td::second_item::integer)
    r.setfield ("second", octave_value (double (rest(q).long_value ())));
  else
    {
      boost_oct::common_size second_size (who);
      const td::durations second
        = td::parse_time_duration (who, rest, q, rest.length (), second_size,
                                   td::group::second);
      r.setfield ("second", describe_all (second_size, second));
    }
  return r;
}

/*
## One duration: number, struct and text forms, as tick counts (microseconds)
%!shared H, M
%! H = 3600e6; M = 60e6;
%!assert (time_probe ("one", 1, 2, 3), H + 2*M + 3e6)
%!assert (time_probe ("one", 1, 2, 3, 4), H + 2*M + 3e6 + 4)
%!assert (time_probe ("one", 1, -30, 0), -(H + 30*M))
%!assert (time_probe ("one", -1, 30, 0), -(H + 30*M))
%!assert (time_probe ("one", 0, 0, -0, -5), -5)
%!assert (time_probe ("one", 0, 0, 90), 90e6)
%!assert (time_probe ("one", 0, 0, 0, 2500000), 2.5e6)
%!assert (time_probe ("one", 1.9, 0, 0), H)
%!assert (time_probe ("one", int8 (2), single (3), true), 2*H + 3*M + 1e6)
%!assert (time_probe ("one", struct ("minutes", 5)), 5*M)
%!assert (time_probe ("one", struct ()), 0)
%!assert (time_probe ("one", struct ("seconds", 1.9)), 1e6)
%!assert (time_probe ("one", struct ("hours", -1, "minutes", 30)), -(H + 30*M))
%!assert (time_probe ("one", '01:30:00.5'), H + 30*M + 5e5)
%!assert (time_probe ("one", '01:30:00.1234567'), H + 30*M + 123456)
%!assert (time_probe ("one", '-01:30:00'), -(H + 30*M))
%!assert (time_probe ("one", '1-2-3,4'), H + 2*M + 3e6 + 400000)
%!assert (time_probe ("one", "5"), 5*H)
%!assert (time_probe ("one", 'pos_infin'), 'pos_infin')
%!assert (time_probe ("one", 'neg_infin'), 'neg_infin')
%!assert (time_probe ("one", 'not_a_date_time'), 'not_a_date_time')
## max/min_date_time are ordinary durations at the ends of the tick range
%!assert (time_probe ("one", 'max_date_time'), 9223372036854775805)
%!assert (time_probe ("one", 'min_date_time'), -9223372036854775807)
%!error <bad lexical cast> time_probe ("one", 'Pos_infin')
%!error <bad lexical cast> time_probe ("one", ' pos_infin')
%!error <bad lexical cast> time_probe ("one", 'not-a-date-time')
%!error <basic_string> time_probe ("one", '')
%!error <time_probe: a time_duration given as numbers needs hours, minutes and seconds, but only 2 numbers are given from argument 1 on> time_probe ("one", 1, 2)
%!error <time_probe: time_duration is out of range> time_probe ("one", 2562047789, 0, 0)
%!error <time_probe: time_duration is out of range> time_probe ("one", 0, 0, 0, 9223372036854775806)
%!error <time_probe: FRACTIONAL_SECONDS must be a finite value, got -inf> time_probe ("one", 0, 0, 0, -Inf)
%!assert (time_probe ("one", 2562047788, 0, 54, 775805), 9223372036854775805)

## A group that would start at or past the end of the list is refused
%!assert (time_probe ("at", 1, 0, 0, 5), 5e6)
%!error <time_probe: missing the time_duration at argument 3> time_probe ("at", 2, 0)
%!error <time_probe: missing the time_duration at argument 9> time_probe ("at", 8, 0)

## Splitting two items: (kind, arguments, split, first, second)
%!test
%! H = 3600e6; M = 60e6;
%! cases = {
%!   "pair",    {1, 2, 3, 4, 5, 6},          3, H+2*M+3e6, 4*H+5*M+6e6
%!   "pair",    {1, 2, 3, 4, 5, 6, 7},       4, H+2*M+3e6+4, 5*H+6*M+7e6
%!   "pair",    {1, 2, 3, 4, 5, 6, 7, 8},    4, H+2*M+3e6+4, 5*H+6*M+7e6+8
%!   "pair",    {'01:00:00', 2, 0, 0},       1, H, 2*H
%!   "pair",    {struct("hours", 1), '00:00:02', 9}, 1, H, 2e6
%!   "pair",    {1, 0, 0, 'pos_infin', 9},   3, H, 'pos_infin'
%!   "compare", {1, 2, 3, 1, 2, 3},          3, H+2*M+3e6, H+2*M+3e6
%!   "compare", {1, 0, 0, 0, 1, 0, 0},       4, H, H
%!   "compare", {'01:00:00', 1, 0, 0},       1, H, H
%!   "integer", {3, 0, 0, 2},                3, 3*H, 2
%!   "integer", {3, 0, 0, 5, 2},             4, 3*H+5, 2
%!   "integer", {3, 0, 0, 5, 2, 99},         4, 3*H+5, 2
%!   "integer", {'03:00:00', 2},             1, 3*H, 2
%! };
%! for i = 1:rows (cases)
%!   r = time_probe (cases{i,1}, cases{i,2}{:});
%!   assert ({r.split, r.first, r.second}, cases(i,3:5), sprintf ("case %d", i));
%! endfor

## Calls whose number form lacks arguments never read past the list
%!error <time_probe: invalid arguments for first time_duration> time_probe ("compare", 1, 2)
%!error <only 1 number is given from argument 4 on> time_probe ("pair", 1, 2, 3, 4)
%!error <only 2 numbers are given from argument 4 on> time_probe ("compare", 1, 2, 3, 4, 5)
%!error <time_probe: missing the second time_duration> time_probe ("compare", 1, 2, 3)
%!error <time_probe: missing the second time_duration> time_probe ("pair", '01:00:00')
%!error <only 2 numbers are given from argument 1 on> time_probe ("pair", 1, 2)
%!error <only 2 numbers are given from argument 1 on> time_probe ("integer", 1, 2)
%!error <time_probe: missing the integer after the time_duration> time_probe ("integer", 1, 2, 3)
%!error <time_probe: missing the integer after the time_duration> time_probe ("integer", struct ())
## Our texts of durations are Boost's, on random tick counts of every size
## and sign, the ends of the range and the infinities (given by their tick
## counts) included
%!test
%! rand ("seed", 7);
%! m = int64 (10) .^ int64 (randi ([0, 18], 5000, 1));
%! t = int64 (rand (5000, 1) .* double (m)) .* int64 (sign (rand (5000, 1) - 0.5));
%! t = [t; int64([0; 1; -1; 999999; -999999; 1000000; 59999999; 3599999999; ...
%!       360000000000; -360000000001; 9223372036854775805; -9223372036854775807; ...
%!       intmax("int64"); intmin("int64")])];
%! r = time_probe ("texts", t);
%! assert (r.ours, r.boost);
## Texts other than the special names decode as Boost's parser decodes
## them, on random texts of digits, separators and stray characters (the
## plain "H:M:S.F" texts are read without the parser), except that hours
## beyond 2^31 - 1, which Boost cannot read, are read in 64 bits: such a
## text is its hours plus what Boost reads with hours 0, or out of range
%!test
%! rand ("seed", 3);
%! alphabet = "0123456789000000:::::::...-,+ a";
%! t = cell (20000, 1);
%! for i = 1:numel (t)
%!   t{i} = alphabet(randi (numel (alphabet), 1, randi ([0, 16])));
%! endfor
%! plain = arrayfun (@(k) sprintf ("%s%d:%d:%d.%s", repmat ("-", 1, k > 5), ...
%!                                 randi ([0, 999999999]), randi ([0, 9999]), ...
%!                                 randi ([0, 9999]), num2str (randi ([0, 99999999]))), ...
%!                   randi (10, 5000, 1), "UniformOutput", false);
%! t = [t; plain; {"1"; "-1"; "1:2"; "0:0:0.0000001"; "999999999:9999:9999.999999"; ...
%!      "1000000000:0:0"; "0:10000:0"; "1:2:3."; "1:2:3.4.5"; "1:2:3:4"; ...
%!      "+1:2:3"; "1 :2"; "01:30:00.5"; "-0:0:0"; "1:2:3.123456789"; ...
%!      "2562047788:00:54.775805"; "-2562047788:0:54.775807"; "2562047788:0:54.775806"; ...
%!      "9223372036854775807:0"; "9223372036854775808"; "+3000000000-1,2.5"}];
%! for i = 1:1000
%!   t{end+1} = sprintf ("%s%d:%d:%d.%d", repmat ("-", 1, rand () < 0.5), ...
%!                       randi ([2^31, 2562047787 * (1 + 1e6 * (i > 800))]), ...
%!                       randi ([0, 99]), randi ([0, 99]), randi ([0, 999999]));
%! endfor
%! r = time_probe ("parsed", t);
%! ## The hours: the first token between the separators "-:,."
%! hours = regexp (t, '[^-:,.]+', "match", "once");
%! big = ! cellfun (@isempty, regexp (hours, '^\+?\d+$', "once"));
%! big(big) = str2double (hours(big)) > 2147483647;
%! assert (r(! big, 1), r(! big, 2));
%! assert (all (strncmp (r(big, 2), "bad lexical cast", 16)));
%! ## The same texts with hours 0, read by Boost
%! zero = regexprep (t(big), '[^-:,.]+', "0", "once");
%! r0 = time_probe ("parsed", zero);
%! h = str2double (hours(big));
%! negative = strncmp (t(big), "-", 1);
%! ours = r(big, 1);
%! for k = find (cellfun (@isnumeric, r0(:, 2)))'
%!   expected = r0{k, 2} + (1 - 2 * negative(k)) * h(k) * 3600e6;
%!   if (h(k) > 2^63 * (1 + 1e-12))
%!     assert (ours{k}, "bad lexical cast: source type value could not be interpreted as target");
%!   elseif (h(k) >= 2^63 * (1 - 1e-12))
%!     assert (any (strcmp (ours{k}, {"bad lexical cast: source type value could not be interpreted as target", ...
%!                                    "time_probe: time_duration is out of range"})));
%!   elseif (abs (expected) > 9223372036854775807 * (1 + 1e-12))
%!     assert (ours{k}, "time_probe: time_duration is out of range");
%!   elseif (abs (expected) < 9223372036854775807 * (1 - 1e-12))
%!     assert (ours{k}, expected, -1e-12);
%!   endif
%! endfor
%! assert (sum (cellfun (@isnumeric, ours)) > 500);
## Point-in-time records: nested structs of arrays; a special point has
## NaN or +-Inf in its date and the special duration as its time of day,
## in a scalar call as in an array
%!shared day
%! day = int64 (86400e6);
%!test
%! p = time_probe ("ptimes", int64 (2440588) * day + int64 ([0, 1e6; 86399e6, 3600e6 + 5]));
%! assert (fieldnames (p), {"date"; "time_of_day"});
%! assert (p.date, struct ("year", 1970 * ones (2), "month", ones (2), "day", [1, 1; 1, 1]));
%! assert (p.time_of_day.hours, [0, 0; 23, 1]);
%! assert (p.time_of_day.fractional_seconds, [0, 0; 0, 5]);
%! assert (p.time_of_day.total_seconds, [0, 1; 86399, 3600]);
%!test
%! p = time_probe ("ptimes", [intmax("int64"), intmin("int64"), intmax("int64") - 1, int64(2440588) * day]);
%! assert (p.date, struct ("year", [Inf, -Inf, NaN, 1970], "month", [Inf, -Inf, NaN, 1], "day", [Inf, -Inf, NaN, 1]));
%! assert (boost_time_duration_is_pos_infinity (p.time_of_day), [true, false, false, false]);
%! assert (boost_time_duration_is_neg_infinity (p.time_of_day), [false, true, false, false]);
%! assert (boost_time_duration_is_not_a_date_time (p.time_of_day), [false, false, true, false]);
%!assert (time_probe ("ptimes", intmax ("int64")).date, struct ("year", Inf, "month", Inf, "day", Inf))
## Beyond the calendar: Boost's year error, numbered
%!error <^Year is out of valid range: 1400..9999 \(element 2\)$> time_probe ("ptimes", int64 ([2440588, 5373485]) * day)
%!test
%! p = time_probe ("ptimes", zeros (0, 3, "int64"));
%! assert (size (p.date.year), [0, 3]);
%! assert (size (p.time_of_day.total_seconds), [0, 3]);

## ---- Every time-duration and date function elementwise --------------------
## On random argument lists (every form; arrays, scalars, cells, structs of
## arrays and struct arrays mixed; special values, special records, NaN,
## Inf, huge, fractional and negative numbers, unreadable texts), the array
## call equals the scalar calls element by element, field by field; where
## an element fails, the array call raises the first failing element's
## error with its number.

## Element K of an argument as the scalar call takes it.
%!function a = elem (a, k)
%!  if (iscell (a))
%!    a = a{min(k, numel (a))};
%!  elseif (isstruct (a) && numel (a) > 1)
%!    a = a(k);
%!  elseif (isstruct (a))
%!    for f = fieldnames (a)'
%!      a.(f{1}) = elem (a.(f{1}), k);
%!    endfor
%!  elseif (! ischar (a) && numel (a) > 1)
%!    a = a(k);
%!  endif
%!endfunction

## The elements of a call: the common number, and whether it is an array call.
%!function [n, is_array] = elements (args)
%!  n = 1;
%!  is_array = false;
%!  for i = 1:numel (args)
%!    parts = leaves (args{i});
%!    for j = 1:numel (parts)
%!      p = parts{j};
%!      ## A cell of one text is that text: a scalar
%!      if (! ischar (p) && numel (p) != 1)
%!        is_array = true;
%!        if (numel (p) != 1)
%!          n = numel (p);
%!        endif
%!      endif
%!    endfor
%!  endfor
%!endfunction

## The values of an argument that have sizes: a scalar struct's fields,
## nested structs' fields included, or the argument itself.
%!function c = leaves (a)
%!  if (isstruct (a) && numel (a) == 1)
%!    c = cellfun (@leaves, struct2cell (a), "UniformOutput", false);
%!    c = [{}; c{:}];
%!  else
%!    c = {a};
%!  endif
%!endfunction

## Compares the array call of F on ARGS with its scalar calls.
%!function check_elementwise (f, args)
%!  [n, is_array] = elements (args);
%!  if (! is_array)
%!    return;
%!  endif
%!  try
%!    R = f (args{:});
%!    failed = "";
%!  catch err
%!    failed = err.message;
%!  end_try_catch
%!  name = func2str (f);
%!  for k = 1:n
%!    a = cellfun (@(x) elem (x, k), args, "UniformOutput", false);
%!    try
%!      r = f (a{:});
%!    catch err
%!      ## the first failing element: its error, numbered
%!      assert ({name, failed}, {name, sprintf("%s (element %d)", err.message, k)});
%!      return;
%!    end_try_catch
%!    if (! isempty (failed))
%!      continue;
%!    endif
%!    if (isstruct (r) && isfield (r, "value"))
%!      ## abs: a special element comes back as its record, which reads back
%!      ## as that special value
%!      rec = cell2struct (cellfun (@(v) v(k), struct2cell (R), "UniformOutput", false), ...
%!                         fieldnames (R));
%!      assert ({name, k, ifelse_special(r.value, rec)}, {name, k, true});
%!    else
%!      same_at (name, k, R, r);
%!    endif
%!  endfor
%!  if (! isempty (failed))
%!    error ("%s: the array call fails (%s), but no element does", name, failed);
%!  endif
%!endfunction

## Element K of the array result R is the scalar result r: field by field
## (nested records too), text by text, number by number.
%!function same_at (name, k, R, r)
%!  if (isstruct (r))
%!    assert ({name, fieldnames(R)}, {name, fieldnames(r)});
%!    for fn = fieldnames (r)'
%!      same_at ([name "." fn{1}], k, R.(fn{1}), r.(fn{1}));
%!    endfor
%!  elseif (iscell (R))
%!    assert ({name, k, R{k}}, {name, k, r});
%!  else
%!    assert ({name, k, class(R), R(k)}, {name, k, class(r), r});
%!  endif
%!endfunction

%!function tf = ifelse_special (value, rec)
%!  if (strcmp (value, "pos_infin"))
%!    tf = boost_time_duration_is_pos_infinity (rec);
%!  else
%!    tf = boost_time_duration_is_not_a_date_time (rec);
%!  endif
%!endfunction

## An array of DIMS, or (one time in four) a scalar, drawn by DRAW (n).
%!function v = array_or_scalar (dims, draw)
%!  if (rand () < 0.25)
%!    v = draw (1);
%!  else
%!    v = reshape (draw (prod (dims)), dims);
%!  endif
%!endfunction

## N numbers of a duration's part; BAD is the share of NaN, Inf and values
## beyond the tick range.
%!function v = part_numbers (n, bad)
%!  v = randi ([-120, 120], n, 1);
%!  r = rand (n, 1);
%!  v(r < 0.15) += 0.5;
%!  v(r > 0.9) = randi ([-3e6, 3e6], nnz (r > 0.9), 1);
%!  b = rand (n, 1) < bad;
%!  pool = [NaN, Inf, -Inf, 3e15, -3e15, 2^63];
%!  v(b) = pool(randi (numel (pool), nnz (b), 1));
%!  if (rand () < 0.1 && ! any (b))
%!    v = int64 (v) * int64 (1e9);
%!  endif
%!endfunction

## The four parts of the records of special values, by name.
%!function p = special_parts (name)
%!  switch (name)
%!    case "pos_infin"
%!      p = [2562047788, 0, 54, 775807];
%!    case "neg_infin"
%!      p = -[2562047788, 0, 54, 775808];
%!    otherwise
%!      p = [2562047788, 0, 54, 775806];
%!  endswitch
%!endfunction

## One argument group of one duration per element, in a random form; PARTS
## (3 or 4) is the count of numbers in the number form, 0 for any form.
%!function g = td_group (dims, bad, parts)
%!  n = prod (dims);
%!  form = randi (4);
%!  if (parts > 0)
%!    form = 1;
%!  endif
%!  switch (form)
%!    case 1
%!      if (parts == 0)
%!        parts = randi ([3, 4]);
%!      endif
%!      g = arrayfun (@(i) array_or_scalar (dims, @(m) part_numbers (m, bad)), ...
%!                    1:parts, "UniformOutput", false);
%!    case 2
%!      pool = {"01:30:00", "-00:00:01.5", "100:00:00", "0:0:0.000001", "1:2", ...
%!              "pos_infin", "neg_infin", "not_a_date_time", "max_date_time", ...
%!              "min_date_time", "-2562047787:00:00", "12:34:56.789"};
%!      t = reshape (pool(randi (numel (pool), prod (dims), 1)), dims);
%!      b = rand (dims) < bad;
%!      t(b) = {"x"};
%!      if (rand () < 0.2)
%!        t = t(1);   # one text in a cell, for every element
%!      endif
%!      g = {t};
%!    otherwise
%!      names = {"hours", "minutes", "seconds", "fractional_seconds"};
%!      s = struct ();
%!      for i = 1:4
%!        if (rand () < 0.8)
%!          s.(names{i}) = reshape (part_numbers (n, bad), dims);
%!        endif
%!      endfor
%!      ## Some elements are the records of special values
%!      sp = find (rand (dims) < 0.2);
%!      specials = {"pos_infin", "neg_infin", "not_a_date_time"};
%!      for j = sp(:)'
%!        p = special_parts (specials{randi (3)});
%!        for i = 1:4
%!          if (! isfield (s, names{i}))
%!            s.(names{i}) = zeros (dims);
%!          endif
%!          s.(names{i})(j) = p(i);
%!        endfor
%!      endfor
%!      if (form == 4 && ! isempty (fieldnames (s)))
%!        ## the same as a struct array
%!        f = fieldnames (s)';
%!        c = cellfun (@(fn) {fn, num2cell(s.(fn))}, f, "UniformOutput", false);
%!        c = [c{:}];
%!        s = struct (c{:});
%!      endif
%!      g = {s};
%!  endswitch
%!endfunction

%!test
%! rand ("seed", 11);  randn ("seed", 11);
%! one = {@boost_time_duration_hours, @boost_time_duration_minutes, ...
%!        @boost_time_duration_seconds, @boost_time_duration_fractional_seconds, ...
%!        @boost_time_duration_total_seconds, @boost_time_duration_total_milliseconds, ...
%!        @boost_time_duration_total_microseconds, @boost_time_duration_total_nanoseconds, ...
%!        @boost_time_duration_ticks, @boost_time_duration_is_positive, ...
%!        @boost_time_duration_is_negative, @boost_time_duration_is_zero, ...
%!        @boost_time_duration_is_special, @boost_time_duration_is_not_a_date_time, ...
%!        @boost_time_duration_is_pos_infinity, @boost_time_duration_is_neg_infinity, ...
%!        @boost_time_duration_abs, @boost_time_duration_invert_sign, ...
%!        @boost_time_duration_to_simple_string, @boost_time_duration_to_iso_string};
%! pair = {@boost_time_duration_plus_time_duration, @boost_time_duration_minus_time_duration, ...
%!         @boost_time_duration_eq, @boost_time_duration_ne, @boost_time_duration_lt, ...
%!         @boost_time_duration_le, @boost_time_duration_gt, @boost_time_duration_ge};
%! integer = {@boost_time_duration_multiply_by_days, @boost_time_duration_divide_by_days};
%! shapes = {[1, 7], [7, 1], [2, 3], [2, 2, 2]};
%! for round = 1:12
%!   dims = shapes{mod (round, 4) + 1};
%!   bad = [0, 0.02, 0.1](mod (round, 3) + 1);
%!   for f = one
%!     check_elementwise (f{1}, td_group (dims, bad, 0));
%!   endfor
%!   for f = pair
%!     g1 = td_group (dims, bad, 0);
%!     if (numel (g1) > 1)
%!       ## numbers first: 3 + 3, 4 + 3 or 4 + 4 of them
%!       g1 = g1(1:3);
%!       counts = {[3, 3], [4, 3], [4, 4]}{randi (3)};
%!       if (counts(1) == 4)
%!         g1{4} = array_or_scalar (dims, @(m) part_numbers (m, bad));
%!       endif
%!       g2 = td_group (dims, bad, counts(2));
%!     else
%!       g2 = td_group (dims, bad, 0);
%!     endif
%!     check_elementwise (f{1}, [g1, g2]);
%!   endfor
%!   for f = integer
%!     k = array_or_scalar (dims, @(m) randi ([-3, 3], m, 1) + 0.5 * (rand (m, 1) < 0.2));
%!     if (bad > 0 && numel (k) > 1)
%!       k(randi (numel (k))) = [NaN, 2^31, 1e10](randi (3));
%!     endif
%!     check_elementwise (f{1}, [td_group(dims, bad, 0), {k}]);
%!   endfor
%!   check_elementwise (@boost_time_duration_to_tm, td_group (dims, bad, 3));
%! endfor
## The date functions: years, months, day numbers, seconds since 1970 and
## tm structs (of arrays, or struct arrays), in range and beyond it, NaN,
## infinite, fractional and of integer classes.
%!function v = pick (dims, pool, bad_pool, bad)
%!  v = pool(randi (numel (pool), prod (dims), 1));
%!  b = rand (size (v)) < bad;
%!  v(b) = bad_pool(randi (numel (bad_pool), nnz (b), 1));
%!  v = reshape (v, dims);
%!endfunction

## V, or one time in three its first element alone (a scalar applies to
## every element).
%!function v = ifelse_scalar (v)
%!  if (rand () < 1/3)
%!    v = v(1);
%!  endif
%!endfunction

%!test
%! rand ("seed", 5);
%! nonfinite = [NaN, Inf, -Inf];
%! shapes = {[1, 9], [9, 1], [3, 3], [1, 1, 4]};
%! for round = 1:12
%!   dims = shapes{mod (round, 4) + 1};
%!   bad = [0, 0.03, 0.15](mod (round, 3) + 1);
%!   years = pick (dims, [1400:1410, 1896:1904, 1996:2004, 9990:9999, 2000.5], ...
%!                 [1399, 10000, 67536, -2000, nonfinite], bad);
%!   months = pick (dims, [1:12, 2.9], [0, 13, 65538, -1, nonfinite], bad);
%!   check_elementwise (@boost_date_gregorian_is_leap_year, {years});
%!   check_elementwise (@boost_date_gregorian_is_leap_year, {int16(years(isfinite (years)))});
%!   check_elementwise (@boost_date_gregorian_end_of_month_day, {ifelse_scalar(years), months});
%!   check_elementwise (@boost_date_gregorian_end_of_month_day, {years, ifelse_scalar(months)});
%!   days = pick (dims, [2232400, 2232400 + randi(3141084, 1, 20), 5373484, 2451545.7], ...
%!                [2232399, 5373485, 0, -2, 4294967294, 4294967295, nonfinite], bad);
%!   check_elementwise (@boost_date_gregorian_from_day_number, {days});
%!   seconds = pick (dims, [-17987443200, 253402300799, 0, -1, 1.9, -1.9, ...
%!                          randi([-17987443200, 253402300799], 1, 20)], ...
%!                   [-17987443201, 253402300800, 1e13, -1e13, nonfinite], bad);
%!   check_elementwise (@boost_ptime_from_time_t, {seconds});
%!   tm = struct ("tm_year", pick (dims, [-500:-490, 100:110, 8090:8099, 105.9], [-501, 8100, nonfinite], bad), ...
%!                "tm_mon", ifelse_scalar (pick (dims, [0:11, 0.5], [-1, 12, NaN], bad)), ...
%!                "tm_mday", pick (dims, [1:28, 29:31, 1.5], [0, 32, Inf], bad), ...
%!                "tm_hour", ifelse_scalar (pick (dims, [0, 1, 23, 24, 25, -1], [2^40, NaN], bad)), ...
%!                "tm_sec", pick (dims, [0, 59, 61, -1, 3600], [1e18, -Inf], bad));
%!   check_elementwise (@boost_ptime_from_tm, {tm});
%!   check_elementwise (@boost_date_from_tm, {tm});
%!   ## the same tm structs as struct arrays
%!   f = fieldnames (tm)';
%!   c = cellfun (@(fn) {fn, num2cell(tm.(fn) + zeros(dims))}, f, "UniformOutput", false);
%!   c = [c{:}];
%!   check_elementwise (@boost_ptime_from_tm, {struct(c{:})});
%! endfor

## The date and point-in-time functions of dates, texts and records: dates
## as records (struct of arrays, struct arrays, special records), numbers
## and texts; points in time as texts and nested records; counts,
## datenums, durations and time zones; in range, beyond it and unreadable.
%!function v = pick_cell (dims, pool, bad_pool, bad)
%!  v = pool(randi (numel (pool), prod (dims), 1));
%!  b = rand (size (v)) < bad & ! isempty (bad_pool);
%!  v(b) = bad_pool(randi (max (1, numel (bad_pool)), nnz (b), 1));
%!  v = reshape (v, dims);
%!  if (rand () < 0.15)
%!    v = v(1);   # one text in a cell, for every element
%!  endif
%!endfunction

%!test
%! rand ("seed", 25);
%! shapes = {[1, 6], [6, 1], [2, 3], [1, 2, 3]};
%! dtexts = {"2026-12-13", "2026-Dec-13", "20261213", "2024/2/29", "1400-01-01", ...
%!           "9999-12-31", "not_a_date_time", "pos_infin", "neg_infin", "max_date_time", "+infinity"};
%! ptexts = {"2026-12-13 10:15:30.25", "20261213T101530.25", "2026-12-13T23:59:59.999999", ...
%!           "2026-03-29 01:30", "2026-10-25 03:00", "9999-12-31 23:00", "1400-01-01", ...
%!           "pos_infin", "neg_infin", "not_a_date_time", "min_date_time"};
%! bad_texts = {"x", "2026-02-30", "2026-12-13 25:00", "1399-12-31", "2026-03-29 02:30", "2026-10-25 02:30"};
%! for round = 1:8
%!   dims = shapes{mod (round, 4) + 1};
%!   bad = [0, 0.05, 0.2](mod (round, 3) + 1);
%!   y = pick (dims, [1400, 1900, 2000, 2023, 2024, 2026, 9999, NaN], [1399, 10000, Inf], bad);
%!   m = pick (dims, [1, 2, 12], [0, 13], bad);
%!   d = pick (dims, [1, 28, 29, 31], [0, 32, 30], bad);
%!   m(isnan (y)) = NaN;  d(isnan (y)) = NaN;
%!   rec = struct ("year", y, "month", ifelse_scalar (m), "day", d);
%!   recs = struct ("year", num2cell (y), "month", num2cell (m), "day", num2cell (d));
%!   dt = pick_cell (dims, dtexts, bad_texts, bad);
%!   pt = pick_cell (dims, ptexts, bad_texts, bad);
%!   n = pick (dims, [-40, -1, 0, 1, 13, 400, 0.5], [NaN, Inf, 1e300], bad);
%!   for f = {@boost_date_day_of_week, @boost_date_day_of_year, @boost_date_week_number, ...
%!            @boost_date_julian_day, @boost_date_modjulian_day, @boost_date_end_of_month, ...
%!            @boost_date_to_simple_string, @boost_date_to_iso_string, @boost_date_to_iso_extended_string}
%!     check_elementwise (f{1}, {rec});
%!     check_elementwise (f{1}, {recs});
%!     check_elementwise (f{1}, {dt});
%!     check_elementwise (f{1}, {y, m, ifelse_scalar(d)});
%!   endfor
%!   check_elementwise (@boost_date_from_string, {dt});
%!   check_elementwise (@boost_date_from_iso_string, {dt});
%!   for f = {@boost_date_plus_days, @boost_date_plus_months, @boost_date_plus_years}
%!     check_elementwise (f{1}, {dt, n});
%!     check_elementwise (f{1}, {y, m, d, ifelse_scalar(n)});
%!   endfor
%!   check_elementwise (@boost_date_minus_date, {rec, dt});
%!   check_elementwise (@boost_date_minus_date, {"2026-01-01", y, m, d});
%!   for f = {@boost_ptime_from_string, @boost_ptime_from_iso_string, @boost_ptime_from_iso_extended_string}
%!     check_elementwise (f{1}, {pt});
%!   endfor
%!   p = boost_ptime_from_string (pick_cell (dims, ptexts([1, 4:end]), {}, 0));
%!   p.time_of_day.fractional_seconds = ifelse_scalar (pick (dims, [0, 1, 999999], [2^63, NaN], bad));
%!   for f = {@boost_ptime_to_simple_string, @boost_ptime_to_iso_string, @boost_ptime_to_iso_extended_string, ...
%!            @boost_ptime_to_time_t, @boost_ptime_to_datenum}
%!     check_elementwise (f{1}, {pt});
%!     check_elementwise (f{1}, {p});
%!   endfor
%!   check_elementwise (@boost_ptime_plus_time_duration, {pt, td_group(dims, bad, 0){:}});
%!   check_elementwise (@boost_ptime_minus_time_duration, {p, td_group(dims, bad, 0){:}});
%!   check_elementwise (@boost_ptime_minus_ptime, {p, pt});
%!   check_elementwise (@boost_ptime_from_datenum, {pick(dims, [511070, 740329.5, 3652425.5, NaN, Inf], [0, 3652426, 1e300], bad)});
%!   tz = pick_cell (dims, {"CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", "UTC0"}, {"CET-1CEST,M3.5.0"}, bad);
%!   check_elementwise (@boost_ptime_utc_to_local, {pt, tz});
%!   check_elementwise (@boost_ptime_local_to_utc, {p, tz});
%! endfor
*/
