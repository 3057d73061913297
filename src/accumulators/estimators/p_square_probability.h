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

// The PROB option of the P^2 quantile estimators.

#ifndef BOCT_ESTIMATORS_P_SQUARE_PROBABILITY_H
#define BOCT_ESTIMATORS_P_SQUARE_PROBABILITY_H

#include "../estimator.h"
#include "../sample_intake.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/p_square_quantile.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/weighted_p_square_quantile.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      inline double
      probability (const char *who, const octave_value_list& options,
                   const char *msg)
      {
        const double prob = intake::real (who, options, 0, 0, msg);
        if (! intake::in_open_unit_interval (prob))
          boost_oct::fail (who, "%s", msg);
        return prob;
      }
    }
  }
}

#endif
