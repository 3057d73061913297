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


// Checked calendar operations.  Years, months and days are tested as the
// numbers they are, before Boost would reduce them to the 16 bits it keeps
// them in: a value outside the calendar throws Boost's own exception
// (bad_year, bad_month, bad_day_of_month, with Boost's message), exactly
// as Boost's constructors do for the values they see.  Tick counts of
// points in time are checked so that they never wrap or become a special
// value: such an operation fails instead (boost_oct::outcome).

#ifndef BOCT_DATE_TIME_CHECKED_H
#define BOCT_DATE_TIME_CHECKED_H

#include "../frame/elementwise.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace boost_oct
{
  namespace date_time
  {
    // Microsecond ticks of a day.
    const std::int64_t ticks_per_day = std::int64_t (86400) * 1000000;

    // Day numbers of 1400-01-01 and 9999-12-31, the calendar's first and
    // last days.
    const std::int64_t first_day_number = 2232400;
    const std::int64_t last_day_number = 5373484;

    // Boost's year, month and day of month from X truncated toward zero.
    // A value outside 1400..9999, 1..12 or 1..31 throws Boost's bad_year,
    // bad_month or bad_day_of_month.  The tests compare the truncated
    // number itself with the range, so that 67536 is no year 2000 and
    // 65538 no February.  (Inline: the calendar functions run them for
    // every element.)
    inline boost::gregorian::greg_year
    calendar_year (double x)
    {
      const double y = std::trunc (x);
      if (! (y >= 1400 && y <= 9999))
        throw boost::gregorian::bad_year ();
      return boost::gregorian::greg_year (static_cast<unsigned short> (y));
    }

    inline boost::gregorian::greg_month
    calendar_month (double x)
    {
      const double m = std::trunc (x);
      if (! (m >= 1 && m <= 12))
        throw boost::gregorian::bad_month ();
      return boost::gregorian::greg_month (static_cast<unsigned short> (m));
    }

    inline boost::gregorian::greg_day
    calendar_day (double x)
    {
      const double d = std::trunc (x);
      if (! (d >= 1 && d <= 31))
        throw boost::gregorian::bad_day_of_month ();
      return boost::gregorian::greg_day (static_cast<unsigned short> (d));
    }

    // The fields of one C broken-down time.
    struct broken_down_time
    {
      double tm_year, tm_mon, tm_mday, tm_hour, tm_min, tm_sec;
    };

    // The date of a C broken-down time: year TM_YEAR + 1900, month TM_MON
    // + 1, day TM_MDAY, each truncated toward zero.  Tests the year, the
    // month, the day's range and then the day against the month's length,
    // and throws Boost's exception for the first that fails.
    boost::gregorian::date date_of_tm (double tm_year, double tm_mon,
                                       double tm_mday);

    boost::gregorian::date date_of_tm (const broken_down_time& tm);

    // The point in time of a C broken-down time: its date, then the time
    // of day time_duration (tm_hour, tm_min, tm_sec), which may move it
    // into another day.  Raises "WHO: tm_hour, tm_min and tm_sec put the
    // point in time out of range" where the ticks leave 64 bits.
    boost::posix_time::ptime ptime_of_tm (const char *who,
                                          const broken_down_time& tm);

    // The last day of MONTH of YEAR, as Boost's end_of_month_day: the
    // month is checked first.
    double end_of_month_day (double year, double month);

    // Whether YEAR is a leap year (Boost's calendar_year checks it).
    bool is_leap_year (double year);

    // The date of day number N; raises "WHO: day number %g produces an
    // invalid date" for Boost's not-a-date-time day (date_of_day_number).
    boost::gregorian::date date_of_day_number (const char *who, double n);

    // The point SECONDS after 1970 (ptime_from_seconds); raises "WHO:
    // time_t value %g is out of range for a point in time".
    boost::posix_time::ptime ptime_of_time_t (const char *who, double seconds);

    // The date of day number N (Boost's Julian day number), truncated
    // toward zero: outside 1400-01-01 to 9999-12-31 throws bad_year.  The
    // number of Boost's not-a-date-time day fails instead ("invalid date").
    outcome<boost::gregorian::date> date_of_day_number (double n);

    // The microsecond ticks of Boost's time_duration (HOURS, MINUTES,
    // SECONDS), each truncated toward zero; any negative part makes the
    // whole duration negative.  Fails where the ticks leave the 64-bit
    // range.
    outcome<std::int64_t> time_of_day_ticks (double hours, double minutes,
                                             double seconds);

    // The point OFFSET ticks (microseconds) after the start of the
    // ordinary date DAY.  Fails when that point's tick count would leave
    // the range of Boost's ordinary points in time.
    outcome<boost::posix_time::ptime>
    ptime_after (const boost::gregorian::date& day, std::int64_t offset);

    // The point SECONDS (truncated toward zero) after 1970-01-01 00:00:00,
    // as Boost's from_time_t; fails where its ticks leave the range above.
    outcome<boost::posix_time::ptime> ptime_from_seconds (double seconds);
    // ---- Dates and their special values --------------------------------

    // The date of YEAR, MONTH and DAY, fractions truncated toward zero and
    // each checked as calendar_year, calendar_month and calendar_day do,
    // then the day against the month's length (Boost's exceptions).  The
    // special dates are written with the same value in all three: NaN for
    // not-a-date-time, Inf and -Inf for the infinities; any other mixture
    // of numbers that are not finite fails.
    outcome<boost::gregorian::date> checked_date_of_fields (double year,
                                                            double month,
                                                            double day);

    // The day number (Boost's Julian day number) of a valid date.
    inline std::uint32_t
    day_number_of (unsigned year, unsigned month, unsigned day)
    {
      const unsigned a = (14 - month) / 12;
      const unsigned y = year + 4800 - a;
      const unsigned m = month + 12 * a - 3;
      return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400
             - 32045;
    }

    inline unsigned
    month_length (unsigned year, unsigned month)
    {
      static const unsigned char length[12]
        = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
      return month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)
             ? 29 : length[month - 1];
    }

    // (Inline: the calendar functions run it for every element; the
    // dates in range are made here at once, all others by
    // checked_date_of_fields.)
    inline outcome<boost::gregorian::date>
    date_of_fields (double year, double month, double day)
    {
      if (year >= 1400 && year < 10000 && month >= 1 && month < 13
          && day >= 1 && day < 32)
        {
          const unsigned y = unsigned (year);
          const unsigned m = unsigned (month);
          const unsigned d = unsigned (day);
          if (d <= 28 || d <= month_length (y, m))
            return boost::gregorian::date (boost::gregorian::date::date_int_type
                                             (day_number_of (y, m, d)));
        }
      return checked_date_of_fields (year, month, day);
    }

    // The number Octave users expect of a special value: NaN for
    // not-a-date-time, Inf and -Inf for the infinities.  D (P) must be
    // special.
    double special_number (const boost::gregorian::date& d);
    double special_number (const boost::posix_time::ptime& p);

    // The special date (point in time) of such a number: NaN, Inf, -Inf.
    boost::gregorian::date special_date (double x);
    boost::posix_time::ptime special_ptime (double x);

    // Boost's calendar queries of a date, as numbers: the day of the week
    // (0 = Sunday), of the year (1..366), the ISO 8601 week (1..53), the
    // Julian day number and the modified Julian day number.  A special
    // date has no weekday, day or week: NaN; its day numbers are its
    // special_number.
    inline double
    day_of_week (const boost::gregorian::date& d)
    {
      // Day number 0 fell on a Monday.
      return d.is_special () ? std::numeric_limits<double>::quiet_NaN ()
             : double ((d.day_number () + 1) % 7);
    }
    double day_of_year (const boost::gregorian::date& d);
    double week_number (const boost::gregorian::date& d);
    double julian_day (const boost::gregorian::date& d);
    double modjulian_day (const boost::gregorian::date& d);

    // The last day of D's month; a special date is itself.
    boost::gregorian::date end_of_month (const boost::gregorian::date& d);

    // ---- Date arithmetic -------------------------------------------------

    // D plus N days, N truncated toward zero.  NaN, Inf and -Inf are
    // Boost's special day counts (not-a-date-time and the infinities),
    // which meet special dates by Boost's rules: an infinity plus an
    // ordinary count stays that infinity, opposite infinities and anything
    // with not-a-date-time give not-a-date-time.  An ordinary date beyond
    // the calendar throws bad_year.
    boost::gregorian::date plus_days (const boost::gregorian::date& d,
                                      double n);

    // D plus N months (years: 12 N months), by Boost's rule: the day is
    // kept where the new month has it, and becomes the new month's last
    // day where the month is shorter or where D is the last day of its
    // month.  A special date stays what it is; a year beyond the calendar
    // throws bad_year.
    boost::gregorian::date plus_months (const boost::gregorian::date& d,
                                        std::int64_t n);
    boost::gregorian::date plus_years (const boost::gregorian::date& d,
                                       std::int64_t n);

    // A - B in days; with a special date the special_number of Boost's
    // special result (an infinity minus anything else ordinary or of the
    // other sign is that infinity; equal infinities and not-a-date-time
    // give NaN).
    double days_between (const boost::gregorian::date& a,
                         const boost::gregorian::date& b);

    // ---- Points in time --------------------------------------------------

    // The tick count of an ordinary point in time: its day number times
    // ticks_per_day plus its time of day.  (Read as the difference from
    // tick 0: Boost's date () would compute the year, month and day.)
    inline std::int64_t
    ticks_of (const boost::posix_time::ptime& p)
    {
      return (p - boost::posix_time::ptime (boost::posix_time::ptime
                                             ::time_rep_type (std::int64_t (0))))
             .ticks ();
    }

    // The point of TICKS, which must lie in the calendar's years.
    boost::posix_time::ptime ptime_of_ticks (std::int64_t ticks);

    // P + TD and P - TD.  Special operands follow Boost's rules; an
    // ordinary result beyond the years 1400..9999 throws bad_year.
    boost::posix_time::ptime
    plus_duration (const boost::posix_time::ptime& p,
                   const boost::posix_time::time_duration& td);
    boost::posix_time::ptime
    minus_duration (const boost::posix_time::ptime& p,
                    const boost::posix_time::time_duration& td);

    // A - B (Boost's rules for special values).
    boost::posix_time::time_duration
    difference (const boost::posix_time::ptime& a,
                const boost::posix_time::ptime& b);

    // Seconds since 1970-01-01 00:00:00, truncated toward zero as Boost's
    // to_time_t; the special_number of a special point.
    double to_time_t (const boost::posix_time::ptime& p);

    // Octave's serial date number (days since year 0, 1 on 0000-01-01) of
    // P: the day exactly, the time of day as the nearest fraction of a
    // day.  A special point gives its special_number.
    double to_datenum (const boost::posix_time::ptime& p);

    // The point of the datenum X rounded to the nearest microsecond; NaN,
    // Inf and -Inf are the special points.  Beyond the calendar throws
    // bad_year.
    boost::posix_time::ptime from_datenum (double x);

    // ---- Time zones ------------------------------------------------------

    // A time zone as a POSIX TZ text describes it ("CET-1CEST,M3.5.0,
    // M10.5.0/3": offsets west of UTC, the daylight-saving one from UTC
    // too), read by Boost's posix_time_zone once its offsets are turned
    // into Boost's convention; Boost throws for a text it cannot read.
    class time_zone
    {
    public:
      explicit time_zone (const std::string& tz);

      // The local time of the UTC point P; a special point stays itself.
      boost::posix_time::ptime local_of (const boost::posix_time::ptime& p) const;

      // The UTC point of the local time P.  A local time that a
      // daylight-saving change skips, or repeats, fails.
      outcome<boost::posix_time::ptime>
      utc_of (const boost::posix_time::ptime& p) const;

    private:
      struct zone;
      std::shared_ptr<const zone> m_zone;
    };
  }
}

#endif
