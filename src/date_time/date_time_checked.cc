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


#include "date_time_checked.h"

#include <boost/date_time/local_time/local_time.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace gr = boost::gregorian;
namespace pt = boost::posix_time;

namespace boost_oct
{
  namespace date_time
  {
    namespace
    {
      // Boost keeps the special points in time at the ends of the 64-bit
      // tick count: -infinity at its minimum, not-a-date-time and
      // +infinity at its two largest values.
      const std::int64_t min_ordinary_ticks
        = std::numeric_limits<std::int64_t>::min () + 1;
      const std::int64_t max_ordinary_ticks
        = std::numeric_limits<std::int64_t>::max () - 2;

      const char out_of_range[] = "point in time out of range";
      const char invalid_date[] = "invalid date";
    }

    gr::date
    date_of_tm (double tm_year, double tm_mon, double tm_mday)
    {
      const gr::greg_year y = calendar_year (std::trunc (tm_year) + 1900);
      const gr::greg_month m = calendar_month (std::trunc (tm_mon) + 1);
      const gr::greg_day d = calendar_day (tm_mday);
      return gr::date (y, m, d);
    }

    gr::date
    date_of_tm (const broken_down_time& tm)
    {
      return date_of_tm (tm.tm_year, tm.tm_mon, tm.tm_mday);
    }

    pt::ptime
    ptime_of_tm (const char *who, const broken_down_time& tm)
    {
      const gr::date day = date_of_tm (tm);
      const outcome<std::int64_t> time_of_day
        = time_of_day_ticks (tm.tm_hour, tm.tm_min, tm.tm_sec);
      const outcome<pt::ptime> p
        = time_of_day ? ptime_after (day, *time_of_day)
          : outcome<pt::ptime>::failure (time_of_day.why ());
      if (! p)
        fail (who, "tm_hour, tm_min and tm_sec put the point in time out "
              "of range");
      return *p;
    }

    double
    end_of_month_day (double year, double month)
    {
      // Boost checks the month first.
      const gr::greg_month m = calendar_month (month);
      return double (gr::gregorian_calendar::end_of_month_day
                       (calendar_year (year), m));
    }

    bool
    is_leap_year (double year)
    {
      return gr::gregorian_calendar::is_leap_year (calendar_year (year));
    }

    gr::date
    date_of_day_number (const char *who, double n)
    {
      const outcome<gr::date> d = date_of_day_number (n);
      if (! d)
        fail (who, "day number %g produces an invalid date", n);
      return *d;
    }

    pt::ptime
    ptime_of_time_t (const char *who, double seconds)
    {
      const outcome<pt::ptime> p = ptime_from_seconds (seconds);
      if (! p)
        fail (who, "time_t value %g is out of range for a point in time",
              seconds);
      return *p;
    }

    outcome<gr::date>
    date_of_day_number (double x)
    {
      const double n = std::trunc (x);
      // Boost's own day number of the not-a-date-time date.
      if (n == 4294967294.0)
        return outcome<gr::date>::failure (invalid_date);
      if (! (n >= first_day_number && n <= last_day_number))
        throw gr::bad_year ();
      return gr::date (gr::gregorian_calendar::from_day_number
                         (static_cast<std::uint32_t> (n)));
    }

    outcome<std::int64_t>
    time_of_day_ticks (double hours, double minutes, double seconds)
    {
      const double h = std::trunc (hours);
      const double m = std::trunc (minutes);
      const double s = std::trunc (seconds);
      const bool negative = h < 0 || m < 0 || s < 0;

      // Whole seconds: the sum is exact as long as it stays below 2^53,
      // far above the bound, and the bound keeps the ticks within 64 bits.
      const double total = std::fabs (h) * 3600 + std::fabs (m) * 60
                           + std::fabs (s);
      if (! (total <= 9223372036854.0))
        return outcome<std::int64_t>::failure (out_of_range);
      const std::int64_t t = static_cast<std::int64_t> (total) * 1000000;
      return negative ? -t : t;
    }

