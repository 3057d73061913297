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

// Test-only module: drives the frame's elementwise pieces directly (the
// size rule, the element loop and its numbered errors, the number views and
// the result builders).  Not part of the package.

#include "../../src/frame/elementwise.h"

#include <stdexcept>
#include <string>

namespace
{
  boost_oct::outcome<double> checked_half (std::int64_t k)
  {
    if (k % 2 != 0)
      return boost_oct::outcome<double>::failure ("odd number");
    return double (k / 2);
  }
}

BOCT_DEFUN (elementwise_probe, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{r} =} elementwise_probe (@var{action}, @var{a}, @var{b})
Exercise the elementwise frame.  @var{action} is @qcode{"add"} (the
integer parts of @var{a} and @var{b} added, failing where a sum reaches
100 and throwing a @code{std::out_of_range} where it reaches 1000),
@qcode{"half"} (half of @var{a}, failing for odd numbers),
@qcode{"real"} (@var{a} as read), @qcode{"finite"},
@qcode{"text"} (@var{a} written as a text), @qcode{"record"}
(fields @qcode{"a"} and @qcode{"twice"}), @qcode{"positive"} (@var{a}
greater than zero), @qcode{"field"} (field @qcode{"x"} of the struct
@var{a}, -1 where it has none), @qcode{"words"} (each text of @var{a}
with "!" appended) or @qcode{"echo"} (each text of @var{a} as it is).
@end deftypefn)--")
{
  boost_oct::nargin_between (args, 2, 3);
  const std::string action = args(0).string_value ();

  if (action == "field")
    {
      const boost_oct::number_field x (who, args(1), "x", "field 'x'");
      boost_oct::common_size size (who);
      size.take (x);
      return boost_oct::each_real (size, [&] (octave_idx_type i)
      {
        return x.present () ? x.finite (i) : -1;
      });
    }
  if (action == "words" || action == "echo")
    {
      const boost_oct::text_items w (who, args(1), "W");
      boost_oct::common_size size (who);
      size.take (w);
      const bool bang = action == "words";
      return boost_oct::each_text (size, [&] (octave_idx_type i)
      {
        return bang ? w.text (i) + "!" : w.text (i);
      });
    }
  if (action == "positive")
    {
      const boost_oct::numbers a (who, args(1), "A");
      boost_oct::common_size size (who);
      size.take (a);
      return boost_oct::each_logical (size, [&] (octave_idx_type i)
      {
        return a.finite (i) > 0;
      });
    }
  const boost_oct::numbers a (who, args(1), "A");
  boost_oct::common_size size (who);
  size.take (a);

  if (action == "add")
    {
      const boost_oct::numbers b (who, args(2), "B");
      size.take (b);
      NDArray r (size.dims ());
      boost_oct::for_each_element (size, [&] (octave_idx_type i)
      {
        const std::int64_t s = a.integer_or_fail (i) + b.integer_or_fail (i);
        if (s >= 1000)
          throw std::out_of_range ("sum beyond 1000");
        if (s >= 100)
          boost_oct::fail (who, "sum %d reaches 100", int (s));
        r(i) = double (s);
      });
      return octave_value (r);
    }
  if (action == "half")
    {
      NDArray r (size.dims ());
      boost_oct::for_each_element (size, [&] (octave_idx_type i)
      {
        r(i) = checked_half (a.integer_or_fail (i)).or_fail (who);
      });
      return octave_value (r);
    }
  if (action == "real" || action == "finite")
    {
      NDArray r (size.dims ());
      boost_oct::for_each_element (size, [&] (octave_idx_type i)
      {
        r(i) = action == "real" ? a.real (i) : a.finite (i);
      });
      return octave_value (r);
    }
  if (action == "text")
    {
      boost_oct::texts r (size);
      boost_oct::for_each_element (size, [&] (octave_idx_type i)
      {
        r.set (i, std::to_string (a.integer_or_fail (i)));
      });
      return r.value ();
    }
  if (action == "record")
    {
      boost_oct::record_of_arrays r (size, {"a", "twice"});
      boost_oct::for_each_element (size, [&] (octave_idx_type i)
      {
        r.column (0)[i] = a.real (i);
        r.column (1)[i] = 2 * a.real (i);
      });
      return r.map ();
    }
  boost_oct::fail (who, "unknown ACTION '%s'", action.c_str ());
}

