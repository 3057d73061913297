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

// The PROBABILITIES option of the extended P^2 estimators.

#ifndef BOCT_ESTIMATORS_EXTENDED_P_SQUARE_PROBABILITIES_H
#define BOCT_ESTIMATORS_EXTENDED_P_SQUARE_PROBABILITIES_H

#include "../estimator.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/extended_p_square.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/weighted_extended_p_square.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      // PROBABILITIES, the first option, as a numeric array (MSG when it is
      // not one).
      inline NDArray
      probability_array (const char *who, const octave_value_list& options,
                         const char *msg)
      {
        return intake::real_array (who, options(0), msg);
      }

      // The list, checked, in ascending order.
      inline intake::probability_list
      probabilities (const char *who, const octave_value_list& options,
                     const char *msg)
      {
        const NDArray p = probability_array (who, options, msg);
        intake::require_probabilities (who, p);
        return intake::ascending_probabilities (p);
      }

      const char *const vector_msg = "PROBABILITIES must be a numeric vector";
      const char *const array_msg = "PROBABILITIES must be a numeric array";
    }
  }
}

#endif
