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

// Running minimum and maximum.
//
// Boost's tag::min and tag::max start at the largest finite magnitude and
// take a sample only when it is strictly better than the running value.
// Two consequences are handled here: the pass is made fast without
// changing what the set ends up holding, and a kept sample of +Inf (for
// the minimum) or -Inf (for the maximum) is not hidden by the start value.

#ifndef BOCT_EXTREME_H
#define BOCT_EXTREME_H

#include "sample_intake.h"
#include "state.h"

namespace boost_oct
{
  namespace intake
  {
    // Feeds the samples of DATA to ACC (a set holding tag::min with BETTER
    // std::less, or tag::max with std::greater), skipping NaN.  Samples go
    // in blocks of eight and only a block's best one (the first of equal
    // bests) is fed: the running value ends exactly as if every sample had
    // been fed in turn, but the comparisons within a block form a shallow
    // tree that does not wait on the running value.  WORST (+Inf for the
    // minimum, -Inf for the maximum) stands in for NaN; no sample is worse,
    // and the set ignores it.
    template <typename Acc, typename Better>
    inline void feed_extremes (const NDArray& data, Acc& acc, Better better,
                               double worst)
    {
      const double *x = data.data ();
      // The better of P and Q, P when they tie (P comes first).
      const auto pick = [&] (double p, double q)
      {
        return better (q, p) ? q : p;
      };
      const auto at = [&] (octave_idx_type i)
      {
        return std::isnan (x[i]) ? worst : x[i];
      };
      in_slices (data.numel (), [&] (octave_idx_type b, octave_idx_type e)
      {
        octave_idx_type i = b;
        for (; i + 8 <= e; i += 8)
          acc (pick (pick (pick (at (i), at (i+1)), pick (at (i+2), at (i+3))),
                     pick (pick (at (i+4), at (i+5)),
                           pick (at (i+6), at (i+7)))));
        for (; i < e; i++)
          if (! std::isnan (x[i]))
            acc (x[i]);
      });
    }

    // What settling the result needs to know of the samples fed so far,
    // kept from chunk to chunk.
    struct extreme_watch
    {
      bool kept = false;         // some sample was kept
      bool seen_start = false;   // some kept sample was the start value

      void exchange (estimators::state_archive& ar)
      {
        ar & kept & seen_start;
      }

      // Takes in what O noted of samples that came after these.  (A watch
      // stops noting once its set has left the start value; its notes
      // then no longer matter, as the merged set has left it too.)
      void merge (const extreme_watch& o)
      {
        kept = kept || o.kept;
        seen_start = seen_start || o.seen_start;
      }
    };

    // To be called after feed_extremes has fed DATA, RESULT being what the
    // set holds now and WORST as there.  While RESULT is still the start
    // value, every kept sample so far was the start value or WORST; WATCH
    // then notes whether DATA kept a sample and whether one was the start
    // value.  (Once RESULT has left the start value it never returns, and
    // DATA is not looked at again.)
    void watch_extremes (const NDArray& data, double result, double worst,
                         extreme_watch& watch);

    // RESULT is what the set gave after feed_extremes over every chunk,
    // WATCH what watch_extremes noted of them.  Returns WORST when every
    // kept sample was WORST, RESULT otherwise (the start value when no
    // sample was kept).
    double settle_extreme (double result, double worst,
                           const extreme_watch& watch);
  }
}

#endif
