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

// Shape measures (skewness, kurtosis) of samples that are all equal.
//
// Boost computes them from the raw moments as (central moment) / variance
// to a power.  For equal samples that variance is 0 only when the moments
// happen to round exactly; otherwise it is a rounding residue of either
// sign, and the quotient comes out as a huge number or an infinity instead
// of the NaN of 0/0.  Such a sample set (all kept samples equal, -0 and +0
// alike; one sample; none) reports NaN.
//
#ifndef BOCT_SHAPE_H
#define BOCT_SHAPE_H

#include "sample_intake.h"
#include "state.h"

#include <limits>

namespace boost_oct
{
  namespace intake
  {
    // Whether the kept samples fed so far, chunk after chunk, are all
    // equal (or none is kept).
    class equal_watch
    {
    public:
      // Looks at the kept samples of the chunk DATA.
      void look (const NDArray& data);

      // Looks at the data values of the kept pairs of DATA and WEIGHTS.
      void look (const NDArray& data, const NDArray& weights);

      bool all_equal () const
      {
        return ! m_differs;
      }

      // VALUE, a shape measure of the samples looked at, or NaN where they
      // are all equal.
      double shape_or_nan (double value) const
      {
        return (m_differs ? value
                : std::numeric_limits<double>::quiet_NaN ());
      }

      void exchange (estimators::state_archive& ar)
      {
        ar & m_any & m_first & m_differs;
      }

      // Takes in the samples that O looked at, as if they came after
      // these.
      void merge (const equal_watch& o)
      {
        if (! o.m_any)
          return;
        if (! m_any)
          {
            *this = o;
            return;
          }
        m_differs = m_differs || o.m_differs || o.m_first != m_first;
      }

    private:
      template <typename Kept>
      void look_at (const NDArray& data, Kept kept);

      bool m_any = false;       // a kept sample was seen
      double m_first = 0;       // the first kept sample
      bool m_differs = false;   // a kept sample differs from it
    };
  }
}

#endif
