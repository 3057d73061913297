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

// The frame every module is built on: registration through DEFUN_DLD, the
// argument-count rules, the error-text convention and the guard that keeps
// a stray C++ exception from taking the interpreter down.

#ifndef BOCT_FRAME_H
#define BOCT_FRAME_H

#include <octave/oct.h>

#include <string>

namespace boost_oct
{
  // A module's body: WHO is the function's name (the prefix of every error
  // text), ARGS the call's arguments.  It returns the call's one value.
  typedef octave_value (*body_fn) (const char *who,
                                   const octave_value_list& args);

  // Runs BODY and hands its value back as a one-element list.  Octave's own
  // exceptions (errors, interrupts, exit requests, out of memory) pass
  // through untouched; any other std::exception becomes an Octave error
  // whose message is exactly its what() text.
  octave_value_list run_body (const char *who, const octave_value_list& args,
                              body_fn body);

  // Raises the host's usage error for the function being called.
  [[noreturn]] void usage_error ();

  // A 1xN uint8 row for the caller to write in full.  Where the host's
  // arrays can take over storage (Octave 7 on), its bytes are not zeroed
  // first: a pass over a state of megabytes saved.
  uint8NDArray byte_row (octave_idx_type n);

  // Raises the exception being handled as an Octave error: the one place
  // that turns a C++ exception into one, called from a catch (...) block.
  // The host's interrupts and exit requests and std::bad_alloc go on as
  // they are, and so does anything that is no std::exception.  An Octave
  // error keeps its message, SUFFIX added; any other std::exception (such
  // as Boost's calendar and parsing errors) becomes the Octave error
  // PREFIX, its what () text, SUFFIX.
  [[noreturn]] void raise_as_error (const std::string& prefix = "",
                                    const std::string& suffix = "");

  // Argument-count rules.  Each raises the host's usage error for the
  // function being called when ARGS breaks the rule.
  void nargin_at_least (const octave_value_list& args, int n);
  void nargin_exactly (const octave_value_list& args, int n);
  void nargin_between (const octave_value_list& args, int n, int m);
  void nargin_none (const octave_value_list& args);

  // Raises the error "WHO: TEXT", TEXT formatted printf-style.
  [[noreturn]] void fail (const char *who, const char *fmt, ...)
    __attribute__ ((format (printf, 2, 3)));

  // A single-quoted character row, the kind every text result takes.
  inline octave_value text_value (const std::string& s)
  {
    return octave_value (s, '\'');
  }
  inline octave_value text_value (const char *s)
  {
    return text_value (std::string (s));
  }
  inline octave_value text_value (const charNDArray& s)
  {
    return octave_value (s, '\'');
  }
}

// Defines the loadable function NAME with help text DOC.  The block that
// follows is the body: it sees `who' (the function's name) and `args', and
// returns exactly one octave_value.
#define BOCT_DEFUN(name, doc)                                      \
  static octave_value name ## _body (const char *who,                   \
                                     const octave_value_list& args);    \
  DEFUN_DLD (name, args, , doc)                                         \
  {                                                                     \
    return boost_oct::run_body (#name, args, name ## _body);            \
  }                                                                     \
  static octave_value name ## _body (const char *who,                   \
                                     const octave_value_list& args)

#endif
