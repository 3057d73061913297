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

#include "chrono_units.h"

#include <octave/oct.h>

#include <boost/chrono/duration.hpp>

#include <cctype>
#include <limits>
#include <map>

namespace bc = boost::chrono;

namespace boost_oct
{
  namespace chrono
  {
    outcome<chrono_unit>
    find_chrono_unit (const std::string& name)
    {
      // Built on the first lookup; C++11 makes that one-time
      // initialisation safe against concurrent first calls, and a failed
      // build is retried.
      static const std::map<std::string, chrono_unit> unit_map = {
        {"hours", chrono_unit::hours},
        {"hour", chrono_unit::hours},
        {"h", chrono_unit::hours},
        {"minutes", chrono_unit::minutes},
        {"minute", chrono_unit::minutes},
        {"min", chrono_unit::minutes},
        {"seconds", chrono_unit::seconds},
        {"second", chrono_unit::seconds},
        {"s", chrono_unit::seconds},
        {"milliseconds", chrono_unit::milliseconds},
        {"millisecond", chrono_unit::milliseconds},
        {"ms", chrono_unit::milliseconds},
        {"microseconds", chrono_unit::microseconds},
        {"microsecond", chrono_unit::microseconds},
        {"us", chrono_unit::microseconds},
        {"nanoseconds", chrono_unit::nanoseconds},
        {"nanosecond", chrono_unit::nanoseconds},
        {"ns", chrono_unit::nanoseconds},
      };

      std::string lowered = name;
      for (char& c : lowered)
        c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));

      const auto it = unit_map.find (lowered);
      if (it == unit_map.end ())
        return outcome<chrono_unit>::failure ("unknown time unit");
      return it->second;
    }

    void
    unknown_chrono_unit (const std::string& name)
    {
      error ("unknown time unit: '%s'. Valid units: hours, minutes, "
             "seconds, milliseconds, microseconds, nanoseconds",
             name.c_str ());
    }

    chrono_unit
    parse_chrono_unit (const std::string& name)
    {
      const outcome<chrono_unit> unit = find_chrono_unit (name);
      if (! unit)
        unknown_chrono_unit (name);
      return *unit;
    }

    const char *
    chrono_unit_name (chrono_unit unit)
    {
      switch (unit)
        {
        case chrono_unit::hours:
          return "hours";
        case chrono_unit::minutes:
          return "minutes";
        case chrono_unit::seconds:
          return "seconds";
        case chrono_unit::milliseconds:
          return "milliseconds";
        case chrono_unit::microseconds:
          return "microseconds";
        case chrono_unit::nanoseconds:
          break;
        }
      return "nanoseconds";
    }

    // The units' duration types with 64-bit counts.  Boost's own hours
    // and minutes count in 32 bits; every count that passes the range test
    // of to_nanoseconds fits those too, so the results are the same.
    template <typename Period>
    using count64 = bc::duration<std::int64_t, Period>;

    template <typename Period>
    static std::int64_t
    ns_of (std::int64_t count)
    {
      return bc::duration_cast<bc::nanoseconds> (count64<Period> (count))
        .count ();
    }

    template <typename Period>
    static std::int64_t
    count_of (std::int64_t ns)
    {
      return bc::duration_cast<count64<Period>> (bc::nanoseconds (ns))
        .count ();
    }

    std::int64_t
    nanoseconds_per (chrono_unit unit)
    {
      switch (unit)
        {
        case chrono_unit::hours:
          return ns_of<bc::hours::period> (1);
        case chrono_unit::minutes:
          return ns_of<bc::minutes::period> (1);
        case chrono_unit::seconds:
          return ns_of<bc::seconds::period> (1);
        case chrono_unit::milliseconds:
          return ns_of<bc::milliseconds::period> (1);
        case chrono_unit::microseconds:
          return ns_of<bc::microseconds::period> (1);
        case chrono_unit::nanoseconds:
          break;
        }
      return 1;
    }

    outcome<std::int64_t>
    to_nanoseconds (std::int64_t count, chrono_unit unit)
    {
      // duration_cast multiplies in 64 bits without a test: refuse what
      // would wrap before it runs.
      const std::int64_t per = nanoseconds_per (unit);
      if (count > std::numeric_limits<std::int64_t>::max () / per
          || count < std::numeric_limits<std::int64_t>::min () / per)
        return outcome<std::int64_t>::failure ("out of range");

      switch (unit)
        {
        case chrono_unit::hours:
          return ns_of<bc::hours::period> (count);
        case chrono_unit::minutes:
          return ns_of<bc::minutes::period> (count);
        case chrono_unit::seconds:
          return ns_of<bc::seconds::period> (count);
        case chrono_unit::milliseconds:
          return ns_of<bc::milliseconds::period> (count);
        case chrono_unit::microseconds:
          return ns_of<bc::microseconds::period> (count);
        case chrono_unit::nanoseconds:
          break;
        }
      return count;
    }

    std::int64_t
    from_nanoseconds (std::int64_t ns, chrono_unit unit)
    {
      switch (unit)
        {
        case chrono_unit::hours:
          return count_of<bc::hours::period> (ns);
        case chrono_unit::minutes:
          return count_of<bc::minutes::period> (ns);
        case chrono_unit::seconds:
          return count_of<bc::seconds::period> (ns);
        case chrono_unit::milliseconds:
          return count_of<bc::milliseconds::period> (ns);
        case chrono_unit::microseconds:
          return count_of<bc::microseconds::period> (ns);
        case chrono_unit::nanoseconds:
          break;
        }
      return ns;
    }
  }
}
