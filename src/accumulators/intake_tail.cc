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

// The tail side and the tail cache size.

#include "intake_tail.h"
#include "intake_numbers.h"
#include "intake_words.h"

#include <string>

namespace boost_oct
{
  namespace intake
  {
    tail_side
    side (const char *who, const octave_value_list& args, int i,
          conversion conv)
    {
      return (word (who, args, i, {"right", "left"},
                    "TAIL_TYPE must be 'right' or 'left'", 0, conv)
              == 0 ? tail_side::right : tail_side::left);
    }

    const char *
    side_name (tail_side s)
    {
      return s == tail_side::right ? "right" : "left";
    }

    std::uint64_t
    cache_size (const char *who, const octave_value_list& args, int i,
                std::uint64_t dflt, const char *msg,
                std::uint64_t lower_bound, conversion conv)
    {
      const std::uint64_t n = counted (who, args, i, dflt, msg, lower_bound,
                                       conv);
      // The host clips 2^64 and beyond to 2^64 - 1; integer types always
      // fit.
      if (given (args, i) && ! args(i).isinteger ()
          && args(i).double_value () >= 0x1p64)
        fail (who, "%s", msg);
      return n;
    }

    void
    warn_tail_cache (const char *who, std::uint64_t cnt, std::uint64_t held,
                     std::uint64_t need)
    {
      if (held >= cnt || (need != 0 && held >= need))
        return;
      const std::string h = std::to_string (held);
      const std::string c = std::to_string (cnt);
      if (need != 0)
        warning_with_id ("boost:tail-cache",
                         "%s: a tail of %s of the %s samples cannot reach "
                         "their 5%% tail, so the answer is NaN; a "
                         "CACHE_SIZE of %s or more answers", who, h.c_str (),
                         c.c_str (), std::to_string (need).c_str ());
      else
        warning_with_id ("boost:tail-cache",
                         "%s: a tail of %s of the %s samples cannot reach "
                         "their 5%% tail by weight, so the answer is NaN; "
                         "a CACHE_SIZE above %s is needed", who,
                         h.c_str (), c.c_str (), h.c_str ());
    }

    void
    warn_tail_nan (const char *who, const octave_value& rec,
                   std::uint64_t cnt, std::uint64_t held, std::uint64_t nr,
                   std::uint64_t nl)
    {
      const octave_scalar_map m = rec.scalar_map_value ();
      for (octave_idx_type i = 0; i < m.nfields (); i++)
        if (octave::math::isnan (m.contents (i).double_value ()))
          {
            warn_tail_cache (who, cnt, held, nr > nl ? nr : nl);
            return;
          }
    }
  }
}
