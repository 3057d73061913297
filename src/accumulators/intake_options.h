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

// What the option readers share: whether a call supplies an option, and how
// an option of a kind it does not take is refused.  The readers themselves
// are in intake_numbers.h, intake_words.h and intake_tail.h; this header
// has nothing to compile.

#ifndef BOCT_INTAKE_OPTIONS_H
#define BOCT_INTAKE_OPTIONS_H

#include "../frame/frame.h"

namespace boost_oct
{
  namespace intake
  {
    // True when the call supplies argument I (counted from 0).
    inline bool given (const octave_value_list& args, int i)
    {
      return i < args.length ();
    }

    // How an option is converted: by the host's conversion carrying the
    // option's own message, or by the host's plain conversion and its own
    // error.
    enum class conversion { with_message, host };
  }
}

#endif
