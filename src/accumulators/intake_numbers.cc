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

#include "sample_intake.h"

#include <cmath>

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

    std::uint64_t
    counted (const char *who, const octave_value_list& args, int i,
             std::uint64_t dflt, const char *msg, std::uint64_t lower_bound,
             conversion conv)
    {
      if (! given (args, i))
        return dflt;
      const octave_value& arg = args(i);
      refuse_non_scalar (who, arg, msg);
      const std::uint64_t v = (conv == conversion::with_message
                               ? arg.xuint64_value ("%s: %s", who, msg)
                               : arg.uint64_value ());
      if (! is_whole (arg) || v < lower_bound)
        fail (who, "%s", msg);
      return v;
    }

    int
    moment_order (const char *who, const octave_value_list& args, int i)
    {
      const char *msg = "K must be a positive integer between 1 and 5";
      const octave_value& arg = args(i);
      refuse_non_scalar (who, arg, msg);
      const int k = arg.int_value ();
      if (! is_whole (arg) || k < 1 || k > 5)
        fail (who, "%s", msg);
      return k;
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
