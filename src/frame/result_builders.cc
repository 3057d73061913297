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

#include "result_builders.h"

#include <algorithm>
#include <stdexcept>

namespace boost_oct
{
  texts::texts (const common_size& size)
    : m_scalar (size.scalar ()), m_one (),
      m_cell (size.scalar () ? dim_vector (0, 0) : size.dims ())
  { }

  namespace
  {
    // Characters L to U - 1 of BLOCK as a row that shares BLOCK's storage.
    class block_slice : public Array<char>
    {
    public:
      block_slice (const Array<char>& block, octave_idx_type l,
                   octave_idx_type u)
        : Array<char> (block, dim_vector (1, u - l), l, u)
      { }
    };

    // A block's size: under the 64 KiB from which glibc's free gathers its
    // small free chunks, and large enough that a block serves thousands of
    // texts.  A text kept from a cell keeps at most its block.
    constexpr octave_idx_type block_chars = 16384;
    // Longer texts get storage of their own.
    constexpr std::size_t longest_shared = 256;
  }

  void
  texts::set (octave_idx_type i, const std::string& s)
  {
    if (m_scalar)
      {
        m_one = s;
        return;
      }
    const std::size_t n = s.size ();
    if (n == 0 || n > longest_shared)
      {
        m_cell(i) = text_value (s);
        return;
      }
    if (m_block.numel () - m_used < static_cast<octave_idx_type> (n))
      {
        m_block = charNDArray (dim_vector (1, block_chars));
        m_used = 0;
      }
    // Written through data (): the texts already sliced from the block
    // share its storage, and never see the characters after their own.
    char *at = const_cast<char *> (m_block.data ()) + m_used;
    std::copy (s.begin (), s.end (), at);
    m_cell(i) = text_value (charNDArray (block_slice (m_block, m_used,
                                                      m_used + n)));
    m_used += n;
  }

  octave_value
  texts::value () const
  {
    if (m_scalar)
      return text_value (m_one);
    return octave_value (m_cell);
  }

  namespace
  {
    // NAMES as the host's field names.
    octave_fields
    keys_of (std::initializer_list<const char *> names)
    {
      if (names.size () > record_of_arrays::max_fields)
        throw std::length_error ("record_of_arrays: too many fields");
      const char *list[record_of_arrays::max_fields + 1];
      std::size_t n = 0;
      for (const char *name : names)
        list[n++] = name;
      list[n] = nullptr;
      return octave_fields (list);
    }

    common_size
    size_of (const dim_vector& dv)
    {
      common_size size ("");
      size.take (dv, true);
      return size;
    }
  }

  field_names::field_names (std::initializer_list<const char *> names)
    : m_keys (keys_of (names))
  { }

  record_of_arrays::record_of_arrays (const dim_vector& dv,
                                      std::initializer_list<const char *> names)
    : m_keys (keys_of (names)), m_count (m_keys.nfields ()), m_scalar (false)
  {
    make_columns (size_of (dv));
  }

  record_of_arrays::record_of_arrays (const common_size& size,
                                      std::initializer_list<const char *> names)
    : m_keys (keys_of (names)), m_count (m_keys.nfields ()),
      m_scalar (size.scalar ())
  {
    make_columns (size);
  }

  record_of_arrays::record_of_arrays (const common_size& size,
                                      const field_names& names)
    : m_keys (names.keys ()), m_count (names.size ()),
      m_scalar (size.scalar ())
  {
    make_columns (size);
  }

  void
  record_of_arrays::make_columns (const common_size& size)
  {
    if (m_scalar)
      {
        for (std::size_t k = 0; k < m_count; k++)
          m_scalars[k] = 0;
        return;
      }
    // The host fills every new array with zeros, a pass over its memory
    // that cannot be interrupted: a poll after each column, so that a
    // record of many fields and many elements answers Ctrl+C within one
    // column's filling.
    m_arrays.reserve (m_count);
    for (std::size_t k = 0; k < m_count; k++)
      {
        m_arrays.emplace_back (size.dims ());
        m_columns[k] = m_arrays.back ().fortran_vec ();
        octave_quit ();
      }
  }

  octave_scalar_map
  record_of_arrays::map () const
  {
    octave_scalar_map m (m_keys);
    for (std::size_t k = 0; k < m_count; k++)
      m.contents (octave_idx_type (k))
        = m_scalar ? octave_value (m_scalars[k]) : octave_value (m_arrays[k]);
    return m;
  }
}
