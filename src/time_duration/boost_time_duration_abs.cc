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

BOCT_DEFUN (boost_time_duration_abs, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td_out} =} boost_time_duration_abs (@var{td})
@deftypefnx {Loadable Function} {@var{td_out} =} boost_time_duration_abs (@var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{td_out} =} boost_time_duration_abs (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Generate a new time duration with the absolute value of the input time
duration.

The input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("one struct whose four fields are arrays") R"--(
Returns a struct with fields @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, and @qcode{"fractional_seconds"}.  A special result is
returned instead as a struct with the single field @qcode{"value"} naming
it: @qcode{"pos_infin"} (for either infinity) or
@qcode{"not_a_date_time"}.  The absolute value of
@qcode{"min_date_time"} is beyond the range of ordinary durations, an
error.

An array call returns the four-field struct for every element, special
ones included.
)--" BOCT_TIME_DURATION_SPECIAL_RECORDS R"--(
Based on @code{boost::posix_time::time_duration::abs()}.

@example
@group
boost_time_duration_abs (-1, 0, 0)
@result{} struct with hours=1, minutes=0, seconds=0, fractional_seconds=0
@end group
@end example
@seealso{boost_time_duration_invert_sign, boost_time_duration_is_negative, boost_time_duration_is_special}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const td::one_duration a (who, args);
  if (a.size ().scalar ())
    {
      // A special result is named.
      const td::duration r = a.at (0, td::abs).or_fail (who);
      if (! r.is_special ())
        return td::time_duration_to_short_struct (r);
      octave_scalar_map m;
      m.setfield ("value", boost_oct::text_value (r.is_not_a_date_time ()
                                                  ? "not_a_date_time"
                                                  : "pos_infin"));
      return m;
    }
  return td::each_record (who, a, td::records::short_form, td::abs);
}

/*
%!test
%! r = boost_time_duration_abs (-1, 0, 0);
%! assert (fieldnames (r), {"hours"; "minutes"; "seconds"; "fractional_seconds"});
%! assert (struct2cell (r)', {1, 0, 0, 0});

%!function r = abs_rec (varargin)
%!  r = cell2mat (struct2cell (boost_time_duration_abs (varargin{:})))';
%!endfunction
%!assert (abs_rec (-1, 30, 0), [1, 30, 0, 0])
%!assert (abs_rec (1, 30, 0), [1, 30, 0, 0])
%!assert (abs_rec (0, 0, 0), [0, 0, 0, 0])
%!assert (abs_rec (0, 0, 0, -1), [0, 0, 0, 1])
%!assert (abs_rec ('-01:02:03.5'), [1, 2, 3, 500000])
%!assert (abs_rec (struct ("seconds", -90)), [0, 1, 30, 0])
%!assert (abs_rec ('max_date_time'), [2562047788, 0, 54, 775805])

## Special results come back by name
%!assert (boost_time_duration_abs ('neg_infin'), struct ("value", 'pos_infin'))
%!assert (boost_time_duration_abs ('pos_infin'), struct ("value", 'pos_infin'))
%!assert (boost_time_duration_abs ('not_a_date_time'), struct ("value", 'not_a_date_time'))
## |min_date_time| is one tick beyond max_date_time: an error, not positive
## infinity
%!error <boost_time_duration_abs: time_duration is out of range> boost_time_duration_abs ('min_date_time')

## A named special result reads back as its value: abs then plus stays at
## the infinity
%!test
%! x = boost_time_duration_abs ("neg_infin");
%! assert (boost_time_duration_to_simple_string (x), "+infinity");
%! for k = 1:3
%!   x = boost_time_duration_abs (boost_time_duration_plus_time_duration (x, 1, 0, 0));
%! endfor
%! assert (boost_time_duration_is_pos_infinity (x));
%! assert (boost_time_duration_is_not_a_date_time (boost_time_duration_abs ("not_a_date_time")));
%!test
%! v = struct ("value", {"pos_infin", "neg_infin", "not_a_date_time", "max_date_time", "min_date_time"});
%! assert (boost_time_duration_eq (v, {"pos_infin", "neg_infin", "not_a_date_time", "max_date_time", "min_date_time"}), true (1, 5));
%! assert (boost_time_duration_is_not_a_date_time (v), [false, false, true, false, false]);
%! assert (boost_time_duration_is_neg_infinity (struct ("value", {{"neg_infin"; "pos_infin"}})), [true; false]);
%!error <^boost_time_duration_abs: field 'value' must name a special value> boost_time_duration_abs (struct ("value", "01:00:00"))
%!error <^boost_time_duration_abs: field 'value' must be a text or a cell array of texts$> boost_time_duration_abs (struct ("value", 1))
%!error <^boost_time_duration_eq: field 'value' of TD2 must name a special value .* \(element 2\)$> boost_time_duration_eq (0, 0, 0, struct ("value", {"pos_infin", "x"}))

## A cell of one text is that text: the same record, the same errors
%!assert (boost_time_duration_abs ({"pos_infin"}), boost_time_duration_abs ("pos_infin"))
%!assert (boost_time_duration_abs ({"-01:00:00"}), boost_time_duration_abs ("-01:00:00"))
%!error <^boost_time_duration_abs: time_duration is out of range$> boost_time_duration_abs ({"min_date_time"})

%!error <Invalid call to boost_time_duration_abs> boost_time_duration_abs ()
%!error <only 1 number is given> boost_time_duration_abs (-1)
## In an array call every element has the four-field record; special
## results are decomposed from their tick counts
%!test
%! r = boost_time_duration_abs ({"neg_infin", "-01:00:00.5"; "not_a_date_time", "pos_infin"});
%! assert (fieldnames (r), {"hours"; "minutes"; "seconds"; "fractional_seconds"});
%! assert (r.hours, [2562047788, 1; 2562047788, 2562047788]);
%! assert (r.fractional_seconds, [775807, 500000; 775806, 775807]);
%! assert (boost_time_duration_is_pos_infinity (r), [true, false; false, true]);
%! assert (boost_time_duration_is_not_a_date_time (r), [false, false; true, false]);
%!assert (boost_time_duration_abs ([-1, 2], 0, 0), struct ("hours", [1, 2], "minutes", [0, 0], "seconds", [0, 0], "fractional_seconds", [0, 0]))
%!error <^boost_time_duration_abs: time_duration is out of range \(element 2\)$> boost_time_duration_abs ({"neg_infin", "min_date_time"})
*/
