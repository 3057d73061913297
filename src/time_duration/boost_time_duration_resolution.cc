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

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace
{
  // Boost's names of its time resolutions.
  const char *
  resolution_name (boost::date_time::time_resolutions r)
  {
    switch (r)
      {
      case boost::date_time::sec: return "sec";
      case boost::date_time::tenth: return "tenth";
      case boost::date_time::hundredth: return "hundredth";
      case boost::date_time::milli: return "milli";
      case boost::date_time::ten_thousandth: return "ten_thousandth";
      case boost::date_time::micro: return "micro";
      case boost::date_time::nano: return "nano";
      default: return "unknown";
      }
  }
}

BOCT_DEFUN (boost_time_duration_resolution, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{resolution} =} boost_time_duration_resolution ()
Return the resolution capability of the time_duration class as a string.
Possible values are @qcode{"nano"}, @qcode{"micro"}, @qcode{"milli"}, etc.

This is a static member of @code{boost::posix_time::time_duration}.

Based on @code{boost::posix_time::time_duration::resolution()}.

@example
@group
boost_time_duration_resolution ()
@result{} micro
@end group
@end example
@seealso{boost_time_duration_num_fractional_digits, boost_time_duration_ticks_per_second}
@end deftypefn)--")
{
  boost_oct::nargin_none (args);
  return boost_oct::text_value
           (resolution_name (boost::posix_time::time_duration::resolution ()));
}

/*
%!test
%! r = boost_time_duration_resolution ();
%! assert (r, 'micro');
%! assert (ischar (r) && ! is_dq_string (r));
%!error <Invalid call to boost_time_duration_resolution> boost_time_duration_resolution (0)
*/
