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

#include "shape.h"

#include <cmath>

namespace boost_oct
{
  namespace intake
  {
    // Looks at the elements I of DATA kept by KEPT (I); stops at the first
    // that differs from the first kept sample.
    template <typename Kept>
    void
    equal_watch::look_at (const NDArray& data, Kept kept)
    {
      if (m_differs)
        return;
      const double *x = data.data ();
      const octave_idx_type n = data.numel ();
      octave_idx_type i = 0;
      if (! m_any)
        {
          while (i < n && ! kept (i))
            i++;
          if (i == n)
            return;
          m_any = true;
          m_first = x[i];
        }
      const double first = m_first;
      for (octave_idx_type b = i; b < n; b += poll_interval (1))
        {
          const octave_idx_type e = std::min (n, b + poll_interval (1));
          for (octave_idx_type j = b; j < e; j++)
            if (kept (j) && x[j] != first)
              {
                m_differs = true;
                return;
              }
          octave_quit ();
        }
    }

    void
    equal_watch::look (const NDArray& data)
    {
      const double *x = data.data ();
      look_at (data, [x] (octave_idx_type i)
      {
        return ! std::isnan (x[i]);
      });
    }

    void
    equal_watch::look (const NDArray& data, const NDArray& weights)
    {
      const double *x = data.data ();
      const double *w = weights.data ();
      look_at (data, [x, w] (octave_idx_type i)
      {
        return ! std::isunordered (x[i], w[i]);
      });
    }
  }
}
