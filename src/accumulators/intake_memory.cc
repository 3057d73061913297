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

// The memory checks, against what the machine has available.

#include "intake_memory.h"
#include "../frame/frame.h"

#include <cstdio>

#include <unistd.h>

namespace boost_oct
{
  namespace intake
  {
    // The memory a call may take, in bytes: three quarters of what the
    // system reports as available (Linux: MemAvailable in /proc/meminfo),
    // the rest left to the session and to everything else that runs.
    // Where the system does not tell, the physical memory; 2^40 where it
    // does not tell that either.
    static double
    usable_memory ()
    {
      if (std::FILE *f = std::fopen ("/proc/meminfo", "r"))
        {
          char line[256];
          double kb = -1;
          while (std::fgets (line, sizeof line, f))
            if (std::sscanf (line, "MemAvailable: %lf kB", &kb) == 1)
              break;
          std::fclose (f);
          if (kb >= 0)
            return 0.75 * kb * 1024;
        }
#if defined (_SC_PHYS_PAGES) && defined (_SC_PAGESIZE)
      const long pages = sysconf (_SC_PHYS_PAGES);
      const long page = sysconf (_SC_PAGESIZE);
      if (pages > 0 && page > 0)
        return static_cast<double> (pages) * static_cast<double> (page);
#endif
      return 1099511627776.0;
    }

    bool
    scratch_fits (double bytes)
    {
      return bytes <= usable_memory ();
    }

    void
    require_memory (const char *who, const char *option,
                    std::uint64_t entries, std::uint64_t extra,
                    std::uint64_t bytes)
    {
      // In doubles: ENTRIES + EXTRA may pass 2^64, and an estimate to a
      // few digits is all the comparison needs.
      const double need = ((static_cast<double> (entries)
                            + static_cast<double> (extra))
                           * static_cast<double> (bytes));
      if (! (need <= usable_memory ()))
        fail (who, "%s is too large for the memory of this machine", option);
    }
  }
}
