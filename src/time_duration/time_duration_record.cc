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

#include "time_duration_record.h"

// Boost's accessors work on the raw tick count, so a special value comes
// out decomposed like an ordinary duration.
octave_scalar_map
time_duration_to_short_struct (const boost::posix_time::time_duration& td)
{
  octave_scalar_map m;
  m.setfield ("hours", double (td.hours ()));
  m.setfield ("minutes", double (td.minutes ()));
  m.setfield ("seconds", double (td.seconds ()));
  m.setfield ("fractional_seconds", double (td.fractional_seconds ()));
  return m;
}

octave_scalar_map
time_duration_to_struct (const boost::posix_time::time_duration& td)
{
  octave_scalar_map m = time_duration_to_short_struct (td);
  m.setfield ("total_seconds", double (td.total_seconds ()));
  return m;
}
