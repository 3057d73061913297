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

// Test-only module: exposes the time-duration decoder and the splitting of
// two items so that their rules can be tested before every function that
// uses them exists.  Not part of the package.

#include "../../src/time_duration/time_duration_args.h"
#include "../../src/time_duration/time_duration_record.h"

#include <boost/date_time/posix_time/time_formatters.hpp>

namespace pt = boost::posix_time;
namespace td = boost_oct::td;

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

BOCT_DEFUN (td_decode_probe, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{r} =} td_decode_probe (@var{kind}, @dots{})
Decode the arguments after @var{kind} as the time-duration functions do.
@var{kind} is @qcode{"one"} (one duration; @var{r} is its tick count or its
special name, or a cell array of them in an array call), @qcode{"at"}
(the same, decoded from the 0-based position given first), or
@qcode{"pair"}, @qcode{"compare"} or @qcode{"integer"} (two items; @var{r}
is a struct with fields @qcode{"split"}, the 0-based position of the second
item, @qcode{"first"} and @qcode{"second"}), or @qcode{"texts"} (the
simple and ISO texts of the durations of the int64 tick counts given,
ours in field @qcode{"ours"} and Boost's in field @qcode{"boost"}, one row
each).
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
%!assert (td_decode_probe ("one", 1, 2, 3), H + 2*M + 3e6)
%!assert (td_decode_probe ("one", 1, 2, 3, 4), H + 2*M + 3e6 + 4)
%!assert (td_decode_probe ("one", 1, -30, 0), -(H + 30*M))
%!assert (td_decode_probe ("one", -1, 30, 0), -(H + 30*M))
%!assert (td_decode_probe ("one", 0, 0, -0, -5), -5)
%!assert (td_decode_probe ("one", 0, 0, 90), 90e6)
%!assert (td_decode_probe ("one", 0, 0, 0, 2500000), 2.5e6)
%!assert (td_decode_probe ("one", 1.9, 0, 0), H)
%!assert (td_decode_probe ("one", int8 (2), single (3), true), 2*H + 3*M + 1e6)
%!assert (td_decode_probe ("one", struct ("minutes", 5)), 5*M)
%!assert (td_decode_probe ("one", struct ()), 0)
%!assert (td_decode_probe ("one", struct ("seconds", 1.9)), 1e6)
%!assert (td_decode_probe ("one", struct ("hours", -1, "minutes", 30)), -(H + 30*M))
%!assert (td_decode_probe ("one", '01:30:00.5'), H + 30*M + 5e5)
%!assert (td_decode_probe ("one", '01:30:00.1234567'), H + 30*M + 123456)
%!assert (td_decode_probe ("one", '-01:30:00'), -(H + 30*M))
%!assert (td_decode_probe ("one", '1-2-3,4'), H + 2*M + 3e6 + 400000)
%!assert (td_decode_probe ("one", "5"), 5*H)
%!assert (td_decode_probe ("one", 'pos_infin'), 'pos_infin')
%!assert (td_decode_probe ("one", 'neg_infin'), 'neg_infin')
%!assert (td_decode_probe ("one", 'not_a_date_time'), 'not_a_date_time')
## max/min_date_time are ordinary durations at the ends of the tick range
%!assert (td_decode_probe ("one", 'max_date_time'), 9223372036854775805)
%!assert (td_decode_probe ("one", 'min_date_time'), -9223372036854775807)
%!error <bad lexical cast> td_decode_probe ("one", 'Pos_infin')
%!error <bad lexical cast> td_decode_probe ("one", ' pos_infin')
%!error <bad lexical cast> td_decode_probe ("one", 'not-a-date-time')
%!error <basic_string> td_decode_probe ("one", '')
%!error <td_decode_probe: a time_duration given as numbers needs hours, minutes and seconds, but only 2 numbers are given from argument 1 on> td_decode_probe ("one", 1, 2)
%!error <td_decode_probe: time_duration is out of range> td_decode_probe ("one", 2562047789, 0, 0)
%!error <td_decode_probe: time_duration is out of range> td_decode_probe ("one", 0, 0, 0, 9223372036854775806)
%!error <td_decode_probe: FRACTIONAL_SECONDS must be a finite value, got -inf> td_decode_probe ("one", 0, 0, 0, -Inf)
%!assert (td_decode_probe ("one", 2562047788, 0, 54, 775805), 9223372036854775805)

## A group that would start at or past the end of the list is refused
%!assert (td_decode_probe ("at", 1, 0, 0, 5), 5e6)
%!error <td_decode_probe: missing the time_duration at argument 3> td_decode_probe ("at", 2, 0)
%!error <td_decode_probe: missing the time_duration at argument 9> td_decode_probe ("at", 8, 0)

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
%!   r = td_decode_probe (cases{i,1}, cases{i,2}{:});
%!   assert ({r.split, r.first, r.second}, cases(i,3:5), sprintf ("case %d", i));
%! endfor

## Calls whose number form lacks arguments never read past the list
%!error <td_decode_probe: invalid arguments for first time_duration> td_decode_probe ("compare", 1, 2)
%!error <only 1 number is given from argument 4 on> td_decode_probe ("pair", 1, 2, 3, 4)
%!error <only 2 numbers are given from argument 4 on> td_decode_probe ("compare", 1, 2, 3, 4, 5)
%!error <td_decode_probe: missing the second time_duration> td_decode_probe ("compare", 1, 2, 3)
%!error <td_decode_probe: missing the second time_duration> td_decode_probe ("pair", '01:00:00')
%!error <only 2 numbers are given from argument 1 on> td_decode_probe ("pair", 1, 2)
%!error <only 2 numbers are given from argument 1 on> td_decode_probe ("integer", 1, 2)
%!error <td_decode_probe: missing the integer after the time_duration> td_decode_probe ("integer", 1, 2, 3)
%!error <td_decode_probe: missing the integer after the time_duration> td_decode_probe ("integer", struct ())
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
%! r = td_decode_probe ("texts", t);
%! assert (r.ours, r.boost);
*/
