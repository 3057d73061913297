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

// DATA, WEIGHTS and the no-sample check.

#ifndef BOCT_INTAKE_ARRAYS_H
#define BOCT_INTAKE_ARRAYS_H

#include "../frame/frame.h"

#include <cstdint>

namespace boost_oct
{
  namespace intake
  {
    // ARG as a real double array, MSG when it is not numeric or is complex.
    // A double array comes back sharing the caller's data.
    NDArray real_array (const char *who, const octave_value& arg,
                        const char *msg);

    // Argument 1, as a real double array.  A double array comes back
    // sharing the caller's data; other numeric kinds are converted.
    NDArray data (const char *who, const octave_value_list& args,
                  const char *msg = "DATA must be a numeric matrix");

    // Argument I as WEIGHTS, followed at once by the check that it has as
    // many elements as DATA.
    NDArray weights (const char *who, const octave_value_list& args, int i,
                     const NDArray& data,
                     const char *msg = "WEIGHTS must be a numeric matrix");

    // Argument I as WEIGHTS of a row reader: one weight per DATA row.
    NDArray row_weights (const char *who, const octave_value_list& args,
                         int i, const NDArray& data);

    // The column check of the row readers.
    void need_two_columns (const char *who, const NDArray& data,
                           const char *msg = "DATA must have at least 2 columns");

    // Raises MSG when no sample was fed.
    void require_samples (const char *who, std::uint64_t fed,
                          const char *msg = "DATA contains only NaN values");
  }
}

#endif
