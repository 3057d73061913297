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

#ifndef BOCT_INTAKE_NUMBERS_H
#define BOCT_INTAKE_NUMBERS_H

#include "intake_options.h"

#include <cstdint>
#include <type_traits>

namespace boost_oct
{
  namespace intake
  {
    // A counted option (cache size, number of bins or cells) at position
    // I, DFLT when not supplied.  A value that is not one whole number >= 0
    // (an array, complex, NaN, negative, fractional), or that is below
    // LOWER_BOUND, raises MSG; with conversion::host a value of a kind the
    // host cannot convert raises the host's error instead.
    std::uint64_t counted (const char *who, const octave_value_list& args,
                           int i, std::uint64_t dflt, const char *msg,
                           std::uint64_t lower_bound = 0,
                           conversion conv = conversion::with_message);

    // The moment order K at position I: one whole number from 1 to 5.
    int moment_order (const char *who, const octave_value_list& args, int i);

    // Calls F with std::integral_constant<int, K> for the K given (1 to 5,
    // as moment_order returns it), so that F can build the set for that
    // compile-time order.
    template <typename F>
    decltype (auto) with_order (int k, F&& f)
    {
      switch (k)
        {
        case 1: return f (std::integral_constant<int, 1> ());
        case 2: return f (std::integral_constant<int, 2> ());
        case 3: return f (std::integral_constant<int, 3> ());
        case 4: return f (std::integral_constant<int, 4> ());
        default: return f (std::integral_constant<int, 5> ());
        }
    }

    // A real scalar option at position I, DFLT when not supplied.  An
    // array or a complex value raises MSG, the option's message; a value
    // of a kind the host cannot convert raises MSG too with
    // conversion::with_message, the host's own error with conversion::host.
    // Its range is the caller's to check.
    double real (const char *who, const octave_value_list& args, int i,
                 double dflt, const char *msg,
                 conversion conv = conversion::host);

    // THRESHOLD at position I, DFLT when not supplied: a real scalar option
    // with the message "THRESHOLD must be a numeric scalar".
    double threshold (const char *who, const octave_value_list& args, int i,
                      double dflt = 0,
                      conversion conv = conversion::host);
  }
}

#endif
