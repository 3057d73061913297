// The duration record of the chrono family: a nanosecond count handed back
// as a struct with "count" and "unit" ("nanoseconds").  The arithmetic
// functions and the clock readings return it.

#ifndef BOOST_OCT_DURATION_RECORD_H
#define BOOST_OCT_DURATION_RECORD_H

#include <octave/oct.h>
#include <octave/ov-struct.h>

#include <cstdint>

// "count": NS as the nearest double (exact up to 2^53 ns); "unit":
// 'nanoseconds'.
octave_scalar_map duration_record (std::int64_t ns);

#endif