    outcome<pt::ptime>
    ptime_after (const gr::date& day, std::int64_t offset)
    {
      std::int64_t start, ticks;
      if (__builtin_mul_overflow (std::int64_t (day.day_number ()),
                                  ticks_per_day, &start)
          || __builtin_add_overflow (start, offset, &ticks)
          || ticks < min_ordinary_ticks || ticks > max_ordinary_ticks)
        return outcome<pt::ptime>::failure (out_of_range);
      return pt::ptime (pt::ptime::time_rep_type (ticks));
    }

    outcome<pt::ptime>
    ptime_from_seconds (double seconds)
    {
      // Seconds whose ticks fit in 64 bits; the points themselves are
      // tested against the calendar's years when the record is built.
      const double s = std::trunc (seconds);
      if (! (std::fabs (s) <= 9223372036854.0))
        return outcome<pt::ptime>::failure (out_of_range);
      static const gr::date epoch (1970, 1, 1);
      return ptime_after (epoch, static_cast<std::int64_t> (s) * 1000000);
    }
    // ---- Dates -------------------------------------------------------------

    namespace
    {
      const char mixed_special[]
        = "a special date has NaN, Inf or -Inf in each of year, month and day";

      // The kind of a number that is not finite: 0 NaN, 1 Inf, -1 -Inf.
      int infinity_sign (double x)
      {
        return x != x ? 0 : x > 0 ? 1 : -1;
      }

      bool same_special (double a, double b)
      {
        return a != a ? b != b : a == b;
      }
    }

    outcome<gr::date>
    checked_date_of_fields (double year, double month, double day)
    {
      if (year - year == 0 && month - month == 0 && day - day == 0)
        {
          const gr::greg_year y = calendar_year (year);
          const gr::greg_month m = calendar_month (month);
          return gr::date (y, m, calendar_day (day));
        }
      if (year - year == 0 || ! same_special (year, month)
          || ! same_special (year, day))
        return outcome<gr::date>::failure (mixed_special);
      return special_date (year);
    }

    double
    special_number (const gr::date& d)
    {
      return d.is_not_a_date () ? std::numeric_limits<double>::quiet_NaN ()
             : d.is_pos_infinity () ? std::numeric_limits<double>::infinity ()
             : -std::numeric_limits<double>::infinity ();
    }

    double
    special_number (const pt::ptime& p)
    {
      return p.is_not_a_date_time () ? std::numeric_limits<double>::quiet_NaN ()
             : p.is_pos_infinity () ? std::numeric_limits<double>::infinity ()
             : -std::numeric_limits<double>::infinity ();
    }

    gr::date
    special_date (double x)
    {
      const int s = infinity_sign (x);
      return gr::date (s == 0 ? boost::date_time::not_a_date_time
                       : s > 0 ? boost::date_time::pos_infin
                       : boost::date_time::neg_infin);
    }

    pt::ptime
    special_ptime (double x)
    {
      const int s = infinity_sign (x);
      return pt::ptime (s == 0 ? boost::date_time::not_a_date_time
                        : s > 0 ? boost::date_time::pos_infin
                        : boost::date_time::neg_infin);
    }

    double
    day_of_year (const gr::date& d)
    {
      if (d.is_special ())
        return std::numeric_limits<double>::quiet_NaN ();
      return double (d.day_of_year ());
    }

    double
    week_number (const gr::date& d)
    {
      if (d.is_special ())
        return std::numeric_limits<double>::quiet_NaN ();
      return double (d.week_number ());
    }

    double
    julian_day (const gr::date& d)
    {
      // Boost's julian_day () computes the day number again from the
      // year, month and day.
      return d.is_special () ? special_number (d) : double (d.day_number ());
    }

    double
    modjulian_day (const gr::date& d)
    {
      // Boost's modjulian_day () is unsigned and wraps for days before
      // 1858-11-17: the difference is taken here, signed.
      return d.is_special () ? special_number (d)
             : double (std::int64_t (d.day_number ()) - 2400001);
    }

