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

// What the peaks-over-threshold estimators share: the weighted set and
// its read-out, and WEIGHTS after THRESHOLD.

#ifndef BOCT_ESTIMATORS_WEIGHTED_POT_H
#define BOCT_ESTIMATORS_WEIGHTED_POT_H

#include "../estimator.h"
#include "../merge.h"
#include "../tail.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/peaks_over_threshold.hpp>
#include <boost/accumulators/statistics/pot_quantile.hpp>
#include <boost/accumulators/statistics/pot_tail_mean.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/tail.hpp>
#include <boost/accumulators/statistics/weighted_peaks_over_threshold.hpp>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      typedef accumulator_set<double, stats<tag::weighted_peaks_over_threshold<right>,
                                            tag::pot_quantile<right>,
                                            tag::pot_tail_mean<right>>, double>
        weighted_pot_set;

      // The 0.99 quantile and tail mean of the weighted peaks over
      // THRESHOLD, into REC under the names Q and M.
      inline void
      read_weighted_pot (intake::record& rec, weighted_pot_set w,
                         const char *q, const char *m)
      {
        const double p = 0.99;
        rec.add (q, quantile (w, quantile_probability = p))
           .add (m, tail_mean (w, quantile_probability = p));
      }

      // Optional WEIGHTS after THRESHOLD, checked as a vector.
      inline kind
      optional_weights_after (kind k)
      {
        k = k.options (1, 1).with_weights (weights_use::optional, false);
        k.weights_msg = "WEIGHTS must be a numeric vector";
        return k;
      }
    }
  }
}

#endif
