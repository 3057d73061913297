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

namespace td = boost_oct::time_duration;

BOCT_DEFUN (boost_time_duration_is_special, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{tf} =} boost_time_duration_is_special (@var{td})
@deftypefnx {Loadable Function} {@var{tf} =} boost_time_duration_is_special (@var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{tf} =} boost_time_duration_is_special (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Return true if the time duration is any special value (pos_infin,
neg_infin, or not_a_date_time), false otherwise.

The input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("a logical array") R"--(
Based on @code{boost::posix_time::time_duration::is_special()}.

@example
@group
boost_time_duration_is_special ('pos_infin')
@result{} 1
boost_time_duration_is_special ('not_a_date_time')
@result{} 1
boost_time_duration_is_special (2, 5, 10)
@result{} 0
@end group
@end example
@seealso{boost_time_duration_is_positive, boost_time_duration_is_negative, boost_time_duration_is_zero}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const td::one_duration a (who, args);
  return boost_oct::each_logical (who, a, [] (const td::duration& t)
  {
    return t.is_special ();
  });
}

/*
%!assert (boost_time_duration_is_special ('pos_infin'), true)
%!assert (boost_time_duration_is_special ('not_a_date_time'), true)
%!assert (boost_time_duration_is_special (2, 5, 10), false)

## Every predicate over every special value and the ordinary edges;
## columns: is_positive, is_negative, is_zero, is_special,
## is_not_a_date_time, is_pos_infinity, is_neg_infinity.
## Not-a-date-time is neither positive, negative nor zero.
%!test
%! preds = {@boost_time_duration_is_positive, @boost_time_duration_is_negative, ...
%!          @boost_time_duration_is_zero, @boost_time_duration_is_special, ...
%!          @boost_time_duration_is_not_a_date_time, @boost_time_duration_is_pos_infinity, ...
%!          @boost_time_duration_is_neg_infinity};
%! cases = {
%!   {"pos_infin"},             [1, 0, 0, 1, 0, 1, 0]
%!   {"neg_infin"},             [0, 1, 0, 1, 0, 0, 1]
%!   {"not_a_date_time"},       [0, 0, 0, 1, 1, 0, 0]
%!   {0, 0, 0},                 [0, 0, 1, 0, 0, 0, 0]
%!   {struct()},                [0, 0, 1, 0, 0, 0, 0]
%!   {0, 0, 0, 1},              [1, 0, 0, 0, 0, 0, 0]
%!   {0, 0, 0, -1},             [0, 1, 0, 0, 0, 0, 0]
%!   {"max_date_time"},         [1, 0, 0, 0, 0, 0, 0]
%!   {"min_date_time"},         [0, 1, 0, 0, 0, 0, 0]
%! };
%! for i = 1:rows (cases)
%!   got = cellfun (@(p) p (cases{i,1}{:}), preds, "UniformOutput", false);
%!   assert (all (cellfun ("islogical", got)) && all (cellfun ("isscalar", got)));
%!   assert ([i, got{:}], [i, cases{i,2}]);
%! endfor
%!error <Invalid call to boost_time_duration_is_special> boost_time_duration_is_special ()
%!error <only 2 numbers are given> boost_time_duration_is_special (1, 2)
## Arrays: one logical per element
%!test
%! tf = boost_time_duration_is_special ({"pos_infin", "01:00:00"; "not_a_date_time", "neg_infin"});
%! assert (tf, [true, false; true, true]);
%! assert (islogical (boost_time_duration_is_zero ([0, 1], 0, 0)));
%!assert (boost_time_duration_is_negative ([-1, 0, 1], 0, 0), [true, false, false])
%!assert (size (boost_time_duration_is_zero (cell (0, 2))), [0, 2])
*/
