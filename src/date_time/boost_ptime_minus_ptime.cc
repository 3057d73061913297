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


#include "date_time_args.h"
#include "../time_duration/time_duration_record.h"

namespace dates = boost_oct::date_time;

BOCT_DEFUN (boost_ptime_minus_ptime, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td} =} boost_ptime_minus_ptime (@var{a}, @var{b})
Return the time from point @var{b} to point @var{a}, @var{a} minus
@var{b}, exactly to the microsecond, as a time-duration struct with
fields @qcode{"hours"}, @qcode{"minutes"}, @qcode{"seconds"},
@qcode{"fractional_seconds"} and @qcode{"total_seconds"}, which the
time-duration functions read.  Special values follow Boost's rules: an
infinity minus anything else is that infinity (an ordinary point minus
an infinity the opposite one), equal infinities and not-a-date-time give
not-a-date-time; such a result is the record of the special duration,
which reads back as it.
)--" R"--(
Based on @code{boost::posix_time::ptime::operator-(ptime)}.

@example
@group
td = boost_ptime_minus_ptime ("2027-01-01 00:30:00", "2026-12-31 23:00:00.5")
@result{} td.hours = 1, td.minutes = 29, td.seconds = 59, td.fractional_seconds = 500000
@end group
@end example
@seealso{boost_ptime_plus_time_duration, boost_time_duration_total_seconds, boost_date_minus_date}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  const dates::two_ptimes a (who, args);
  return boost_oct::time_duration::each_record
    (who, a, boost_oct::time_duration::records::full, dates::difference);
}

/*
%!test
%! td = boost_ptime_minus_ptime ("2027-01-01 00:30:00", "2026-12-31 23:00:00.5");
%! assert (struct2cell (td)', {1, 29, 59, 500000, 5399});
%! assert (boost_time_duration_to_simple_string (boost_ptime_minus_ptime ("max_date_time", "min_date_time")), "75386039:59:59.999999");
%! assert (boost_time_duration_to_simple_string (boost_ptime_minus_ptime ("min_date_time", "max_date_time")), "-75386039:59:59.999999");
## Special values, rows the first point, columns the second
%!test
%! d = {"pos_infin", "neg_infin", "not_a_date_time", "2026-01-01"};
%! want = {"not_a_date_time", "pos_infin", "not_a_date_time", "pos_infin"; ...
%!         "neg_infin", "not_a_date_time", "not_a_date_time", "neg_infin"; ...
%!         "not_a_date_time", "not_a_date_time", "not_a_date_time", "not_a_date_time"; ...
%!         "neg_infin", "pos_infin", "not_a_date_time", "00:00:00"};
%! [i, j] = ndgrid (1:4);
%! assert (boost_time_duration_eq (boost_ptime_minus_ptime (d(i), d(j)), want), true (4));
%! for k = 1:16
%!   assert (boost_time_duration_eq (boost_ptime_minus_ptime (d{i(k)}, d{j(k)}), want{k}));
%! endfor
%!error <Invalid call to boost_ptime_minus_ptime> boost_ptime_minus_ptime ("2026-01-01", "2026-01-01", 1)
%!error <Invalid call to boost_ptime_minus_ptime> boost_ptime_minus_ptime ("2026-01-01")
*/
