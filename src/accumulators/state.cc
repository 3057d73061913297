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

#include "state.h"

#include <cstring>
#include <stdexcept>

namespace boost_oct
{
  namespace estimators
  {
    void
    state_archive::refuse (const char *what) const
    {
      fail ("boost_accumulators_stream", "STATE cannot be read: %s (at byte "
            "%zu of its data)", what, m_at);
    }

    unsigned char *
    state_archive::room (std::size_t n)
    {
      const std::size_t at = m_at;
      m_at += n;
      switch (m_to)
        {
        case to::count:
          return nullptr;
        case to::place:
          // The estimator writes what it measured: anything else is a
          // fault of ours, never written past the array.
          if (n > m_size - at)
            throw std::logic_error ("a state grew between its measure "
                                    "and its writing");
          return m_place + at;
        case to::vector:
        default:
          m_out.resize (at + n);
          return m_out.data () + at;
        }
    }

    void
    state_archive::put (std::uint64_t x)
    {
      if (unsigned char *p = room (8))
        store_le64 (p, x);
    }

    std::uint64_t
    state_archive::get ()
    {
      if (left () < 8)
        refuse ("the data end inside a number (truncated)");
      const std::uint64_t x = load_le64 (m_in + m_at);
      m_at += 8;
      return x;
    }

    void
    state_archive::tag (const std::string& t)
    {
      if (! m_loading)
        {
          if (unsigned char *p = room (1 + t.size ()))
            {
              p[0] = static_cast<unsigned char> (t.size ());
              std::memcpy (p + 1, t.data (), t.size ());
            }
          return;
        }
      if (left () < 1 + t.size ())
        refuse ("the data end before a field (truncated)");
      const std::size_t n = m_in[m_at];
      if (n != t.size ()
          || std::memcmp (m_in + m_at + 1, t.data (), n) != 0)
        {
          const std::size_t shown = (n <= left () - 1 ? n : 0);
          const std::string found (reinterpret_cast<const char *> (m_in)
                                   + m_at + 1, shown);
          fail ("boost_accumulators_stream", "STATE cannot be read: a field "
                "of type '%s' where this estimator holds one of type '%s' "
                "(at byte %zu of its data: the state of another estimator, "
                "or of a Boost whose layout differs)", found.c_str (),
                t.c_str (), m_at);
        }
      m_at += 1 + n;
    }

    std::uint64_t
    state_archive::length (std::size_t each)
    {
      const std::uint64_t n = get ();
      if (each != 0 && n > left () / each)
        refuse ("a length claims more entries than the data hold");
      return n;
    }

    void
    state_archive::element (double& x)
    {
      if (! m_loading)
        {
          put (bits_of (x));
          return;
        }
      from_bits (x, get ());
    }

    void
    state_archive::element (bool& x)
    {
      if (! m_loading)
        {
          if (unsigned char *p = room (1))
            *p = x ? 1 : 0;
          return;
        }
      if (left () < 1)
        refuse ("the data end inside a truth value (truncated)");
      const unsigned char c = m_in[m_at];
      if (c > 1)
        refuse ("a truth value other than 0 or 1");
      m_at++;
      x = (c == 1);
    }

    void
    state_archive::param (std::uint64_t x)
    {
      std::uint64_t y = x;
      tag ("u");
      element (y);
      if (y != x)
        refuse ("a parameter differs from the one its options give");
    }

    void
    state_archive::param (double x)
    {
      double y = x;
      tag ("d");
      element (y);
      if (! (y == x || (y != y && x != x)))
        refuse ("a parameter differs from the one its options give");
    }

    void
    state_archive::check_indices (const std::vector<std::size_t>& indices,
                                  std::size_t samples) const
    {
      // A tail of N entries keeps them in its first N slots (it fills
      // the slots in turn and then reuses them): its indices are those
      // slots, each once.
      std::vector<bool> seen (indices.size (), false);
      for (std::size_t i : indices)
        {
          if (i >= indices.size () || i >= samples || seen[i])
            refuse ("a tail's index points outside its entries or twice "
                    "to one");
          seen[i] = true;
        }
    }
  }
}
