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

BOCT_DEFUN (boost_time_duration_invert_sign, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td_out} =} boost_time_duration_invert_sign (@var{td})
@deftypefnx {Loadable Function} {@var{td_out} =} boost_time_duration_invert_sign (@var{hours}, @var{minutes}, @var{seconds})
@deftypefnx {Loadable Function} {@var{td_out} =} boost_time_duration_invert_sign (@var{hours}, @var{minutes}, @var{seconds}, @var{fractional_seconds})
Generate a new time duration with the sign inverted.

The input @var{td} can be specified as:
)--" BOCT_TIME_DURATION_INPUT_FORMS
BOCT_TIME_DURATION_ARRAYS ("one struct whose fields are arrays") R"--(
Returns a struct with fields @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, @qcode{"fractional_seconds"}, and
@qcode{"total_seconds"}.  The two infinities exchange and
not-a-date-time stays; the inverse of @qcode{"min_date_time"} is beyond
the range of ordinary durations, an error.
)--" BOCT_TIME_DURATION_SPECIAL_RECORDS R"--(
Based on @code{boost::posix_time::time_duration::invert_sign()}.

@example
@group
boost_time_duration_invert_sign (-1, 0, 0)
@result{} struct with hours=1, minutes=0, seconds=0,
   fractional_seconds=0, total_seconds=3600
@end group
@end example
@seealso{boost_time_duration_abs, boost_time_duration_minus_time_duration, boost_time_duration_is_negative}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  const td::one_duration a (who, args);
  return td::each_record (who, a, td::records::full, td::invert_sign);
}

/*
%!function r = inv_rec (varargin)
%!  r = cell2mat (struct2cell (boost_time_duration_invert_sign (varargin{:})))';
%!endfunction
%!assert (inv_rec (-1, 0, 0), [1, 0, 0, 0, 3600])
%!assert (inv_rec (1, 2, 3, 4), -[1, 2, 3, 4, 3723])
%!assert (inv_rec ('-00:00:00.25'), [0, 0, 0, 250000, 0])
%!assert (inv_rec (struct ()), [0, 0, 0, 0, 0])
%!assert (inv_rec ('max_date_time'), -[2562047788, 0, 54, 775805, 9223372036854])

## Special values, as records: the infinities exchange, not-a-date-time stays
%!assert (inv_rec ('pos_infin'), -[2562047788, 0, 54, 775808, 9223372036854])
%!assert (inv_rec ('neg_infin'), [2562047788, 0, 54, 775807, 9223372036854])
%!assert (inv_rec ('not_a_date_time'), [2562047788, 0, 54, 775806, 9223372036854])
## -min_date_time would take the tick count of positive infinity
%!error <boost_time_duration_invert_sign: time_duration is out of range> boost_time_duration_invert_sign ('min_date_time')

%!error <Invalid call to boost_time_duration_invert_sign> boost_time_duration_invert_sign ()
%!error <only 2 numbers are given> boost_time_duration_invert_sign (1, 2)
*/
