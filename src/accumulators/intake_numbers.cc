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

// Numeric options: counted options, the moment order and real scalars.

#include "intake_numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace boost_oct
{
  namespace intake
  {
    // The host's conversions to a scalar, as asked for here, take the
    // first element of an array and drop imaginary parts without a word;
    // its integer conversions also truncate fractions, clip negative and
    // infinite values to the type's range and leave NaN undefined.  So a
    // number that is not one real number (an array, empty or not, or a
    // complex value) is refused before the conversion, which is left to
    // judge the other kinds of value; once it has accepted the argument,
    // counts are checked to be whole numbers >= 0.
    static void
    refuse_non_scalar (const char *who, const octave_value& arg,
                       const char *msg)
    {
      if ((arg.isnumeric () || arg.islogical ())
          && (arg.iscomplex () || arg.numel () != 1))
        fail (who, "%s", msg);
    }

    static bool
    is_whole (const octave_value& arg)
    {
      if (arg.numel () != 1)
        return false;
      const double d = arg.double_value ();
      return std::isfinite (d) && d >= 0 && d == std::trunc (d);
    }

    // A whole number >= 0 as the argument holds it, clipped to the
    // uint64 range.  The host's own integer conversions are not used for
    // the value: at the ends of the range they differ between Octave
    // versions (Octave 6 gives 0 for 2^64 and more, and INT64_MIN for
    // int64 (2^63); later versions saturate).
    static std::uint64_t
    whole_count (const octave_value& arg)
    {
      if (arg.is_uint64_type ())
        return arg.uint64_scalar_value ().value ();
      if (arg.isinteger ())
        {
          const std::int64_t k = arg.int64_scalar_value ().value ();
          return k < 0 ? 0 : static_cast<std::uint64_t> (k);
        }
      const double d = arg.double_value ();
      if (! (d > 0))
        return 0;
      if (d >= 0x1p64)
        return std::numeric_limits<std::uint64_t>::max ();
      return static_cast<std::uint64_t> (d);
    }

    std::uint64_t
    counted (const char *who, const octave_value_list& args, int i,
             std::uint64_t dflt, const char *msg, std::uint64_t lower_bound,
             conversion conv)
    {
      if (! given (args, i))
        return dflt;
      const octave_value& arg = args(i);
      refuse_non_scalar (who, arg, msg);
      // The conversion judges the kind of value (a text, a cell or a
      // struct gets the host's error); the count is read by whole_count.
      if (conv == conversion::with_message)
        arg.xuint64_value ("%s: %s", who, msg);
      else
        arg.uint64_value ();
      if (! is_whole (arg))
        fail (who, "%s", msg);
      const std::uint64_t v = whole_count (arg);
      if (v < lower_bound)
        fail (who, "%s", msg);
      return v;
    }

    int
    moment_order (const char *who, const octave_value_list& args, int i)
    {
      const char *msg = "K must be a positive integer between 1 and 5";
      const octave_value& arg = args(i);
      refuse_non_scalar (who, arg, msg);
      // The conversion judges the kind of value; the order is read from
      // the double, so that a huge one is never squeezed into an int.
      arg.int_value ();
      const double d = arg.double_value ();
      if (! is_whole (arg) || d < 1 || d > 5)
        fail (who, "%s", msg);
      return static_cast<int> (d);
    }

    double
    real (const char *who, const octave_value_list& args, int i, double dflt,
          const char *msg, conversion conv)
    {
      if (! given (args, i))
        return dflt;
      const octave_value& arg = args(i);
      refuse_non_scalar (who, arg, msg);
      const double v = (conv == conversion::with_message
                        ? arg.xdouble_value ("%s: %s", who, msg)
                        : arg.double_value ());
      if (arg.numel () != 1)
        fail (who, "%s", msg);
      return v;
    }

    double
    threshold (const char *who, const octave_value_list& args, int i,
               double dflt, conversion conv)
    {
      return real (who, args, i, dflt, "THRESHOLD must be a numeric scalar",
                   conv);
    }
  }
}
