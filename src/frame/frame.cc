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

#include "frame.h"

#include <cstdarg>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <vector>

namespace boost_oct
{
  octave_value_list
  run_body (const char *who, const octave_value_list& args, body_fn body)
  {
    try
      {
        return octave_value_list (body (who, args));
      }
    catch (...)
      {
        raise_as_error ();
      }
  }

  void
  raise_as_error (const std::string& prefix, const std::string& suffix)
  {
    try
      {
        throw;
      }
    catch (const octave::interrupt_exception&)
      {
        throw;
      }
    catch (const octave::exit_exception&)
      {
        throw;
      }
    catch (const std::bad_alloc&)
      {
        throw;
      }
    catch (octave::execution_exception& e)
      {
        if (! suffix.empty ())
          e.set_message (e.message () + suffix);
        throw;
      }
    catch (const std::exception& e)
      {
        error ("%s%s%s", prefix.c_str (), e.what (), suffix.c_str ());
      }
  }

  // The host interfaces that differ between the Octave versions the package
  // builds with are bridged here, once.  Octave 6 has only the global
  // print_usage; from Octave 7 on it is in the octave namespace (the global
  // one is deprecated).
  void
  usage_error ()
  {
#if OCTAVE_MAJOR_VERSION < 7
    ::print_usage ();
#else
    octave::print_usage ();
#endif
    // print_usage always raises; this keeps [[noreturn]] honest.
    throw octave::execution_exception ();
  }

  // Octave 7 gave Array a constructor that adopts storage, which it frees
  // through its allocator; storage from the same allocator is therefore
  // freed as it was taken.  Octave 6 makes the array, zeroed.
  uint8NDArray
  byte_row (octave_idx_type n)
  {
#if OCTAVE_MAJOR_VERSION < 7
    return uint8NDArray (dim_vector (1, n));
#else
    std::allocator<octave_uint8> storage;
    return uint8NDArray (Array<octave_uint8> (storage.allocate (n),
                                              dim_vector (1, n)));
#endif
  }

  void
  nargin_at_least (const octave_value_list& args, int n)
  {
    if (args.length () < n)
      usage_error ();
  }

  void
  nargin_exactly (const octave_value_list& args, int n)
  {
    if (args.length () != n)
      usage_error ();
  }

  void
  nargin_between (const octave_value_list& args, int n, int m)
  {
    if (args.length () < n || args.length () > m)
      usage_error ();
  }

  void
  nargin_none (const octave_value_list& args)
  {
    nargin_exactly (args, 0);
  }

  void
  fail (const char *who, const char *fmt, ...)
  {
    va_list ap;
    va_start (ap, fmt);
    va_list ap2;
    va_copy (ap2, ap);
    int len = std::vsnprintf (nullptr, 0, fmt, ap);
    va_end (ap);
    std::vector<char> buf (len > 0 ? len + 1 : 1, '\0');
    std::vsnprintf (buf.data (), buf.size (), fmt, ap2);
    va_end (ap2);
    error ("%s: %s", who, buf.data ());
  }
}
