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

// The size rule of elementwise calls and the loop over their elements.
// All non-scalar arguments of a call share one size, a scalar applies to
// every element, and the result takes that size; a call whose arguments
// are all scalars is answered as a scalar call.  The loop polls for
// interrupts and numbers the error of a failing element.
//
// A family reads a call's arguments into a reader: an object whose
// size () is the call's common_size and whose at (i, op) decodes the
// arguments of element i, in position order, and returns op applied to
// them (op (a), op (a, b)).  The loops of result_builders.h run an
// operation over every element of a reader.

#ifndef BOCT_ELEMENT_LOOP_H
#define BOCT_ELEMENT_LOOP_H

#include "frame.h"

#include <octave/quit.h>

#include <optional>

namespace boost_oct
{
  // The dimensions 1x1, shared: the size of every scalar argument and of a
  // call of scalars, which then make no dim_vector (a heap allocation) of
  // their own.
  const dim_vector& one_element ();

  // Takes the sizes of a call's elementwise arguments (and of the fields of
  // a struct argument) one after another.  An argument of one element
  // applies to every element; all others must have one common size, which
  // becomes the size of the result.  An empty array is a size like any
  // other: it makes an empty result of its size.
  class common_size
  {
  public:
    explicit common_size (const char *who)
      : m_who (who), m_dims (), m_sized (false), m_array (false)
    { }

    // An argument of dimensions DV.  ARRAY_FORM marks an argument whose
    // form asks for an array result even with one element.  Raises "WHO: arguments must be scalars or arrays of one
    // common size (AxB and CxD given)" when DV is neither one element nor
    // the size taken before.
    void take (const dim_vector& dv, bool array_form = false);

    // An argument given as a value: a cell makes an array call, unless it
    // holds one element, which stands for that element alone.
    void take (const octave_value& v)
    {
      take (v.dims (), v.iscell () && v.numel () != 1);
    }

    // Any view with dims () and array_form ().
    template <typename View>
    auto take (const View& v) -> decltype (v.dims (), void ())
    {
      take (v.dims (), v.array_form ());
    }

    const dim_vector& dims () const
    {
      return m_dims ? *m_dims : one_element ();
    }
    octave_idx_type numel () const { return dims ().numel (); }

    // True when every argument had one element and none asked for an array
    // result: the call is answered as the scalar call it is.
    bool scalar () const { return ! m_array; }

  private:
    const char *m_who;
    std::optional<dim_vector> m_dims;   // none: 1x1
    bool m_sized;   // an argument of other than one element was taken
    bool m_array;   // the call is an array call
  };

  // ---- The loop over the elements --------------------------------------

  // Elements between two polls of the host's interrupt check.
  constexpr octave_idx_type element_poll = 32768;

  // Raises the exception being handled as an Octave error (raise_as_error)
  // with " (element K)" added to its message, K being I + 1.  Called from a
  // catch block.
  [[noreturn]] void number_current_error (octave_idx_type i);

  // Runs OP (i) for every element i of SIZE, in storage order, polling for
  // an interrupt now and then.  An error raised for an element (an Octave
  // error, or a C++ exception such as Boost's calendar and parsing ones)
  // ends the call with that element's error; in an array call its message
  // gains " (element K)", K counted from 1.  Nothing partial is returned:
  // the caller's result is dropped with the error.
  template <typename Op>
  void for_each_element (const common_size& size, Op&& op)
  {
    const octave_idx_type n = size.numel ();
    octave_idx_type i = 0;
    try
      {
        while (i < n)
          {
            const octave_idx_type end
              = n - i > element_poll ? i + element_poll : n;
            for (; i < end; i++)
              op (i);
            octave_quit ();
          }
      }
    catch (...)
      {
        if (size.scalar () || i >= n)
          throw;
        number_current_error (i);
      }
  }
}

#endif
