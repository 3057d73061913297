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


#include "time_duration_args.h"
#include "time_duration_record.h"

namespace td = boost_oct::time_duration;

BOCT_DEFUN (boost_time_duration_to_simple_string, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{str} =} boost_time_duration_to_simple_string (@var{td})
@deftypefnx {Loadable Function} {@var{str} =} boost_time_duration_to_simple_string (@var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{str} =} boost_time_duration_to_simple_string (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Convert a time duration to a string in the format "HH:MM:SS.ffffff", where
fractional seconds are only included if non-zero.

The input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("a cell array of strings") R"--(
Based on @code{boost::posix_time::to_simple_string(time_duration)}.

@example
@group
boost_time_duration_to_simple_string (10, 0, 1, 123456789)
@result{} 10:02:04.456789
@end group
@end example
@seealso{boost_time_duration_to_iso_string, boost_time_duration_to_tm}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const td::one_duration a (who, args);
  return boost_oct::each_text (who, a, [&] (const td::duration& d)
  {
    return td::simple_text (td::formattable (d).or_fail (who));
  });
}

/*
%!assert (boost_time_duration_to_simple_string (1, 2, 3), '01:02:03')
%!assert (boost_time_duration_to_simple_string (1, 2, 3, 4), '01:02:03.000004')
%!assert (boost_time_duration_to_simple_string (10, 0, 1, 123456789), '10:02:04.456789')
%!assert (boost_time_duration_to_simple_string (-1, 2, 3), '-01:02:03')
%!assert (boost_time_duration_to_simple_string (1, -30, 0), '-01:30:00')
%!assert (boost_time_duration_to_simple_string (0, 0, 90), '00:01:30')
%!assert (boost_time_duration_to_simple_string (100, 0, 0), '100:00:00')
%!assert (boost_time_duration_to_simple_string (0, 0, 0, 1000000), '00:00:01')

## Text forms: special names and Boost's delimited parser
%!assert (boost_time_duration_to_simple_string ('pos_infin'), '+infinity')
%!assert (boost_time_duration_to_simple_string ('neg_infin'), '-infinity')
%!assert (boost_time_duration_to_simple_string ('max_date_time'), '2562047788:00:54.775805')
%!assert (boost_time_duration_to_simple_string ('min_date_time'), '-2562047788:00:54.775807')
%!assert (boost_time_duration_to_simple_string ('01:30:00.5'), '01:30:00.500000')
%!assert (boost_time_duration_to_simple_string ('01:30:00.1234567'), '01:30:00.123456')
%!assert (boost_time_duration_to_simple_string ('-01:30:00'), '-01:30:00')
%!assert (boost_time_duration_to_simple_string ("01:30"), '01:30:00')

## Struct form
%!assert (boost_time_duration_to_simple_string (struct ("minutes", 5)), '00:05:00')
%!assert (boost_time_duration_to_simple_string (struct ()), '00:00:00')
%!assert (boost_time_duration_to_simple_string (struct ("hours", 1, "minutes", 2, "seconds", 3, "fractional_seconds", 4, "other", 9)), '01:02:03.000004')
%!assert (boost_time_duration_to_simple_string (struct ("seconds", 1.9)), '00:00:01')

## The result is one single-quoted char row, however many outputs are asked
%!test
%! s = boost_time_duration_to_simple_string (1, 2, 3);
%! assert (ischar (s) && ! is_dq_string (s) && rows (s) == 1);
%!error <element number 2 undefined in return list> [a, b] = boost_time_duration_to_simple_string (1, 2, 3);

## Arguments after the fourth number are ignored
%!assert (boost_time_duration_to_simple_string (1, 2, 3, 4, 5, 'x'), '01:02:03.000004')

%!error <Invalid call to boost_time_duration_to_simple_string> boost_time_duration_to_simple_string ()
%!error <boost_time_duration_to_simple_string: time_duration is not-a-date-time> boost_time_duration_to_simple_string ('not_a_date_time')
%!error <boost_time_duration_to_simple_string: a time_duration given as numbers needs hours, minutes and seconds, but only 1 number is given> boost_time_duration_to_simple_string (1)
%!error <only 2 numbers are given> boost_time_duration_to_simple_string (1, 2)
%!error <boost_time_duration_to_simple_string: time_duration is out of range> boost_time_duration_to_simple_string (3e15, 0, 0)
%!error <boost_time_duration_to_simple_string: time_duration is out of range> boost_time_duration_to_simple_string (0, 0, 0, -9223372036854775807)
%!error <bad lexical cast> boost_time_duration_to_simple_string ('Pos_infin')
%!error <basic_string> boost_time_duration_to_simple_string ('')
%!error <^boost_time_duration_to_simple_string: MINUTES must be a real numeric scalar or array$> boost_time_duration_to_simple_string (1, 'ab', 3)

## One real number: complex refused, integer classes read exactly, NaN and
## Inf named
%!error <^boost_time_duration_to_simple_string: HOURS must be a real numeric scalar or array$> boost_time_duration_to_simple_string (1 + 2i, 0, 0)
%!assert (boost_time_duration_to_simple_string (0, 0, 0, int64 (2^53) + 1), '2501999:47:34.740993')
%!assert (boost_time_duration_to_simple_string (struct ("fractional_seconds", int64 (2^53) + 1)), '2501999:47:34.740993')
%!error <^boost_time_duration_to_simple_string: HOURS must be a finite value, got nan$> boost_time_duration_to_simple_string (NaN, 0, 0)
%!error <^boost_time_duration_to_simple_string: FRACTIONAL_SECONDS must be a finite value, got -inf$> boost_time_duration_to_simple_string (0, 0, 0, -Inf)
%!error <^boost_time_duration_to_simple_string: field 'seconds' must be a finite value, got inf$> boost_time_duration_to_simple_string (struct ("seconds", Inf))
%!error <^boost_time_duration_to_simple_string: field 'hours' must be a real numeric scalar or array$> boost_time_duration_to_simple_string (struct ("hours", "1"))

## Arrays: numbers, struct fields, struct arrays and cells of texts give a
## cell of texts of the common size; a cell of one text is that text, as
## are its errors
%!assert (boost_time_duration_to_simple_string ([1; 2], 0, [0; 30]), {'01:00:00'; '02:00:30'})
%!assert (boost_time_duration_to_simple_string (1, [0, 1; 2, 3], 0), {'01:00:00', '01:01:00'; '01:02:00', '01:03:00'})
%!assert (boost_time_duration_to_simple_string (struct ("hours", {1, 2})), {'01:00:00', '02:00:00'})
%!assert (boost_time_duration_to_simple_string (struct ("hours", [1, 2], "seconds", 5)), {'01:00:05', '02:00:05'})
%!assert (boost_time_duration_to_simple_string ({'pos_infin', '-1:2:3.5'}), {'+infinity', '-01:02:03.500000'})
%!assert (boost_time_duration_to_simple_string ({'01:00:00'}), '01:00:00')
%!error <^boost_time_duration_to_simple_string: time_duration is not-a-date-time$> boost_time_duration_to_simple_string ({'not_a_date_time'})
%!error <^bad lexical cast: source type value could not be interpreted as target$> boost_time_duration_to_simple_string ({'x'})
%!assert (boost_time_duration_to_simple_string (zeros (0, 3), 0, 0), cell (0, 3))
%!assert (boost_time_duration_to_simple_string (cell (2, 0)), cell (2, 0))
%!assert (boost_time_duration_to_simple_string (struct ("hours", {})), cell (0, 0))
%!error <^boost_time_duration_to_simple_string: arguments must be scalars or arrays of one common size \(1x2 and 2x1 given\)$> boost_time_duration_to_simple_string ([1, 2], [1; 2], 0)
%!error <^boost_time_duration_to_simple_string: arguments must be scalars or arrays of one common size \(1x2 and 1x3 given\)$> boost_time_duration_to_simple_string (struct ("hours", [1, 2], "minutes", [1, 2, 3]))
%!error <^boost_time_duration_to_simple_string: time_duration is not-a-date-time \(element 2\)$> boost_time_duration_to_simple_string ({'pos_infin', 'not_a_date_time', 'x'})
%!error <^bad lexical cast: source type value could not be interpreted as target \(element 2\)$> boost_time_duration_to_simple_string ({'01:00:00', 'x', 'not_a_date_time'})
%!error <^boost_time_duration_to_simple_string: TD must be a text or a cell array of texts \(element 2\)$> boost_time_duration_to_simple_string ({'01:00:00', 5})
%!error <^boost_time_duration_to_simple_string: field 'hours' must hold one number in each element of a struct array \(element 2\)$> boost_time_duration_to_simple_string (struct ("hours", {1, [1, 2]}))
%!error <^boost_time_duration_to_simple_string: HOURS must be a finite value, got nan \(element 3\)$> boost_time_duration_to_simple_string ([1, 2, NaN, 3e15], 0, 0)
## What is written reads back, every duration included: random tick counts
## of every size up to the ends of the range (hours beyond 2^31 - 1 among
## them), the two ends and the infinities.  The text read back is the same
## duration (compared exactly, in ticks) and writes the same text, and so
## do the records made from it.
%!test
%! rand ("seed", 25); randn ("seed", 25);
%! n = 2000;
%! hi = int64 (floor (rand (n, 1) * 2^32) - 2^31);
%! lo = int64 (floor (rand (n, 1) * 2^32));
%! huge = hi * int64 (2^32) + lo;
%! bits = floor (rand (n, 1) * 54);
%! small = int64 (round ((rand (n, 1) - 0.5) .* 2 .^ bits));
%! t = [huge; small];
%! t = t(t >= -intmax ("int64") & t <= intmax ("int64") - 2);
%! s = boost_time_duration_to_simple_string (0, 0, 0, t);
%! assert (all (boost_time_duration_eq (s, 0, 0, 0, t)));
%! assert (boost_time_duration_to_simple_string (s), s);
%! assert (sum (abs (double (t)) >= 2^31 * 3.6e9) > 100);
%! r = boost_time_duration_plus_time_duration (s, 0, 0, 0);
%! assert (all (boost_time_duration_eq (r, 0, 0, 0, t)));
%! assert (boost_time_duration_to_simple_string (r), s);
%! special = {"max_date_time", "min_date_time", "pos_infin", "neg_infin"};
%! s = boost_time_duration_to_simple_string (special);
%! assert (s, {"2562047788:00:54.775805", "-2562047788:00:54.775807", "+infinity", "-infinity"});
%! assert (all (boost_time_duration_eq (s, special)));
%! assert (all (boost_time_duration_eq (boost_time_duration_plus_time_duration (s, 0, 0, 0), special)));
%!error <^boost_time_duration_to_simple_string: time_duration is out of range$> boost_time_duration_to_simple_string ("2562047788:00:54.775806")
%!error <^boost_time_duration_to_simple_string: time_duration is out of range$> boost_time_duration_to_simple_string ("-2562047788:00:54.775808")
%!error <^bad lexical cast> boost_time_duration_to_simple_string ("99999999999999999999:00:00")
%!assert (boost_time_duration_to_simple_string ("3000000:1-2,3"), "3000000:01:02.300000")

## The rules of every input form: the fourth number counts microseconds,
## fractions are dropped toward zero, one negative part makes the whole
## duration negative, struct fields are optional and others ignored, and
## the five names
%!test
%! cases = {
%!  {0, 0, 0, 1}, '00:00:00.000001'
%!  {0, 0, 1, 250000}, '00:00:01.250000'
%!  {1.5, 0, 0}, '01:00:00'
%!  {-1.9, 0, 0}, '-01:00:00'
%!  {0, 0, 0, 1.7}, '00:00:00.000001'
%!  {1, -30, 0}, '-01:30:00'
%!  {-1, -30, 0}, '-01:30:00'
%!  {0, 0, -0.5}, '00:00:00'
%!  {0, 1, 0, -1}, '-00:01:00.000001'
%!  {struct()}, '00:00:00'
%!  {struct("minutes", 5)}, '00:05:00'
%!  {struct("hours", 1.5, "seconds", -2, "days", 3)}, '-01:00:02'
%!  {'pos_infin'}, '+infinity'
%!  {'neg_infin'}, '-infinity'
%!  {'max_date_time'}, '2562047788:00:54.775805'
%!  {'min_date_time'}, '-2562047788:00:54.775807'
%! };
%! for i = 1:rows (cases)
%!   assert ({i, boost_time_duration_to_simple_string(cases{i,1}{:})}, {i, cases{i,2}});
%! endfor
%! names = {'pos_infin', 'neg_infin', 'not_a_date_time', 'max_date_time', 'min_date_time'};
%! assert (boost_time_duration_is_special (names), [true, true, true, false, false]);
%! assert (boost_time_duration_is_not_a_date_time (names), [false, false, true, false, false]);
*/
