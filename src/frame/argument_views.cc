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

#include "argument_views.h"

namespace boost_oct
{
  numbers::numbers (const char *who, const octave_value& v, const char *name)
    : m_who (who), m_name (name), m_kind (kind::scalar), m_dims (),
      m_step (v.numel () == 1 ? 0 : 1), m_one_real (0),
      m_one_whole {whole_number::ok, 0}, m_keep (), m_doubles (nullptr),
      m_signed (nullptr), m_unsigned (nullptr)
  {
    // A real double scalar, the commonest argument, in few questions.
    if (m_step == 0 && v.is_real_scalar () && v.is_double_type ())
      {
        m_one_real = v.double_value ();
        m_one_whole = whole_of (m_one_real);
        return;
      }

    // The host's scalar conversions would take the first element of an
    // array, the real part of a complex value and the code of a character
    // without a word.
    if (! (v.isnumeric () || v.islogical ()) || v.iscomplex ())
      fail (who, "%s must be a real numeric scalar or array", name);

    if (m_step == 0)
      {
        if (v.is_uint64_type ())
          {
            const std::uint64_t u = v.uint64_scalar_value ().value ();
            m_one_real = static_cast<double> (u);
            m_one_whole = whole_of (u);
          }
        else if (v.isinteger ())
          {
            // Every other integer class fits int64 exactly.
            const std::int64_t k = v.int64_scalar_value ().value ();
            m_one_real = static_cast<double> (k);
            m_one_whole = {whole_number::ok, k};
          }
        else
          {
            m_one_real = v.double_value ();
            m_one_whole = whole_of (m_one_real);
          }
        return;
      }

    m_dims = v.dims ();
    // The pointers read the array that M_KEEP holds (the caller's own data
    // where no conversion was needed).
    if (v.is_uint64_type ())
      {
        m_kind = kind::unsigned_int;
        const uint64NDArray a = v.uint64_array_value ();
        m_unsigned = a.data ();
        m_keep = octave_value (a);
      }
    else if (v.isinteger ())
      {
        m_kind = kind::signed_int;
        const int64NDArray a = v.int64_array_value ();
        m_signed = a.data ();
        m_keep = octave_value (a);
      }
    else
      {
        m_kind = kind::real_double;
        const NDArray a = v.array_value ();
        m_doubles = a.data ();
        m_keep = octave_value (a);
      }
  }

  void
  numbers::refuse (const whole_number& w, octave_idx_type i) const
  {
    if (w.status == whole_number::not_finite)
      not_finite (real (i));
    fail (m_who, "%s is too large for a signed 64-bit integer", m_name);
  }

  void
  numbers::not_finite (double d) const
  {
    fail (m_who, "%s must be a finite value, got %g", m_name, d);
  }

  namespace
  {
    // The value of field FIELD of the scalar struct V, or 0 where V has no
    // such field (or is a struct array, whose fields are read per element).
    octave_value
    scalar_field (const octave_value& v, const char *field)
    {
      if (v.numel () == 1)
        {
          const octave_scalar_map m = v.scalar_map_value ();
          if (m.isfield (field))
            return m.getfield (field);
        }
      return octave_value (0.0);
    }
  }

  number_field::number_field (const char *who, const octave_value& v,
                              const char *field, const char *name)
    : m_who (who), m_name (name),
      m_present (v.isstruct () && v.map_value ().isfield (field)),
      m_per_element (v.numel () != 1),
      m_numbers (who, scalar_field (v, field), name), m_cells ()
  {
    if (m_per_element)
      m_cells = m_present ? v.map_value ().contents (field) : Cell (v.dims ());
  }

  numbers
  number_field::element (octave_idx_type i) const
  {
    if (! m_present)
      return m_numbers;
    const octave_value& v = (*m_cells)(i);
    const numbers n (m_who, v, m_name);
    if (n.numel () != 1)
      fail (m_who, "%s must hold one number in each element of a struct "
            "array", m_name);
    return n;
  }

  text_items::text_items (const char *who, const octave_value& v,
                          const char *name)
    : m_who (who), m_name (name), m_one (), m_cell ()
  {
    if (v.iscell ())
      m_cell = v.cell_value ();
    else if (v.is_string ())
      m_one = v.string_value ();
    else
      fail (who, "%s must be a text or a cell array of texts", name);
  }

  std::string
  text_items::text (octave_idx_type i) const
  {
    if (! m_cell)
      return m_one;
    // A cell of one text applies it to every element.
    const Cell& c = *m_cell;
    const octave_value& v = c(c.numel () == 1 ? 0 : i);
    if (! v.is_string ())
      fail (m_who, "%s must be a text or a cell array of texts", m_name);
    if (v.rows () == 1)
      {
        // A row's characters as they are, without the host's detour.
        const charNDArray chars = v.char_array_value ();
        return std::string (chars.data (), chars.numel ());
      }
    return v.string_value ();
  }
}