    gr::date
    end_of_month (const gr::date& d)
    {
      return d.is_special () ? d : d.end_of_month ();
    }

    namespace
    {
      // The ordinary date of day number N; bad_year beyond the calendar.
      gr::date
      date_of_number (double n)
      {
        if (! (n >= first_day_number && n <= last_day_number))
          throw gr::bad_year ();
        return gr::date (gr::date::date_int_type (n));
      }
    }

    gr::date
    plus_days (const gr::date& d, double n)
    {
      if (n - n == 0)
        {
          // An ordinary count leaves a special date as it is.
          if (d.is_special ())
            return d;
          return date_of_number (double (d.day_number ()) + std::trunc (n));
        }
      const gr::date_duration dd (n != n ? boost::date_time::not_a_date_time
                                  : n > 0 ? boost::date_time::pos_infin
                                  : boost::date_time::neg_infin);
      return d + dd;
    }

    gr::date
    plus_months (const gr::date& d, std::int64_t n)
    {
      if (d.is_special ())
        return d;
      const gr::date::ymd_type ymd = d.year_month_day ();
      // Months since the year 0, as far as the calendar reaches; a count
      // beyond it cannot come back into it.
      const std::int64_t reach = std::int64_t (12) * 10000;
      if (n > reach || n < -reach)
        throw gr::bad_year ();
      const std::int64_t months = std::int64_t (ymd.year) * 12
                                  + (ymd.month - 1) + n;
      const std::int64_t year = months / 12;   // months stays positive
      if (year < 1400 || year > 9999)
        throw gr::bad_year ();
      const unsigned short month = static_cast<unsigned short> (months % 12 + 1);
      const unsigned short last = gr::gregorian_calendar::end_of_month_day
                                    (static_cast<unsigned short> (year), month);
      const bool at_end = ymd.day == gr::gregorian_calendar::end_of_month_day
                                       (ymd.year, ymd.month);
      const unsigned short day = at_end || ymd.day > last ? last
                                 : static_cast<unsigned short> (ymd.day);
      return gr::date (static_cast<unsigned short> (year), month, day);
    }

    gr::date
    plus_years (const gr::date& d, std::int64_t n)
    {
      if (n > 10000 || n < -10000)
        return plus_months (d, n > 0 ? INT64_MAX : -INT64_MAX);
      return plus_months (d, 12 * n);
    }

    double
    days_between (const gr::date& a, const gr::date& b)
    {
      if (! a.is_special () && ! b.is_special ())
        return double (std::int64_t (a.day_number ())
                       - std::int64_t (b.day_number ()));
      const gr::date_duration dd = a - b;
      if (dd.get_rep ().is_pos_infinity ())
        return std::numeric_limits<double>::infinity ();
      if (dd.get_rep ().is_neg_infinity ())
        return -std::numeric_limits<double>::infinity ();
      return std::numeric_limits<double>::quiet_NaN ();
    }

    // ---- Points in time ----------------------------------------------------

    namespace
    {
      const std::int64_t epoch_ticks = std::int64_t (2440588) * ticks_per_day;
      // Day number of Octave's datenum 0.
      const std::int64_t datenum_zero = 1721059;
    }

    pt::ptime
    ptime_of_ticks (std::int64_t ticks)
    {
      if (ticks < first_day_number * ticks_per_day
          || ticks >= (last_day_number + 1) * ticks_per_day)
        throw gr::bad_year ();
      return pt::ptime (pt::ptime::time_rep_type (ticks));
    }

    pt::ptime
    plus_duration (const pt::ptime& p, const pt::time_duration& td)
    {
      if (p.is_special () || td.is_special ())
        return p + td;
      std::int64_t t;
      if (__builtin_add_overflow (ticks_of (p), td.ticks (), &t))
        throw gr::bad_year ();
      return ptime_of_ticks (t);
    }

