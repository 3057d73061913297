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

#include "calendar_input.h"

#include <cmath>

namespace gr = boost::gregorian;

double
finite_value (const char *who, const octave_value& v, const char *what)
{
  const double x = v.double_value ();
  if (! std::isfinite (x))
    boost_oct::fail (who, "%s must be a finite value, got %g", what, x);
  return x;
}

double
finite_field (const char *who, const octave_scalar_map& m, const char *name)
{
  const double x = m.getfield (name).double_value ();
  if (! std::isfinite (x))
    boost_oct::fail (who, "field '%s' must be a finite value, got %g",
                     name, x);
  return x;
}

// The tests compare the truncated number itself with the range, so that
// 67536 is no year 2000 and 65538 no February.

gr::greg_year
calendar_year (double x)
{
  const double y = std::trunc (x);
  if (! (y >= 1400 && y <= 9999))
    throw gr::bad_year ();
  return gr::greg_year (static_cast<unsigned short> (y));
}

gr::greg_month
calendar_month (double x)
{
  const double m = std::trunc (x);
  if (! (m >= 1 && m <= 12))
    throw gr::bad_month ();
  return gr::greg_month (static_cast<unsigned short> (m));
}

gr::greg_day
calendar_day (double x)
{
  const double d = std::trunc (x);
  if (! (d >= 1 && d <= 31))
    throw gr::bad_day_of_month ();
  return gr::greg_day (static_cast<unsigned short> (d));
}

gr::date
date_of_tm (double tm_year, double tm_mon, double tm_mday)
{
  const gr::greg_year y = calendar_year (std::trunc (tm_year) + 1900);
  const gr::greg_month m = calendar_month (std::trunc (tm_mon) + 1);
  const gr::greg_day d = calendar_day (tm_mday);
  return gr::date (y, m, d);
}

broken_down_time
read_tm (const char *who, const octave_value& v, bool with_time_of_day)
{
  if (! v.isstruct ())
    boost_oct::fail (who, "argument must be a struct with fields "
                     "'tm_year', 'tm_mon', 'tm_mday'");
  const octave_scalar_map m = v.scalar_map_value ();
  for (const char *name : { "tm_year", "tm_mon", "tm_mday" })
    if (! m.isfield (name))
      boost_oct::fail (who, "struct must have fields "
                       "'tm_year', 'tm_mon', 'tm_mday'");

  broken_down_time tm = { 0, 0, 0, 0, 0, 0 };
  tm.tm_year = finite_field (who, m, "tm_year");
  tm.tm_mon = finite_field (who, m, "tm_mon");
  tm.tm_mday = finite_field (who, m, "tm_mday");
  if (with_time_of_day)
    {
      if (m.isfield ("tm_hour"))
        tm.tm_hour = finite_field (who, m, "tm_hour");
      if (m.isfield ("tm_min"))
        tm.tm_min = finite_field (who, m, "tm_min");
      if (m.isfield ("tm_sec"))
        tm.tm_sec = finite_field (who, m, "tm_sec");
    }
  return tm;
}

bool
time_of_day_ticks (double hours, double minutes, double seconds,
                   int64_t *ticks)
{
  const double h = std::trunc (hours);
  const double m = std::trunc (minutes);
  const double s = std::trunc (seconds);
  const bool negative = h < 0 || m < 0 || s < 0;

  // Whole seconds: the sum is exact as long as it stays below 2^53, far
  // above the bound, and the bound keeps the ticks within 64 bits.
  const double total = std::fabs (h) * 3600 + std::fabs (m) * 60
                       + std::fabs (s);
  if (! (total <= 9223372036854.0))
    return false;
  const int64_t t = static_cast<int64_t> (total) * 1000000;
  *ticks = negative ? -t : t;
  return true;
}
