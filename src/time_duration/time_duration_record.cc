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
