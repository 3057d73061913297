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

// The bounded store of the most extreme rows that tail_variate keeps, and
// with it the tail side and the tail cache size of the tail statistics
// (intake_tail.h).

#ifndef BOCT_TAIL_H
#define BOCT_TAIL_H

#include "intake_tail.h"
#include "sample_intake.h"
#include "state.h"

#include <boost/accumulators/statistics_fwd.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace boost_oct
{
  namespace intake
  {
    // ---- Bounded store of extreme rows --------------------------------

    // Keeps the K most extreme of the (value, covariate) rows it is fed,
    // in O(K) memory.  Rows rank by value, most extreme first; rows with
    // equal values (-0 and +0 included) rank in the order they were fed for
    // the right tail and in the reverse of it for the left tail.  This is
    // exactly the order of a multimap from value to covariate sorted by
    // descending value (equal values in insertion order), read from its
    // start for the right tail and from its end backwards for the left.
    //
    // The rows kept form a heap whose top is the least extreme of them.  A
    // row comes after every row fed before it, so it enters a full store
    // only if its value is more extreme than the top's (right tail) or at
    // least as extreme (left tail, where a later row outranks an equal
    // one): one comparison for most rows.
    template <typename LeftRight>
    class tail_keeper
    {
    public:
      static constexpr bool is_left
        = std::is_same<LeftRight, boost::accumulators::left>::value;

      // K rows at most; ROWS bounds the number of rows that will be fed
      // (only used to size the first allocation).
      tail_keeper (std::uint64_t k, octave_idx_type rows)
        : m_k (k), m_fed (0)
      {
        const std::uint64_t first = 4096;
        std::uint64_t n = k < first ? k : first;
        if (rows >= 0 && static_cast<std::uint64_t> (rows) < n)
          n = static_cast<std::uint64_t> (rows);
        m_heap.reserve (static_cast<std::size_t> (n));
      }

      void operator () (double x, double y)
      {
        const std::uint64_t seq = m_fed++;
        if (m_heap.size () < m_k)
          {
            m_heap.push_back (entry { x, y, seq });
            std::push_heap (m_heap.begin (), m_heap.end (), rank_order ());
          }
        else if (m_k != 0 && enters (x, m_heap.front ().value))
          {
            std::pop_heap (m_heap.begin (), m_heap.end (), rank_order ());
            m_heap.back () = entry { x, y, seq };
            std::push_heap (m_heap.begin (), m_heap.end (), rank_order ());
          }
      }

      // The rows kept, most extreme first: their values into VALUES and
      // their covariates into COVARIATES, two 1xn rows.  Empties the store.
      // The rank is a total order (no two rows tie), so any sort gives the
      // order of std::sort_heap; this one polls between slices.
      void take (NDArray& values, NDArray& covariates)
      {
        sort_in_slices (m_heap, rank_order ());
        const octave_idx_type n = m_heap.size ();
        values = NDArray (dim_vector (1, n));
        covariates = NDArray (dim_vector (1, n));
        double *v = values.fortran_vec ();
        double *c = covariates.fortran_vec ();
        for (octave_idx_type j = 0; j < n; j++)
          {
            v[j] = m_heap[j].value;
            c[j] = m_heap[j].covariate;
          }
        m_heap.clear ();
      }

      std::size_t capacity () const
      {
        return m_heap.capacity ();
      }

      // Takes in the rows that O keeps, as rows fed after these: the K most
      // extreme of both are kept, in the rank the rows would have had in
      // one store fed all of them.
      void merge (const tail_keeper& o)
      {
        // O's rows come in heap order, not in the order they were fed, so
        // a row can tie with one of O's taken before it and rank before
        // it: whole ranks are compared here, not values as operator ()
        // compares them.
        for (const entry& f : o.m_heap)
          {
            const entry e { f.value, f.covariate, f.seq + m_fed };
            if (m_heap.size () < m_k)
              {
                m_heap.push_back (e);
                std::push_heap (m_heap.begin (), m_heap.end (), rank_order ());
              }
            else if (m_k != 0 && ranks_before (e, m_heap.front ()))
              {
                std::pop_heap (m_heap.begin (), m_heap.end (), rank_order ());
                m_heap.back () = e;
                std::push_heap (m_heap.begin (), m_heap.end (), rank_order ());
              }
          }
        m_fed += o.m_fed;
      }

      // The rows kept as three vectors (values, covariates, feeding
      // ranks), in heap order; read back, a heap of rows fed before the
      // count of rows fed, each row checked as it is read: fed before,
      // and no more extreme than its parent in the heap (what
      // std::is_heap checks).
      void exchange (estimators::state_archive& ar)
      {
        ar.param (m_k);
        ar & m_fed;
        const std::uint64_t fed = m_fed;
        ar.columns (m_heap, m_k,
                    [fed] (const std::vector<entry>& h, std::size_t j)
                    -> const char *
                    {
                      if (h[j].seq >= fed)
                        return "the tail store holds a row not yet fed";
                      if (j > 0 && ranks_before (h[(j - 1) / 2], h[j]))
                        return "the tail store is not in heap order";
                      return nullptr;
                    },
                    &entry::value, &entry::covariate, &entry::seq);
      }

    private:
      struct entry
      {
        double value;
        double covariate;
        std::uint64_t seq;
      };

      // True when A ranks before (is more extreme than) B.
      static bool ranks_before (const entry& a, const entry& b)
      {
        if (is_left)
          return a.value < b.value || (a.value == b.value && a.seq > b.seq);
        else
          return a.value > b.value || (a.value == b.value && a.seq < b.seq);
      }

      // ranks_before as a type, which the heap algorithms inline.
      struct rank_order
      {
        bool operator () (const entry& a, const entry& b) const
        {
          return ranks_before (a, b);
        }
      };

      // Whether a new row of value X outranks the least extreme row kept,
      // of value TOP.
      static bool enters (double x, double top)
      {
        return is_left ? x <= top : x > top;
      }

      std::uint64_t m_k;
      std::uint64_t m_fed;
      std::vector<entry> m_heap;
    };
  }
}

#endif
