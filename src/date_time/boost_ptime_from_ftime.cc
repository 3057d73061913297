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

#include "../frame/frame.h"

BOCT_DEFUN (boost_ptime_from_ftime, R"--(-*- texinfo -*-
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
