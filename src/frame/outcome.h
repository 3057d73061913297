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

// The value of an operation that may fail, or why it failed.  The shared
// code of every family says "a result or a failure" this way, and leaves
// it to the caller what a failure does (usually: or_fail raises it as the
// function's error).

#ifndef BOCT_OUTCOME_H
#define BOCT_OUTCOME_H

#include "frame.h"

#include <exception>
#include <new>

namespace boost_oct
{
  // A value of type T or a failure; WHY is a constant text, the message
  // after "WHO: ".
  template <typename T>
  class outcome
  {
  public:
    outcome (const T& v) : m_value (v), m_why (nullptr) { }

    static outcome failure (const char *why)
    {
      outcome o;
      o.m_why = why;
      return o;
    }

    explicit operator bool () const { return m_why == nullptr; }
    const T& operator* () const { return m_value; }
    const T *operator-> () const { return &m_value; }

    // The reason of a failure; null for a value.
    const char *why () const { return m_why; }

    // The value, or the error "WHO: WHY".
    const T& or_fail (const char *who) const
    {
      if (m_why)
        fail (who, "%s", m_why);
      return m_value;
    }

  private:
    outcome () : m_value (), m_why (nullptr) { }

    T m_value;
    const char *m_why;
  };

  // The value of R, an operation's result: R itself, or the value of an
  // outcome, whose failure raises "WHO: WHY".
  template <typename T>
  const T& value_or_fail (const char *who, const outcome<T>& r)
  {
    return r.or_fail (who);
  }

  template <typename T>
  T value_or_fail (const char *, T r)
  {
    return r;
  }

  // Runs F and returns how it failed: null where it returned, else the
  // exception it threw, to be rethrown (std::rethrow_exception) wherever
  // its result is wanted.  So one text shared by every element is decoded
  // once, and its error raised by the element that reads it.  Running out
  // of memory is not kept: it goes on up at once.
  template <typename F>
  std::exception_ptr failure_of (F&& f)
  {
    try
      {
        f ();
        return nullptr;
      }
    catch (const std::bad_alloc&)
      {
        throw;
      }
    catch (const std::exception&)
      {
        return std::current_exception ();
      }
  }
}

#endif
