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

#include "chrono_args.h"

namespace boost_oct
{
  namespace chrono
  {
    // Argument I, named NAME in messages: "WHO: NAME must be a string".
    static std::string
    read_unit (const char *who, const octave_value_list& args, int i,
               const char *name)
    {
      const octave_value& arg = args(i);
      // A character matrix of several rows would be cut to its first.
      if (arg.is_string () && arg.rows () > 1)
        fail (who, "%s must be a string", name);
      return arg.xstring_value ("%s: %s must be a string", who, name);
    }

    duration_arg::duration_arg (const char *who,
                                const octave_value_list& args, int pos,
                                const char *value_name,
                                const char *unit_name)
      : m_who (who), m_value (who, args(pos), value_name),
        m_unit_name (read_unit (who, args, pos + 1, unit_name)),
        m_unit (chrono_unit::nanoseconds)
    { }

    bool
    duration_arg::find_unit ()
    {
      const outcome<chrono_unit> unit = find_chrono_unit (m_unit_name);
      if (unit)
        m_unit = *unit;
      return bool (unit);
    }

    void
    duration_arg::refuse (const whole_number& n, octave_idx_type i) const
    {
      if (n.status == whole_number::not_finite)
        m_value.not_finite (m_value.real (i));
      fail (m_who, "%s is out of range for the unit '%s'", m_value.name (),
            chrono_unit_name (m_unit));
    }

    two_durations::two_durations (const char *who,
                                  const octave_value_list& args)
      : m_first (who, args, 0, "VALUE1", "UNIT1"),
        m_second (who, args, 2, "VALUE2", "UNIT2"),
        m_size (who)
    {
      m_size.take (m_first.value ());
      m_size.take (m_second.value ());
      m_first.look_up ();
      m_second.look_up ();
    }

    one_duration::one_duration (const char *who,
                                const octave_value_list& args)
      : m_duration (who, args, 0, "VALUE", "UNIT"), m_size (who)
    {
      m_size.take (m_duration.value ());
      m_duration.look_up ();
    }

    duration_and_factor::duration_and_factor (const char *who,
                                              const octave_value_list& args)
      : m_duration (who, args, 0, "VALUE", "UNIT"),
        m_factor (who, args(2), "FACTOR"), m_size (who)
    {
      m_size.take (m_duration.value ());
      m_size.take (m_factor);
      m_duration.look_up ();
    }

    duration_and_divisor::duration_and_divisor (const char *who,
                                                const octave_value_list& args)
      : m_who (who), m_duration (who, args, 0, "VALUE", "UNIT"),
        m_divisor (who, args(2), "DIVISOR"), m_size (who)
    {
      m_size.take (m_duration.value ());
      m_size.take (m_divisor);
      if (! m_duration.find_unit ())
        {
          // Every element's divisor comes before the unit.
          for_each_element (m_size, [this] (octave_idx_type i)
          {
            divisor (i);
          });
          unknown_chrono_unit (m_duration.unit_name ());
        }
    }

    duration_and_target::duration_and_target (const char *who,
                                              const octave_value_list& args)
      : m_duration (who, args, 0, "COUNT", "UNIT"),
        m_target_name (read_unit (who, args, 2, "TARGET_UNIT")),
        m_size (who), m_target (chrono_unit::nanoseconds)
    {
      m_size.take (m_duration.value ());
      m_duration.look_up ();
      m_target = parse_chrono_unit (m_target_name);
    }
  }
}
