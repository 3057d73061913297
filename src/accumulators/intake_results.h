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

// Result building of the statistics functions: records whose fields keep
// the order in which they are added, rows and two-column matrices built
// from Boost's ranges, and counts as doubles.

#ifndef BOCT_INTAKE_RESULTS_H
#define BOCT_INTAKE_RESULTS_H

#include "intake_passes.h"

#include <cstdint>
#include <initializer_list>

namespace boost_oct
{
  namespace intake
  {
    // ---- Results ------------------------------------------------------

    inline double as_double (std::uint64_t n)
    {
      return static_cast<double> (n);
    }

    // A scalar struct built field by field; fields keep the order in which
    // they are added.
    class record
    {
    public:
      record& add (const char *name, double v)
      {
        m_map.setfield (name, octave_value (v));
        return *this;
      }

      record& add (const char *name, const octave_value& v)
      {
        m_map.setfield (name, v);
        return *this;
      }

      record& add_text (const char *name, const char *text)
      {
        m_map.setfield (name, octave_value (text, '\''));
        return *this;
      }

      operator octave_value () const
      {
        return octave_value (m_map);
      }

    private:
      octave_scalar_map m_map;
    };

    // The number of elements of RANGE, counted by walking it.
    template <typename Range>
    octave_idx_type elements_of (const Range& range)
    {
      octave_idx_type n = 0;
      for (auto it = range.begin (); it != range.end (); ++it)
        n++;
      return n;
    }

    // A 1xm row of the M doubles of RANGE, in order.  The range may read
    // its elements out of order (a tail's does): the copy polls between
    // slices.
    template <typename Range>
    NDArray row_of (const Range& range)
    {
      const octave_idx_type m = elements_of (range);
      NDArray row (dim_vector (1, m));
      double *p = row.fortran_vec ();
      auto it = range.begin ();
      in_slices (m, random_read_cost,
                 [&] (octave_idx_type b, octave_idx_type e)
      {
        for (octave_idx_type j = b; j < e; j++, ++it)
          p[j] = *it;
      });
      return row;
    }

    // An Nx2 matrix of the N (value, y) pairs of RANGE: row i holds pair i,
    // its first element in column 1 and its second in column 2.
    template <typename Range>
    NDArray two_columns (const Range& range)
    {
      const octave_idx_type n = elements_of (range);
      NDArray m (dim_vector (n, 2));
      double *c1 = m.fortran_vec ();
      double *c2 = c1 + n;
      for (auto it = range.begin (); it != range.end (); ++it)
        {
          *c1++ = it->first;
          *c2++ = it->second;
        }
      return m;
    }
  }
}

#endif
