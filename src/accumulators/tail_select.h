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

// A Boost tail filled by selection.  Fed its samples one by one, a tail of
// a cache of M entries keeps them in a heap, a logarithmic step for each
// that enters, and sorts them on its first read: with a cache of millions
// (the function's default, 5% of its DATA) the heap costs seconds.  What
// the tail answers depends only on the M most extreme samples, sorted, and
// on the count: a selection (std::nth_element) finds them in linear time,
// a sort of the M orders them, and the tail is given them and the count as
// the state its own feeding and first read would have left, so that every
// result read from it is Boost's own, bit for bit.
//
// Only -0 and +0 compare equal without being the same value; where both
// are among the samples, which of them the heap keeps and in what order
// depends on the order of arrival, and the caller feeds Boost's tail as
// before.

#ifndef BOCT_TAIL_SELECT_H
#define BOCT_TAIL_SELECT_H

#include "long_steps.h"

#include <boost/accumulators/framework/accumulator_set.hpp>
#include <boost/accumulators/statistics/count.hpp>
#include <boost/accumulators/statistics/tail.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace boost_oct
{
  namespace intake
  {
    // Whether filling TAILS tails of CACHE entries each by selection, over
    // N samples, costs less than feeding them to Boost's heaps.  Selection
    // costs about the same per sample whatever the cache (a copy and
    // std::nth_element, some 14 ns); a heap costs a comparison for a sample
    // that does not enter and a logarithmic step for one that does, and on
    // random data far fewer enter a small cache: measured, the heap of one
    // tail is the faster below about N / 64 entries, those of two tails
    // below about N / 128.
    inline bool selection_pays (std::size_t cache, octave_idx_type n,
                                unsigned tails)
    {
      return 64.0 * tails * cache >= static_cast<double> (n);
    }

    // The kept samples of DATA in storage order, gathered in slices between
    // polls; MIXED_ZEROS tells whether both -0 and +0 are among them.
    inline std::vector<double> kept_values (const NDArray& data,
                                            bool& mixed_zeros)
    {
      const double *x = data.data ();
      std::vector<double> v;
      v.reserve (data.numel ());
      bool neg_zero = false, pos_zero = false;
      in_slices (data.numel (), [&] (octave_idx_type b, octave_idx_type e)
      {
        for (octave_idx_type i = b; i < e; i++)
          if (! std::isnan (x[i]))
            {
              v.push_back (x[i]);
              if (x[i] == 0)
                (std::signbit (x[i]) ? neg_zero : pos_zero) = true;
            }
      });
      mixed_zeros = neg_zero && pos_zero;
      return v;
    }

    // The M most extreme values of V for side LEFTRIGHT (the largest for
    // the right tail, the smallest for the left) put first in V, most
    // extreme first: the order in which a sorted Boost tail reads them.
    template <typename LeftRight>
    void select_most_extreme (std::vector<double>& v, std::size_t m)
    {
      constexpr bool is_left
        = std::is_same<LeftRight, boost::accumulators::left>::value;
      const auto before = [] (double a, double b)
      {
        return is_left ? a < b : a > b;
      };
      if (m < v.size ())
        std::nth_element (v.begin (), v.begin () + m, v.end (), before);
      std::vector<double> top (v.begin (), v.begin () + m);
      sort_in_slices (top, before);
      std::copy (top.begin (), top.end (), v.begin ());
    }

    // Gives the tail of side LEFTRIGHT in the set ACC, built with a cache
    // of M entries and not fed, the values TOP[0], ..., TOP[M-1] (most
    // extreme first) as its M entries, sorted, and gives the set's count
    // CNT: the state in which feeding CNT samples whose M most extreme are
    // these, then reading the tail, leaves it.  False, with the set left
    // as it was, where Boost's state cannot be read.
    template <typename LeftRight, typename Acc>
    bool give_tail (Acc& acc, const double *top, std::size_t m,
                    std::size_t cnt)
    {
      namespace ba = boost::accumulators;
      auto& tail = ba::find_accumulator<ba::tag::tail<LeftRight>> (acc);
      auto& count = ba::find_accumulator<ba::tag::count> (acc);
      using tail_state
        = state_of<bool, std::vector<std::size_t>, std::vector<double>>;
      using count_state = state_of<std::size_t>;
      if constexpr (lists_state<decltype (tail), tail_state>::value
                    && lists_state<decltype (count), count_state>::value)
        {
          tail_state t (tail);
          count_state c (count);
          if (! t.complete () || ! c.complete ()
              || t.template get<2> ().size () != m
              || ! t.template get<1> ().empty ())
            return false;
          // Boost reads a sorted tail from its last index to its first.
          std::vector<double>& samples = t.template get<2> ();
          std::vector<std::size_t>& indices = t.template get<1> ();
          std::copy (top, top + m, samples.begin ());
          indices.resize (m);
          for (std::size_t j = 0; j < m; j++)
            indices[j] = m - 1 - j;
          t.template get<0> () = true;
          c.template get<0> () = cnt;
          return true;
        }
      return false;
    }
  }
}

#endif
