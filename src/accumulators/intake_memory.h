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

// The memory checks: of the caches, bins and cells an option asks for, and
// of the scratch memory of a long step.

#ifndef BOCT_INTAKE_MEMORY_H
#define BOCT_INTAKE_MEMORY_H

#include <cstdint>

namespace boost_oct
{
  namespace intake
  {
    // Raises "OPTION is too large for the memory of this machine" when
    // ENTRIES (+ EXTRA) entries of BYTES bytes each would not fit, with a
    // margin, into the memory the machine has available: what the
    // estimator and the result of an option of that size need.  Checked
    // before the set is built, so that no huge count reaches Boost (whose
    // sizes wrap around near 2^64).
    void require_memory (const char *who, const char *option,
                         std::uint64_t entries, std::uint64_t extra,
                         std::uint64_t bytes);

    // True when a sort needing BYTES bytes of scratch memory beside the
    // estimator may take them (see require_memory).
    bool scratch_fits (double bytes);
  }
}

#endif
