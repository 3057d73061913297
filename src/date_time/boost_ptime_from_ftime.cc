#include "../frame/frame.h"

BOOST_OCT_DEFUN (boost_ptime_from_ftime, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{ptime} =} boost_ptime_from_ftime (@var{dwHighDateTime}, @var{dwLowDateTime})
Create a ptime from a @code{FILETIME} struct components (Windows file time).

@var{dwHighDateTime} and @var{dwLowDateTime} are the high and low 32 bits
of the file time, which counts 100-nanosecond intervals since January 1,
1601 (UTC).

Based on @code{boost::posix_time::from_ftime<ptime>()}.

This platform has no @code{FILETIME} support, so the function always
raises the error
@qcode{"boost_ptime_from_ftime: from_ftime is not available on this
platform (requires FILETIME support)"}, whatever its arguments.

@example
@group
pt = boost_ptime_from_ftime (30000000, 0)
@print{} error: boost_ptime_from_ftime: from_ftime is not available ...
@end group
@end example
@seealso{boost_ptime_from_time_t}
@end deftypefn)--")
{
  (void) args;
  boost_oct::fail (who, "from_ftime is not available on this platform "
                   "(requires FILETIME support)");
}

/*
%!error <^boost_ptime_from_ftime: from_ftime is not available on this platform \(requires FILETIME support\)$> boost_ptime_from_ftime ()
%!error <^boost_ptime_from_ftime: from_ftime is not available on this platform \(requires FILETIME support\)$> boost_ptime_from_ftime (1, 2)
%!error <^boost_ptime_from_ftime: from_ftime is not available> boost_ptime_from_ftime ({}, "x", 1, 2, 3)
*/
