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
// of the NaN of 0/0.  The pass therefore notes whether every kept sample
// equals the first one, and such a sample set (one sample, or none, too)
// reports NaN.

#ifndef BOCT_SHAPE_H
#define BOCT_SHAPE_H

#include <limits>

namespace boost_oct
{
  namespace intake
  {
    // Fed each kept sample alongside the set; tells whether all were equal.
    class equal_watch
    {
    public:
      void operator () (double x)
      {
        if (! m_started)
          {
            m_first = x;
            m_started = true;
          }
        m_differs |= (x != m_first);
      }

      // VALUE, or NaN when every kept sample was equal (or none was kept).
      double shape_or_nan (double value) const
      {
        return m_differs ? value : std::numeric_limits<double>::quiet_NaN ();
      }

    private:
      double m_first = 0;
      bool m_started = false;
      bool m_differs = false;
    };
  }
}

#endif
