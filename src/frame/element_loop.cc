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

#include "element_loop.h"

#include <string>

namespace boost_oct
{
  const dim_vector&
  one_element ()
  {
    static const dim_vector dv (1, 1);
    return dv;
  }

  void
  common_size::take (const dim_vector& dv, bool array_form)
  {
    if (array_form)
      m_array = true;
    if (dv.numel () == 1)
      return;   // applies to every element of the others
    m_array = true;
    if (! m_sized)
      {
        m_dims = dv;
        m_sized = true;
        return;
      }
    if (! (dv == *m_dims))
      fail (m_who, "arguments must be scalars or arrays of one common size "
            "(%s and %s given)", m_dims->str ().c_str (), dv.str ().c_str ());
  }

  void
  number_current_error (octave_idx_type i)
  {
    raise_as_error ("", " (element " + std::to_string (i + 1) + ")");
  }
}
