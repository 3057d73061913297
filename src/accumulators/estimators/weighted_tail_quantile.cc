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

// boost_accumulators_weighted_tail_quantile: a quantile read from a tail of
// weighted samples (tail_set_estimator.h).

#include "tail_set_estimator.h"

namespace boost_oct
{
  namespace estimators
  {
    // How many entries the weighted estimator reads depends on the
    // weights: the tail keeps up to every sample.
    extern const kind weighted_tail_quantile
      = kind ("boost_accumulators_weighted_tail_quantile",
              make_tail_quantile<weighted_tail_quantile_estimator,
                                 intake::conversion::with_message, false>)
          .options (0, 2).with_weights (weights_use::required);
  }
}
