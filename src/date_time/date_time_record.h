// The records in which dates and points in time are handed back: a date as
// "year", "month", "day", a point in time as its "date" and its
// "time_of_day" (a time-duration record).

#ifndef BOOST_OCT_DATE_TIME_RECORD_H
#define BOOST_OCT_DATE_TIME_RECORD_H

#include <octave/oct.h>
#include <octave/ov-struct.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>

// Fields "year", "month", "day" of the ordinary date D, as doubles.
octave_scalar_map date_to_struct (const boost::gregorian::date& d);

// Fields "date" (the date record) and "time_of_day" (the time-duration
// record of the time since midnight).  A special point in time has the one
// field "date" naming it: 'not_a_date_time', '-infinity' or '+infinity'.
// An ordinary point outside the calendar's years 1400..9999 throws
// boost::gregorian::bad_year; it is never wrapped into a valid year.
octave_scalar_map ptime_to_struct (const boost::posix_time::ptime& pt);

// Sets *PT to the point OFFSET ticks (microseconds) after the start of the
// ordinary date DAY and returns true, or returns false when that point's tick count would
// leave the range of Boost's ordinary points in time.
bool ptime_after (const boost::gregorian::date& day, int64_t offset,
                  boost::posix_time::ptime *pt);

#endif
