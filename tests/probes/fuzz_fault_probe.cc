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

// Test-only module with planted faults, for the gates' own tests: with two
// arguments it lets a std::length_error leave its body, which ends Octave;
// with three it divides the smallest 64-bit integer by -1, which traps, and
// Octave spins in its signal handler for ever (tests/scripts/fuzz-gate.sh);
// with four it reads one element past the end of an array, which only the
// sanitizers see (tools/check-sanitize.sh).  It is deliberately built
// without the frame's guard.  Not part of the package, and never fuzzed by
// make check's smoke, which covers src/ only.

#include <octave/oct.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

DEFUN_DLD (fuzz_fault_probe, args, , R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{tf} =} fuzz_fault_probe (@dots{})
Return true when called without arguments, raise an error with one.  With
two arguments it aborts Octave, with three it hangs it, with four it reads
past the end of an array: planted faults for the gates' own tests.
@end deftypefn)--")
{
  volatile std::int64_t n = std::numeric_limits<std::int64_t>::min ();
  volatile std::int64_t d = -1;
  switch (args.length ())
    {
    case 0:
      return octave_value (true);
    case 2:
      throw std::length_error ("planted fault");
    case 3:
      return octave_value (static_cast<double> (n / d));
    case 4:
      {
        std::vector<double> v (args.length ());
        return octave_value (v.data ()[v.size ()]);
      }
    default:
      error ("fuzz_fault_probe: called with %d arguments",
             static_cast<int> (args.length ()));
    }
}

/*
%!assert (fuzz_fault_probe ())
%!error <fuzz_fault_probe: called with 1 arguments> fuzz_fault_probe (1)
*/
