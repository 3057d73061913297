// The time-duration record: the struct in which a time_duration is handed
// back to the caller.  Point-in-time records of the date_time family carry
// it as their time of day.

#ifndef BOOST_OCT_TIME_DURATION_RECORD_H
#define BOOST_OCT_TIME_DURATION_RECORD_H

#include <octave/oct.h>
#include <octave/ov-struct.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>

// Fields "hours", "minutes", "seconds", "fractional_seconds" (microseconds)
// and "total_seconds", each Boost's accessor of TD converted to double, so
// every field carries the duration's sign.  A special value is decomposed
// from the tick count Boost represents it by, like an ordinary duration.
octave_scalar_map
time_duration_to_struct (const boost::posix_time::time_duration& td);

// The same without "total_seconds".
octave_scalar_map
time_duration_to_short_struct (const boost::posix_time::time_duration& td);

#endif
