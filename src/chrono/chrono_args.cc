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

#include "chrono_args.h"

#include <cmath>
#include <limits>

namespace boost_oct
{
  namespace chrono
  {
    whole_number
    read_number (const char *who, const octave_value_list& args, int i,
                 const char *name)
    {
      const octave_value& arg = args(i);
      // The host's conversion would take the first element of an array
      // and the real part of a complex value without a word.
      if (arg.numel () != 1 || arg.iscomplex ())
        fail (who, "%s must be a numeric scalar", name);

      // Integer types exactly, through their arrays: the host's scalar
      // conversions (int64_value and kin) go through a double.
      if (arg.is_uint64_type ())
        {
          const std::uint64_t u = arg.uint64_array_value ()(0).value ();
          if (u > std::uint64_t (std::numeric_limits<std::int64_t>::max ()))
            return {false, 0};
          return {true, std::int64_t (u)};
        }
      if (arg.isinteger ())
        return {true, arg.int64_array_value ()(0).value ()};

      const double d = arg.xdouble_value ("%s: %s must be a numeric scalar",
                                          who, name);
      // The integer part fits in signed 64 bits exactly for the doubles
      // in [-2^63, 2^63); NaN fails both tests.
      const double limit = 9223372036854775808.0;
      if (! (d >= -limit && d < limit))
        return {false, 0};
      return {true, static_cast<std::int64_t> (std::trunc (d))};
    }

    std::string
    read_unit (const char *who, const octave_value_list& args, int i,
               const char *name)
    {
      const octave_value& arg = args(i);
      // A character matrix of several rows would be cut to its first.
      if (arg.is_string () && arg.rows () > 1)
        fail (who, "%s must be a string", name);
      return arg.xstring_value ("%s: %s must be a string", who, name);
    }

    std::int64_t
    nanoseconds_of (const char *who, const char *name, const whole_number& n,
                    ChronoUnit unit)
    {
      std::int64_t ns;
      if (! n.fits || ! to_nanoseconds (n.value, unit, ns))
        fail (who, "%s is out of range for the unit '%s'", name,
              chrono_unit_name (unit));
      return ns;
    }

    std::int64_t
    integer_of (const char *who, const char *name, const whole_number& n)
    {
      if (! n.fits)
        fail (who, "%s must be finite and fit in a signed 64-bit integer",
              name);
      return n.value;
    }

    two_durations
    read_two_durations (const char *who, const octave_value_list& args)
    {
      const whole_number v1 = read_number (who, args, 0, "VALUE1");
      const std::string u1 = read_unit (who, args, 1, "UNIT1");
      const whole_number v2 = read_number (who, args, 2, "VALUE2");
      const std::string u2 = read_unit (who, args, 3, "UNIT2");
      const ChronoUnit unit1 = parse_chrono_unit (u1);
      const ChronoUnit unit2 = parse_chrono_unit (u2);
      const std::int64_t a = nanoseconds_of (who, "VALUE1", v1, unit1);
      const std::int64_t b = nanoseconds_of (who, "VALUE2", v2, unit2);
      return {a, b};
    }

    std::int64_t
    read_duration (const char *who, const octave_value_list& args)
    {
      const whole_number v = read_number (who, args, 0, "VALUE");
      const std::string u = read_unit (who, args, 1, "UNIT");
      return nanoseconds_of (who, "VALUE", v, parse_chrono_unit (u));
    }

    duration_and_integer
    read_duration_and_factor (const char *who, const octave_value_list& args)
    {
      const whole_number v = read_number (who, args, 0, "VALUE");
      const std::string u = read_unit (who, args, 1, "UNIT");
      const whole_number f = read_number (who, args, 2, "FACTOR");
      const std::int64_t ns = nanoseconds_of (who, "VALUE", v,
                                              parse_chrono_unit (u));
      return {ns, integer_of (who, "FACTOR", f)};
    }

    duration_and_integer
    read_duration_and_divisor (const char *who, const octave_value_list& args)
    {
      const whole_number v = read_number (who, args, 0, "VALUE");
      const std::string u = read_unit (who, args, 1, "UNIT");
      const whole_number d = read_number (who, args, 2, "DIVISOR");
      const std::int64_t k = integer_of (who, "DIVISOR", d);
      if (k == 0)
        fail (who, "division by zero");
      const std::int64_t ns = nanoseconds_of (who, "VALUE", v,
                                              parse_chrono_unit (u));
      return {ns, k};
    }

    duration_and_unit
    read_duration_and_target (const char *who, const octave_value_list& args)
    {
      const whole_number c = read_number (who, args, 0, "COUNT");
      const std::string u = read_unit (who, args, 1, "UNIT");
      const std::string t = read_unit (who, args, 2, "TARGET_UNIT");
      const ChronoUnit unit = parse_chrono_unit (u);
      const ChronoUnit target = parse_chrono_unit (t);
      return {nanoseconds_of (who, "COUNT", c, unit), target};
    }
  }
}
