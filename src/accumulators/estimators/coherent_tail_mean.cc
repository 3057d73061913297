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

// boost_accumulators_coherent_tail_mean: the coherent tail means of a right
// and a left tail (two_tails_estimator.h).

#include "two_tails_estimator.h"

namespace boost_oct
{
  namespace estimators
  {
    extern const kind coherent_tail_mean
      = kind ("boost_accumulators_coherent_tail_mean",
              make_two_tails<coherent_set, read_coherent,
                             intake::conversion::with_message>)
          .options (0, 1);
  }
}
