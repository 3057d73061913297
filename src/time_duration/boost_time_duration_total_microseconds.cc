/*
 * Defines an Octave function that returns the whole microseconds in a duration as a double. The
 * arguments are decoded into a Boost time_duration, special values are refused, and only then is
 * Boost's count taken.
 */
#include "parse_time_duration.h"
#include "time_duration_arithmetic.h"

BOOST_OCT_DEFUN (boost_time_duration_total_microseconds, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{total_us} =} boost_time_duration_total_microseconds (@var{td})
Get the total number of microseconds truncating any remaining digits from
a time duration.

The input @var{td} can be specified as:
)--" TIME_DURATION_INPUT_FORMS R"--(
@strong{Note:} Calling this function on a special value time_duration
(@qcode{"not_a_date_time"}, @qcode{"pos_infin"} or @qcode{"neg_infin"})
raises an error.

Based on @code{boost::posix_time::time_duration::total_microseconds()}.

@example
@group
boost_time_duration_total_microseconds (1, 2, 3, 123456789)
@result{} 3846456789
@end group
@end example
@seealso{boost_time_duration_total_milliseconds, boost_time_duration_total_nanoseconds, boost_time_duration_ticks}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  // Numbers past the fourth are ignored. For (1, 2, 3, 123456789) the count is 3723 s, or
  // 3723000000 us, plus 123456789, giving 3846456789.
  const auto td = parse_time_duration (who, args, 0, args.length ());
  // This must run before the count is taken, so that infinities and not_a_date_time raise the
  // error tested below.
  td_arith::refuse_special (who, td);
  // Above 2^53 the 64-bit count loses exactness when converted to a double.
  return octave_value (double (td.total_microseconds ()));
}

/*
%!assert (boost_time_duration_total_microseconds (1, 2, 3, 123456789), 3846456789)
%!error <boost_time_duration_total_microseconds: time_duration is a special value> boost_time_duration_total_microseconds ('pos_infin')
%!error <Invalid call to boost_time_duration_total_microseconds> boost_time_duration_total_microseconds ()
*/
