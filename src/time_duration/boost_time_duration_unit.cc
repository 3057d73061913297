#include "../frame/frame.h"
#include "time_duration_record.h"

BOOST_OCT_DEFUN (boost_time_duration_unit, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{td_unit} =} boost_time_duration_unit ()
Return the smallest possible unit of duration type, a time_duration of
1 microsecond.

This is a static member of @code{boost::posix_time::time_duration}.
Returns a struct with fields @qcode{"hours"}, @qcode{"minutes"},
@qcode{"seconds"}, and @qcode{"fractional_seconds"}.

Based on @code{boost::posix_time::time_duration::unit()}.

@example
@group
boost_time_duration_unit ()
@result{} struct with hours=0, minutes=0, seconds=0, fractional_seconds=1
@end group
@end example
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  return time_duration_to_short_struct
           (boost::posix_time::time_duration::unit ());
}

/*
%!test
%! u = boost_time_duration_unit ();
%! assert (fieldnames (u), {"hours"; "minutes"; "seconds"; "fractional_seconds"});
%! assert (struct2cell (u)', {0, 0, 0, 1});
%!error <Invalid call to boost_time_duration_unit> boost_time_duration_unit (1)
%!error <Invalid call to boost_time_duration_unit> boost_time_duration_unit ([])
*/
