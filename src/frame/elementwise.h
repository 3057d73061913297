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

// Elementwise calls, the way Octave's own functions take arrays: every
// argument that a function reads as one number (or one text, or one
// record) may be an array, all non-scalar arguments of a call share one
// size, and a scalar argument applies to every element.  The result takes
// that size, and each of its elements is what the call with that element's
// arguments returns.  A call whose arguments are all scalars is answered
// exactly as a scalar call: a scalar, a text, a record of scalars, and
// errors without an element number.
//
// A family reads its arguments into views (numbers, below, or its own for
// texts and records), lets a common_size take each of them, and then runs
// its scalar operation for every element with for_each_element, writing
// into a result of the common size:
//
//   const boost_oct::numbers year (who, args(0), "YEAR");
//   boost_oct::common_size size (who);
//   size.take (year);
//   boolNDArray r (size.dims ());
//   boost_oct::for_each_element (size, [&] (octave_idx_type i)
//   {
//     r(i) = is_leap (year.integer_or_fail (i));
//   });
//   return octave_value (r);        // a logical scalar in a scalar call

#ifndef BOCT_ELEMENTWISE_H
#define BOCT_ELEMENTWISE_H

#include "outcome.h"
#include "element_loop.h"
#include "argument_views.h"
#include "result_builders.h"

#endif
