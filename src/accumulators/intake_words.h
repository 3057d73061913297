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

// Text options compared with a fixed list of words.

#ifndef BOCT_INTAKE_WORDS_H
#define BOCT_INTAKE_WORDS_H

#include "intake_options.h"

#include <cstddef>
#include <initializer_list>

namespace boost_oct
{
  namespace intake
  {
    // A text option at position I that must be one of WORDS exactly, case
    // and blanks included; returns the index of the word, DFLT when not
    // supplied.  Any other text (or, with conversion::with_message, any
    // non-text) raises MSG.
    std::size_t word (const char *who, const octave_value_list& args, int i,
                      std::initializer_list<const char *> words,
                      const char *msg, std::size_t dflt = 0,
                      conversion conv = conversion::with_message);

    // The METHOD option of the variance functions.
    enum class variance_method { lazy, immediate };
    variance_method method (const char *who, const octave_value_list& args,
                            int i);
    const char *method_name (variance_method m);
  }
}

#endif