    pt::ptime
    minus_duration (const pt::ptime& p, const pt::time_duration& td)
    {
      if (p.is_special () || td.is_special ())
        return p - td;
      std::int64_t t;
      if (__builtin_sub_overflow (ticks_of (p), td.ticks (), &t))
        throw gr::bad_year ();
      return ptime_of_ticks (t);
    }

    pt::time_duration
    difference (const pt::ptime& a, const pt::ptime& b)
    {
      if (a.is_special () || b.is_special ())
        return a - b;
      // Both within the calendar: the difference is far inside 64 bits.
      return pt::time_duration (0, 0, 0, ticks_of (a) - ticks_of (b));
    }

    double
    to_time_t (const pt::ptime& p)
    {
      if (p.is_special ())
        return special_number (p);
      return double ((ticks_of (p) - epoch_ticks) / 1000000);
    }

    double
    to_datenum (const pt::ptime& p)
    {
      if (p.is_special ())
        return special_number (p);
      const std::int64_t t = ticks_of (p);
      const std::int64_t day = t / ticks_per_day;
      return double (day - datenum_zero)
             + double (t - day * ticks_per_day) / double (ticks_per_day);
    }

    pt::ptime
    from_datenum (double x)
    {
      if (x - x != 0)
        return special_ptime (x);
      const double day = std::floor (x);
      if (! (day >= double (first_day_number - datenum_zero)
             && day <= double (last_day_number - datenum_zero)))
        throw gr::bad_year ();
      // The fraction of a double is exact; its ticks are rounded once.
      const double tod = std::nearbyint ((x - day) * double (ticks_per_day));
      return ptime_of_ticks ((std::int64_t (day) + datenum_zero) * ticks_per_day
                             + std::int64_t (tod));
    }

    // ---- Time zones --------------------------------------------------------

    namespace lt = boost::local_time;

    namespace
    {
      // Boost's zone, which works out the days of its daylight-saving
      // rules again for every point in time it converts (four times for
      // one point): here the last year asked is kept.
      class remembering_zone : public lt::posix_time_zone
      {
      public:
        explicit remembering_zone (const std::string& tz)
          : lt::posix_time_zone (tz), m_year (0), m_start (), m_end ()
        { }

        pt::ptime dst_local_start_time (gr::greg_year y) const override
        {
          remember (y);
          return m_start;
        }

        pt::ptime dst_local_end_time (gr::greg_year y) const override
        {
          remember (y);
          return m_end;
        }

      private:
        void remember (gr::greg_year y) const
        {
          if (m_year == y)
            return;
          m_start = lt::posix_time_zone::dst_local_start_time (y);
          m_end = lt::posix_time_zone::dst_local_end_time (y);
          m_year = y;
        }

        mutable unsigned short m_year;   // 0: none yet
        mutable pt::ptime m_start;
        mutable pt::ptime m_end;
      };
    }

    struct time_zone::zone
    {
      boost::shared_ptr<lt::time_zone> tz;
    };

    namespace
    {
      // Reads a POSIX offset "[+|-]hh[:mm[:ss]]" at TZ[I] as seconds,
      // moving I past it; false where there is none.
      bool
      posix_offset (const std::string& tz, std::size_t& i, long *seconds)
      {
        std::size_t k = i;
        const bool minus = k < tz.size () && tz[k] == '-';
        if (k < tz.size () && (tz[k] == '-' || tz[k] == '+'))
          k++;
        long parts[3] = { 0, 0, 0 };
        int n = 0;
        while (n < 3 && k < tz.size () && std::isdigit ((unsigned char) tz[k]))
          {
            long v = 0;
            for (int d = 0; d < 2 && k < tz.size ()
                            && std::isdigit ((unsigned char) tz[k]); d++)
              v = v * 10 + (tz[k++] - '0');
            parts[n++] = v;
            if (n < 3 && k + 1 < tz.size () && tz[k] == ':'
                && std::isdigit ((unsigned char) tz[k + 1]))
              k++;
            else
              break;
          }
        if (n == 0)
          return false;
        const long s = parts[0] * 3600 + parts[1] * 60 + parts[2];
        *seconds = minus ? -s : s;
        i = k;
        return true;
      }

