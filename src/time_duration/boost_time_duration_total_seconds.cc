/*
 * Defines an Octave function that returns the whole seconds in a duration as a double. The
 * arguments are decoded into a Boost time_duration, special values are refused, and only then is
 * Boost's count taken.
 */
#include "parse_time_duration.h"
#include "time_duration_arithmetic.h"

BOOST_OCT_DEFUN (boost_time_duration_total_seconds, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{total_seconds} =} boost_time_duration_total_seconds (@var{td})
Get the total number of seconds truncating any fractional seconds from a
time duration.

The input @var{td} can be specified as:
)--" TIME_DURATION_INPUT_FORMS R"--(
@strong{Note:} Calling this function on a special value time_duration
(@qcode{"not_a_date_time"}, @qcode{"pos_infin"} or @qcode{"neg_infin"})
raises an error.

Based on @code{boost::posix_time::time_duration::total_seconds()}.

@example
@group
boost_time_duration_total_seconds (1, 2, 3, 10)
@result{} 3723
@end group
@end example
@seealso{boost_time_duration_total_milliseconds, boost_time_duration_seconds}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  // The duration is read from a struct, a text, or three or four numbers starting at the first
  // argument.
  const auto td = parse_time_duration (who, args, 0, args.length ());
  // This must run before the count is taken, so that special values raise the error tested below.
  td_arith::refuse_special (who, td);
  // Fractional seconds are dropped. For example, (1, 2, 3, 10) gives 3600 + 120 + 3 = 3723.
  return octave_value (double (td.total_seconds ()));
}

/*
%!assert (boost_time_duration_total_seconds (1, 2, 3, 10), 3723)
%!error <boost_time_duration_total_seconds: time_duration is a special value> boost_time_duration_total_seconds ('neg_infin')
%!error <Invalid call to boost_time_duration_total_seconds> boost_time_duration_total_seconds ()
*/
