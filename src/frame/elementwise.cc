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

#include "elementwise.h"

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
    const std::string suffix = " (element " + std::to_string (i + 1) + ")";
    try
      {
        throw;
      }
    catch (octave::execution_exception& e)
      {
        e.set_message (e.message () + suffix);
        throw;
      }
    catch (const std::exception& e)
      {
        error ("%s%s", e.what (), suffix.c_str ());
      }
  }

  numbers::numbers (const char *who, const octave_value& v, const char *name)
    : m_who (who), m_name (name), m_kind (kind::scalar), m_dims (),
      m_step (v.numel () == 1 ? 0 : 1), m_one_real (0),
      m_one_whole {whole_number::ok, 0}, m_keep (), m_doubles (nullptr),
      m_signed (nullptr), m_unsigned (nullptr)
  {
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
      m_per_element (v.numel () != 1), m_dims (1, 1),
      m_numbers (who, scalar_field (v, field), name), m_cells ()
  {
    if (m_per_element)
      {
        m_dims = v.dims ();
        if (m_present)
          m_cells = v.map_value ().contents (field);
      }
    else
      m_dims = m_numbers.dims ();
  }

  numbers
  number_field::element (octave_idx_type i) const
  {
    if (! m_present)
      return m_numbers;
    const octave_value& v = m_cells(i);
    const numbers n (m_who, v, m_name);
    if (n.numel () != 1)
      fail (m_who, "%s must hold one number in each element of a struct "
            "array", m_name);
    return n;
  }

  text_items::text_items (const char *who, const octave_value& v,
                          const char *name)
    : m_who (who), m_name (name), m_cell_form (v.iscell ()),
      m_dims (1, 1), m_one (), m_cell ()
  {
    if (m_cell_form)
      {
        m_cell = v.cell_value ();
        m_dims = m_cell.dims ();
      }
    else if (v.is_string ())
      m_one = v.string_value ();
    else
      fail (who, "%s must be a text or a cell array of texts", name);
  }

  std::string
  text_items::text (octave_idx_type i) const
  {
    if (! m_cell_form)
      return m_one;
    const octave_value& v = m_cell(i);
    if (! v.is_string ())
      fail (m_who, "%s must be a text or a cell array of texts", m_name);
    return v.string_value ();
  }

  texts::texts (const common_size& size)
    : m_scalar (size.scalar ()), m_one (),
      m_cell (size.scalar () ? dim_vector (0, 0) : size.dims ())
  { }

  void
  texts::set (octave_idx_type i, const std::string& s)
  {
    if (m_scalar)
      m_one = s;
    else
      m_cell(i) = text_value (s);
  }

  octave_value
  texts::value () const
  {
    if (m_scalar)
      return text_value (m_one);
    return octave_value (m_cell);
  }

  record_of_arrays::record_of_arrays (const dim_vector& dv,
                                      std::initializer_list<const char *> names)
    : m_names (names)
  {
    m_arrays.reserve (m_names.size ());
    m_columns.reserve (m_names.size ());
    for (std::size_t k = 0; k < m_names.size (); k++)
      m_arrays.emplace_back (dv);
    for (NDArray& a : m_arrays)
      m_columns.push_back (a.fortran_vec ());
  }

  record_of_arrays::record_of_arrays (const common_size& size,
                                      std::initializer_list<const char *> names)
    : record_of_arrays (size.scalar () ? dim_vector (0, 0) : size.dims (),
                        size.scalar () ? std::initializer_list<const char *> ()
                                       : names)
  {
    if (size.scalar ())
      {
        m_names = names;
        m_scalars.assign (m_names.size (), 0.0);
        m_columns.reserve (m_names.size ());
        for (double& d : m_scalars)
          m_columns.push_back (&d);
      }
  }

  octave_scalar_map
  record_of_arrays::map () const
  {
    octave_scalar_map m;
    for (std::size_t k = 0; k < m_names.size (); k++)
      if (m_arrays.empty ())
        m.setfield (m_names[k], octave_value (m_scalars[k]));
      else
        m.setfield (m_names[k], octave_value (m_arrays[k]));
    return m;
  }
}
