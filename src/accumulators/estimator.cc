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

// The one-call door of the estimators, and the checks of DATA and WEIGHTS
// that both doors make.

#include "estimator.h"
#include "sample_intake.h"

namespace boost_oct
{
  namespace estimators
  {
    NDArray
    read_data (const kind& k, const octave_value_list& args)
    {
      NDArray data = intake::data (k.name, args, k.data_msg);
      if (k.rows)
        intake::need_two_columns (k.name, data, k.columns_msg);
      return data;
    }

    NDArray
    read_weights (const kind& k, const octave_value_list& args, int i,
                  const NDArray& data)
    {
      return (k.rows ? intake::row_weights (k.name, args, i, data)
                     : intake::weights (k.name, args, i, data, k.weights_msg));
    }

    octave_value
    call (const char *who, const octave_value_list& args, const kind& k)
    {
      const int n = args.length ();
      const bool required = k.weights == weights_use::required;
      const bool optional = k.weights == weights_use::optional;
      nargin_between (args, 1 + k.min_options + required,
                      1 + k.max_options + (required || optional));

      // Optional WEIGHTS come after every option the function can take.
      const bool weighted = required || (optional && n - 1 > k.max_options);
      const int at = ! weighted ? -1 : k.weights_first ? 1 : n - 1;

      const NDArray data = read_data (k, args);
      NDArray weights;
      if (weighted && k.weights_first)
        weights = read_weights (k, args, at, data);

      octave_value_list options;
      for (int i = 1, j = 0; i < n; i++)
        if (i != at)
          options(j++) = args(i);
      const bool weights_last = weighted && ! k.weights_first;
      std::unique_ptr<estimator> e;
      if (weights_last && k.before_weights)
        k.before_weights (who, options);
      else
        e = k.maker (who, options, &data);

      if (weights_last)
        weights = read_weights (k, args, at, data);
      if (! e)
        e = k.maker (who, options, &data);

      e->add (data, weighted ? &weights : nullptr);
      return e->result (who, weighted);
    }
  }
}
