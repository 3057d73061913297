// Headers every date_time module includes, precompiled once.
#include <octave/oct.h>
#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