/*
## Sizes: a scalar applies to every element; arrays share one size; empty
## arrays give empty results of their size
%!assert (elementwise_probe ("add", [1 2; 3 4], 10), [11 12; 13 14])
%!assert (elementwise_probe ("add", 1, [1; 2; 3]), [2; 3; 4])
%!assert (elementwise_probe ("add", [1 2], [3 4]), [4 6])
%!assert (elementwise_probe ("add", 1, 2), 3)
%!assert (size (elementwise_probe ("add", zeros (0, 3), 5)), [0, 3])
%!assert (size (elementwise_probe ("add", zeros (1, 0), zeros (1, 0))), [1, 0])
%!assert (elementwise_probe ("add", ones (2, 2, 2), 1), 2 * ones (2, 2, 2))
%!error <elementwise_probe: arguments must be scalars or arrays of one common size \(1x2 and 2x1 given\)> elementwise_probe ("add", [1 2], [1; 2])
%!error <common size \(0x0 and 1x2 given\)> elementwise_probe ("add", [], [1 2])

## Errors: the first failing element's error, numbered in array calls,
## unnumbered in scalar calls; Octave errors and C++ exceptions alike
%!error <^elementwise_probe: sum 100 reaches 100$> elementwise_probe ("add", 50, 50)
%!error <^elementwise_probe: sum 100 reaches 100 \(element 3\)$> elementwise_probe ("add", [1 2 50 60], 50)
%!error <^sum beyond 1000 \(element 2\)$> elementwise_probe ("add", [1 990 50], 10)
%!error <^sum beyond 1000$> elementwise_probe ("add", 990, 10)
%!error <^elementwise_probe: odd number \(element 2\)$> elementwise_probe ("half", [2 3 5])
%!assert (elementwise_probe ("half", int8 ([2 -4])), [1 -2])
%!test
%! try
%!   elementwise_probe ("add", [1, NaN], 1);
%! catch err
%!   assert (err.message, "elementwise_probe: A must be a finite value, got nan (element 2)");
%! end_try_catch

## Numbers: integer classes exactly, complex and non-numeric refused
%!assert (elementwise_probe ("text", int64 (2)^53 + 1), "9007199254740993")
%!assert (elementwise_probe ("text", uint64 (2)^63 - 1), "9223372036854775807")
%!error <B is too large for a signed 64-bit integer> elementwise_probe ("add", 1, uint64 (2)^63)
## One element of any storage (scalar, range, sparse, integer classes)
## reads as that element, sized 1x1; an array of each reads element by
## element
%!test
%! one = {5, single(5), int8(5), uint64(5), 5:5, sparse(5), true * 5, uint8(5)};
%! for k = 1:numel (one)
%!   assert (isequal (elementwise_probe ("add", one{k}, [1 2]), [6 7]), "case %d", k);
%!   assert (isequal (elementwise_probe ("add", [1; 2], one{k}), [6; 7]), "case %d", k);
%!   assert (isequal (elementwise_probe ("add", one{k}, 1), 6), "case %d", k);
%! endfor
%!assert (elementwise_probe ("add", int8 ([1 2]), uint64 ([3 4])), [4 6])
%!assert (elementwise_probe ("add", sparse ([1 0 2]), 1:3), [2 2 5])
%!assert (elementwise_probe ("text", [int64(-2)^63, int64(2)^53 + 1]), {"-9223372036854775808", "9007199254740993"})
%!error <A is too large for a signed 64-bit integer \(element 2\)> elementwise_probe ("text", uint64 ([1, 2^63]))
%!error <common size \(1x2x2 and 2x2 given\)> elementwise_probe ("add", ones (1, 2, 2), ones (2, 2))
%!error <A is too large for a signed 64-bit integer> elementwise_probe ("add", 2^63, 1)
%!assert (elementwise_probe ("text", [-2^63, -1.9, 1.9]), {"-9223372036854775808", "-1", "1"})
%!assert (elementwise_probe ("real", [true false]), [1 0])
%!assert (elementwise_probe ("real", single (1.5)), 1.5)
%!error <A must be a finite value, got inf> elementwise_probe ("finite", Inf)
%!error <A must be a real numeric scalar or array> elementwise_probe ("real", 1 + 2i)
%!error <A must be a real numeric scalar or array> elementwise_probe ("real", "1")
%!error <B must be a real numeric scalar or array> elementwise_probe ("add", 1, {1})

## Results: one text in a scalar call, a cell of the call's size otherwise;
## a record of arrays of the call's size
%!assert (elementwise_probe ("text", 7), "7")
%!assert (elementwise_probe ("text", [7; 8]), {"7"; "8"})
%!assert (elementwise_probe ("text", zeros (0, 2)), cell (0, 2))
%!assert (elementwise_probe ("record", [1 2]), struct ("a", [1 2], "twice", [2 4]))
%!assert (elementwise_probe ("record", 3), struct ("a", 3, "twice", 6))
%!test
%! r = elementwise_probe ("record", zeros (0, 1));
%! assert (fieldnames (r), {"a"; "twice"});
%! assert (size (r.a), [0, 1]);
## Struct fields: a scalar struct's field may be an array; a struct
## array's field holds one number per element, checked when read
%!assert (elementwise_probe ("field", struct ("x", [1 2; 3 4])), [1 2; 3 4])
%!assert (elementwise_probe ("field", struct ("x", int64 (2)^53 + 1)), 2^53)
%!assert (elementwise_probe ("field", struct ("y", 1)), -1)
%!assert (elementwise_probe ("field", struct ("x", {1, 2, 3})), [1 2 3])
%!assert (elementwise_probe ("field", struct ("y", {1; 2})), [-1; -1])
%!assert (size (elementwise_probe ("field", struct ("x", {}))), [0, 0])
%!assert (size (elementwise_probe ("field", struct ("x", zeros (0, 2)))), [0, 2])
%!error <^elementwise_probe: field 'x' must be a finite value, got nan \(element 2\)$> elementwise_probe ("field", struct ("x", {1, NaN, "a"}))
%!error <^elementwise_probe: field 'x' must be a real numeric scalar or array \(element 2\)$> elementwise_probe ("field", struct ("x", {1, "a", NaN}))
%!error <^elementwise_probe: field 'x' must hold one number in each element of a struct array \(element 3\)$> elementwise_probe ("field", struct ("x", {1, 2, [1 2]}))
%!error <^elementwise_probe: field 'x' must be a real numeric scalar or array$> elementwise_probe ("field", struct ("x", {{1}}))

## Texts: one string, or a cell array of strings (a cell of one string is
## that string, a scalar call)
%!assert (elementwise_probe ("words", "ab"), "ab!")
%!assert (elementwise_probe ("words", {"ab"}), "ab!")
%!assert (elementwise_probe ("words", {"a", "b"; "c", ""}), {"a!", "b!"; "c!", "!"})
%!assert (elementwise_probe ("words", cell (0, 3)), cell (0, 3))
## Texts of a cell share blocks of storage: across many blocks, with empty
## and long texts among them, each comes back as written, a row of its own
## length, and changing one changes no other
%!test
%! rand ("seed", 7);
%! n = floor (300 * rand (1, 3000) .^ 3);
%! n(1:7:end) = 0;
%! n(5:97:end) = 257 + floor (2000 * rand (1, numel (5:97:3000)));
%! w = arrayfun (@(k) char (32 + floor (95 * rand (1, k))), n, "uniformoutput", false);
%! r = elementwise_probe ("echo", w);
%! assert (isequal (r, w));
%! assert (cellfun (@columns, r), n);
%! assert (all (cellfun (@rows, r(n > 0)) == 1));
%! k = find (n > 2, 2);
%! r{k(1)}(1:2) = "@@";
%! r{k(2)}(end) = "~";
%! w{k(1)}(1:2) = "@@";
%! w{k(2)}(end) = "~";
%! assert (isequal (r, w));
%! s = r(k(1) + 1:end);
%! clear r;
%! assert (isequal (s, w(k(1) + 1:end)));
%!error <^elementwise_probe: W must be a text or a cell array of texts \(element 2\)$> elementwise_probe ("words", {"a", 1})
%!error <^elementwise_probe: W must be a text or a cell array of texts$> elementwise_probe ("words", 1)

## Logical results: a logical scalar in a scalar call
%!assert (elementwise_probe ("positive", [1 -1; 0 2]), [true false; false true])
%!assert (elementwise_probe ("positive", 3), true)
%!assert (size (elementwise_probe ("positive", zeros (3, 0))), [3, 0])
%!test
%! r = elementwise_probe ("positive", 3);
%! assert (islogical (r) && isscalar (r));
*/