      std::string
      offset_text (long seconds)
      {
        char buf[32];
        const long a = seconds < 0 ? -seconds : seconds;
        std::snprintf (buf, sizeof buf, "%c%02ld:%02ld:%02ld",
                       seconds < 0 ? '-' : '+', a / 3600, a / 60 % 60, a % 60);
        return buf;
      }

      std::size_t
      name_end (const std::string& tz, std::size_t i)
      {
        while (i < tz.size () && std::isalpha ((unsigned char) tz[i]))
          i++;
        return i;
      }

      // The POSIX text TZ as Boost's posix_time_zone reads it.  POSIX
      // counts the offsets west of UTC ("CET-1CEST" is one hour east) and
      // gives the daylight-saving offset from UTC too; Boost counts the
      // standard offset east and takes the daylight-saving one as the
      // change from standard time (an hour where it is left out, as in
      // POSIX).  A text of another shape is handed on as it is, for
      // Boost to judge.
      std::string
      boost_zone_text (const std::string& tz)
      {
        std::size_t i = name_end (tz, 0);
        long standard, daylight;
        if (i == 0 || ! posix_offset (tz, i, &standard))
          return tz;
        std::string out = tz.substr (0, name_end (tz, 0)) + offset_text (-standard);
        const std::size_t dst_name = i;
        i = name_end (tz, i);
        out.append (tz, dst_name, i - dst_name);
        if (i > dst_name && posix_offset (tz, i, &daylight))
          out += offset_text (standard - daylight);
        return out + tz.substr (i);
      }
    }

    time_zone::time_zone (const std::string& tz)
      : m_zone (std::make_shared<zone> ())
    {
      const_cast<zone&> (*m_zone).tz.reset
        (new remembering_zone (boost_zone_text (tz)));
    }

    pt::ptime
    time_zone::local_of (const pt::ptime& p) const
    {
      if (p.is_special ())
        return p;
      // Boost's local_date_time::is_dst, on tick counts: the standard
      // local time LT is in daylight-saving time from the rule's start
      // (in standard time) to its end less the daylight-saving offset
      // (the end is given in daylight-saving time), a period that runs
      // over the new year where the end comes first.
      const lt::time_zone& z = *m_zone->tz;
      std::int64_t local;
      if (__builtin_add_overflow (ticks_of (p), z.base_utc_offset ().ticks (),
                                  &local))
        throw gr::bad_year ();
      if (! z.has_dst ())
        return ptime_of_ticks (local);
      const pt::ptime standard = ptime_of_ticks (local);
      const gr::greg_year year = standard.date ().year ();
      const std::int64_t dst = z.dst_offset ().ticks ();
      const std::int64_t start = ticks_of (z.dst_local_start_time (year));
      const std::int64_t end = ticks_of (z.dst_local_end_time (year)) - dst;
      const bool in_dst = start <= end ? local >= start && local < end
                          : local >= start || local < end;
      return in_dst ? ptime_of_ticks (local + dst) : standard;
    }

    namespace
    {
      const char skipped[] = "local time does not exist: a daylight-saving "
                             "change skips it";
      const char repeated[] = "local time is ambiguous: a daylight-saving "
                              "change repeats it";
    }

    outcome<pt::ptime>
    time_zone::utc_of (const pt::ptime& p) const
    {
      if (p.is_special ())
        return p;
      const lt::time_zone& z = *m_zone->tz;
      switch (lt::local_date_time::check_dst (p.date (), p.time_of_day (),
                                              m_zone->tz))
        {
        case boost::date_time::ambiguous:
          return outcome<pt::ptime>::failure (repeated);
        case boost::date_time::invalid_time_label:
          return outcome<pt::ptime>::failure (skipped);
        case boost::date_time::is_in_dst:
          return minus_duration (p, z.base_utc_offset () + z.dst_offset ());
        default:
          return minus_duration (p, z.base_utc_offset ());
        }
    }
  }
}
