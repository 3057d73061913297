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

// The PROBABILITIES option of the quantile and distribution estimators:
// the list's checks, its ascending order and the results put back in the
// order of the request.

#ifndef BOCT_INTAKE_PROBABILITIES_H
#define BOCT_INTAKE_PROBABILITIES_H

#include "../frame/frame.h"

#include <cstddef>
#include <vector>

namespace boost_oct
{
  namespace intake
  {
    inline bool in_open_unit_interval (double p)
    {
      return p > 0 && p < 1;
    }

    // The checks of a list P of probabilities: 1 to 20 of them, each in
    // the open interval (0, 1) (NaN and the infinities are outside).
    void require_probabilities (const char *who, const NDArray& p);

    // The probabilities of P in ascending order, the order in which the
    // extended P^2 estimators need them (their markers are placed in the
    // order of the list), and for each of them its position in P.  Equal
    // values keep their order.  P must have passed require_probabilities.
    struct probability_list
    {
      std::vector<double> ascending;
      std::vector<octave_idx_type> position;
    };
    probability_list ascending_probabilities (const NDArray& p);

    // The 1xm row of the estimates of RANGE (one per element of LIST's
    // ascending list) put back in the order of the request.
    template <typename Range>
    NDArray row_in_request_order (const Range& range,
                                  const probability_list& list)
    {
      NDArray row (dim_vector (1, list.position.size ()));
      double *p = row.fortran_vec ();
      std::size_t k = 0;
      for (auto it = range.begin (); it != range.end ()
             && k < list.position.size (); ++it, ++k)
        p[list.position[k]] = *it;
      return row;
    }
  }
}

#endif
