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
    outcome<ChronoUnit>
    find_chrono_unit (const std::string& name)
    {
      // Built on the first lookup; C++11 makes that one-time
      // initialisation safe against concurrent first calls, and a failed
      // build is retried.
      static const std::map<std::string, ChronoUnit> unit_map = {
        {"hours", ChronoUnit::Hours},
        {"hour", ChronoUnit::Hours},
        {"h", ChronoUnit::Hours},
        {"minutes", ChronoUnit::Minutes},
        {"minute", ChronoUnit::Minutes},
        {"min", ChronoUnit::Minutes},
        {"seconds", ChronoUnit::Seconds},
        {"second", ChronoUnit::Seconds},
        {"s", ChronoUnit::Seconds},
        {"milliseconds", ChronoUnit::Milliseconds},
        {"millisecond", ChronoUnit::Milliseconds},
        {"ms", ChronoUnit::Milliseconds},
        {"microseconds", ChronoUnit::Microseconds},
        {"microsecond", ChronoUnit::Microseconds},
        {"us", ChronoUnit::Microseconds},
        {"nanoseconds", ChronoUnit::Nanoseconds},
        {"nanosecond", ChronoUnit::Nanoseconds},
        {"ns", ChronoUnit::Nanoseconds},
      };

      std::string lowered = name;
      for (char& c : lowered)
        c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));

      const auto it = unit_map.find (lowered);
      if (it == unit_map.end ())
        return outcome<ChronoUnit>::failure ("unknown time unit");
      return it->second;
    }

    void
    unknown_chrono_unit (const std::string& name)
    {
      error ("unknown time unit: '%s'. Valid units: hours, minutes, "
             "seconds, milliseconds, microseconds, nanoseconds",
             name.c_str ());
    }

    ChronoUnit
    parse_chrono_unit (const std::string& name)
    {
      const outcome<ChronoUnit> unit = find_chrono_unit (name);
      if (! unit)
        unknown_chrono_unit (name);
      return *unit;
    }

    const char *
    chrono_unit_name (ChronoUnit unit)
    {
      switch (unit)
        {
        case ChronoUnit::Hours:
          return "hours";
        case ChronoUnit::Minutes:
          return "minutes";
        case ChronoUnit::Seconds:
          return "seconds";
        case ChronoUnit::Milliseconds:
          return "milliseconds";
        case ChronoUnit::Microseconds:
          return "microseconds";
        case ChronoUnit::Nanoseconds:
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
    nanoseconds_per (ChronoUnit unit)
    {
      switch (unit)
        {
        case ChronoUnit::Hours:
          return ns_of<bc::hours::period> (1);
        case ChronoUnit::Minutes:
          return ns_of<bc::minutes::period> (1);
        case ChronoUnit::Seconds:
          return ns_of<bc::seconds::period> (1);
        case ChronoUnit::Milliseconds:
          return ns_of<bc::milliseconds::period> (1);
        case ChronoUnit::Microseconds:
          return ns_of<bc::microseconds::period> (1);
        case ChronoUnit::Nanoseconds:
          break;
        }
      return 1;
    }

    outcome<std::int64_t>
    to_nanoseconds (std::int64_t count, ChronoUnit unit)
    {
      // duration_cast multiplies in 64 bits without a test: refuse what
      // would wrap before it runs.
      const std::int64_t per = nanoseconds_per (unit);
      if (count > std::numeric_limits<std::int64_t>::max () / per
          || count < std::numeric_limits<std::int64_t>::min () / per)
        return outcome<std::int64_t>::failure ("out of range");

      switch (unit)
        {
        case ChronoUnit::Hours:
          return ns_of<bc::hours::period> (count);
        case ChronoUnit::Minutes:
          return ns_of<bc::minutes::period> (count);
        case ChronoUnit::Seconds:
          return ns_of<bc::seconds::period> (count);
        case ChronoUnit::Milliseconds:
          return ns_of<bc::milliseconds::period> (count);
        case ChronoUnit::Microseconds:
          return ns_of<bc::microseconds::period> (count);
        case ChronoUnit::Nanoseconds:
          break;
        }
      return count;
    }

    std::int64_t
    from_nanoseconds (std::int64_t ns, ChronoUnit unit)
    {
      switch (unit)
        {
        case ChronoUnit::Hours:
          return count_of<bc::hours::period> (ns);
        case ChronoUnit::Minutes:
          return count_of<bc::minutes::period> (ns);
        case ChronoUnit::Seconds:
          return count_of<bc::seconds::period> (ns);
        case ChronoUnit::Milliseconds:
          return count_of<bc::milliseconds::period> (ns);
        case ChronoUnit::Microseconds:
          return count_of<bc::microseconds::period> (ns);
        case ChronoUnit::Nanoseconds:
          break;
        }
      return ns;
    }
  }
}
