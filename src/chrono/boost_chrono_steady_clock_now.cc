#include "clocks.h"
#include "duration_record.h"

#include "../frame/frame.h"

BOOST_OCT_DEFUN (boost_chrono_steady_clock_now, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{time} =} boost_chrono_steady_clock_now ()
Return the current steady clock time as a struct with fields
@qcode{"count"} and @qcode{"unit"}.  The steady clock is monotonic and
not affected by wall-clock adjustments; the count is in nanoseconds since
the clock's epoch (on Linux, typically the time the system booted).

Based on @code{boost::chrono::steady_clock::now()}.

@example
@group
t = boost_chrono_steady_clock_now ();
@result{} t.count (nanoseconds since epoch), t.unit = 'nanoseconds'
@end group
@end example
@seealso{boost_chrono_high_resolution_clock_now, boost_chrono_steady_clock_duration}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  return duration_record (ns_since_epoch (boost::chrono::steady_clock::now ()));
}

/*
%!test
%! t = boost_chrono_steady_clock_now ();
%! assert (fieldnames (t), {"count"; "unit"});
%! assert (t.unit, "nanoseconds");
%! assert (isa (t.count, "double") && isreal (t.count) && isscalar (t.count));
%! assert (t.count > 0);

## Successive readings never decrease
%!test
%! c = zeros (1, 1000);
%! for i = 1:numel (c)
%!   t = boost_chrono_steady_clock_now ();
%!   c(i) = t.count;
%! endfor
%! assert (all (diff (c) >= 0));
## No argument is accepted, not even an empty one
%!error <Invalid call to boost_chrono_steady_clock_now> boost_chrono_steady_clock_now (1)
%!error <Invalid call to boost_chrono_steady_clock_now> boost_chrono_steady_clock_now ([])
%!error <Invalid call to boost_chrono_steady_clock_now> boost_chrono_steady_clock_now ('now', 2)
*/
