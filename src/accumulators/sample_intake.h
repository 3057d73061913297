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

// Sample intake of the statistics functions: conversion and checks of DATA,
// WEIGHTS and the options, the passes that feed the kept samples (elements
// that are not NaN) into accumulator sets, and the builders of the result
// values.
//
// A module reads its arguments in position order with the readers below,
// builds its accumulator set(s), runs one pass with a feeder, makes the
// no-sample check where it has one, and returns a record, a row or a
// two-column matrix.  For instance:
//
//   const NDArray data = intake::data (who, args);
//   const NDArray w = intake::weights (who, args, 1, data);
//   accumulator_set<double, stats<tag::p_square_quantile>> p (...);
//   accumulator_set<double, stats<tag::weighted_p_square_quantile>,
//                   double> pw (...);
//   const auto fed = intake::each_sample_and_pair
//     (data, w, intake::feed_all (p), intake::feed_weighted (pw));
//   intake::require_samples (who, fed.samples);
//   return intake::record ().add ("quantile", extract::p_square_quantile (p))
//                           .add ("weighted_quantile", ...);

#ifndef BOCT_SAMPLE_INTAKE_H
#define BOCT_SAMPLE_INTAKE_H

#include "../frame/frame.h"

#include <octave/quit.h>

#include <boost/accumulators/framework/parameters/weight.hpp>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace boost_oct
{
  namespace intake
  {
    // ---- Arrays -------------------------------------------------------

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

    // ---- Options ------------------------------------------------------

    // True when the call supplies argument I (counted from 0).
    inline bool given (const octave_value_list& args, int i)
    {
      return i < args.length ();
    }

    // How an option is converted: by the host's conversion carrying the
    // option's own message, or by the host's plain conversion and its own
    // error.
    enum class conversion { with_message, host };

    // A counted option (cache size, number of bins or cells) at position
    // I, DFLT when not supplied.  A value that is not a whole number >= 0
    // (NaN, negative, fractional), or that is below LOWER_BOUND, raises MSG.
    std::uint64_t counted (const char *who, const octave_value_list& args,
                           int i, std::uint64_t dflt, const char *msg,
                           std::uint64_t lower_bound = 0,
                           conversion conv = conversion::with_message);

    // The moment order K at position I: a whole number from 1 to 5.
    int moment_order (const char *who, const octave_value_list& args, int i);

    // A text option at position I that must be one of WORDS exactly, case
    // and blanks included; returns the index of the word, DFLT when not
    // supplied.  Any other text (or, with conversion::with_message, any
    // non-text) raises MSG.
    std::size_t word (const char *who, const octave_value_list& args, int i,
                      std::initializer_list<const char *> words,
                      const char *msg, std::size_t dflt = 0,
                      conversion conv = conversion::with_message);

    // A real scalar option at position I, DFLT when not supplied; read by
    // the host's plain conversion when MSG is null.  Its range is the
    // caller's to check.
    double real (const char *who, const octave_value_list& args, int i,
                 double dflt, const char *msg = nullptr);

    inline bool in_open_unit_interval (double p)
    {
      return p > 0 && p < 1;
    }

    // The METHOD option of the variance functions.
    enum class variance_method { lazy, immediate };
    variance_method method (const char *who, const octave_value_list& args,
                            int i);
    const char *method_name (variance_method m);

    // Calls F with std::integral_constant<int, K> for the K given (1 to 5,
    // as moment_order returns it), so that F can build the set for that
    // compile-time order.
    template <typename F>
    decltype (auto) with_order (int k, F&& f)
    {
      switch (k)
        {
        case 1: return f (std::integral_constant<int, 1> ());
        case 2: return f (std::integral_constant<int, 2> ());
        case 3: return f (std::integral_constant<int, 3> ());
        case 4: return f (std::integral_constant<int, 4> ());
        default: return f (std::integral_constant<int, 5> ());
        }
    }

    // ---- Quantile and distribution estimators ------------------------

    // The count check of a list of M probabilities: 1 to 20.
    void require_probability_count (const char *who, octave_idx_type m);

    // The probabilities of P in ascending order, the order in which the
    // extended P^2 estimators need them (their markers are placed in the
    // order of the list), and for each of them its position in P.  Equal
    // values keep their order; NaN goes last.
    struct probability_list
    {
      std::vector<double> ascending;
      std::vector<octave_idx_type> position;
    };
    probability_list ascending_probabilities (const NDArray& p);

    // The 1xm row of the estimates of RANGE (one per element of LIST's
    // ascending list) put back in the order of the request.
    template <typename Range>
    NDArray row_in_request_order (const Range& range,
                                  const probability_list& list)
    {
      NDArray row (dim_vector (1, list.position.size ()));
      double *p = row.fortran_vec ();
      std::size_t k = 0;
      for (auto it = range.begin (); it != range.end ()
             && k < list.position.size (); ++it, ++k)
        p[list.position[k]] = *it;
      return row;
    }

    // The entries a density cache of CACHE_SIZE samples needs for DATA:
    // CACHE_SIZE, but never more than DATA's element count plus one.  The
    // density estimators form their bins when the cache is full, so a cache
    // that the samples cannot fill behaves alike at any size.
    std::uint64_t cache_entries (std::uint64_t cache_size,
                                 const NDArray& data);

    // Raises "OPTION is too large for the memory of this machine" when
    // ENTRIES (+ EXTRA) entries of BYTES bytes each would not fit into the
    // machine's physical memory: what the estimator and the result of an
    // option of that size need.  Checked before the set is built, so that
    // no huge count reaches Boost (whose sizes wrap around near 2^64).
    void require_memory (const char *who, const char *option,
                         std::uint64_t entries, std::uint64_t extra,
                         std::uint64_t bytes);

    // ---- Passes -------------------------------------------------------

    // Samples between two polls of the host's interrupt check.
    constexpr octave_idx_type poll_interval = 65536;

    // Runs BLOCK (begin, end) over [0, N) in slices of poll_interval,
    // polling for an interrupt after each.
    template <typename Block>
    inline void in_slices (octave_idx_type n, Block&& block)
    {
      for (octave_idx_type begin = 0; begin < n; )
        {
          const octave_idx_type end
            = n - begin > poll_interval ? begin + poll_interval : n;
          block (begin, end);
          octave_quit ();
          begin = end;
        }
    }

    // The passes below run each slice in a function of its own that takes
    // the data pointers and the feeder as parameters, by value.  Captured
    // by reference (as the slice lambda of in_slices captures them) they
    // would be loaded from memory again after every sample: a set writes
    // memory of the same types (indices, pointers, doubles), which the
    // compiler must assume may be the pointers or the feeder's references.
    // As parameters they live in registers for the whole slice.
    //
    // The feeder is copied when it is a small closure holding references
    // (what feed_all and feed_weighted return, or a lambda capturing by
    // reference); any other feeder, such as a store with state of its own,
    // is called through a reference to it instead.  A copied feeder must
    // therefore keep no state of its own (no mutable lambda): whatever it
    // changes lives in the sets it refers to.
    template <typename Feed>
    inline auto slice_feeder (Feed& feed)
    {
      if constexpr (std::is_trivially_copyable<Feed>::value
                    && sizeof (Feed) <= 8 * sizeof (void *))
        return feed;
      else
        return [&feed] (auto... v) { feed (v...); };
    }

    // FEED (x[i]) for each i in [0, N) with x[i] not NaN; returns the number
    // of NaN skipped.  The skipped elements are counted, off the common
    // path.
    template <typename Feed>
    inline std::uint64_t sample_slice (const double *x, octave_idx_type n,
                                       Feed feed)
    {
      std::uint64_t skipped = 0;
      for (const double *end = x + n; x != end; x++)
        if (std::isnan (*x))
          skipped++;
        else
          feed (*x);
      return skipped;
    }

    // FEED (x[i], y[i]) for each i in [0, N) with neither value NaN;
    // returns the number of elements skipped.
    template <typename Feed>
    inline std::uint64_t pair_slice (const double *x, const double *y,
                                     octave_idx_type n, Feed feed)
    {
      std::uint64_t skipped = 0;
      for (const double *end = x + n; x != end; x++, y++)
        if (std::isunordered (*x, *y))   // one of them is NaN
          skipped++;
        else
          feed (*x, *y);
      return skipped;
    }

    // The sample stream: FEED (x) for every element of DATA, in storage
    // order, that is not NaN.  Returns the number fed.
    template <typename Feed>
    inline std::uint64_t each_sample (const NDArray& data, Feed&& feed)
    {
      const double *x = data.data ();
      const auto f = slice_feeder (feed);
      std::uint64_t skipped = 0;
      in_slices (data.numel (), [&] (octave_idx_type b, octave_idx_type e)
      {
        skipped += sample_slice (x + b, e - b, f);
      });
      return data.numel () - skipped;
    }

    // The weighted sample stream: FEED (x, w) for every pair of DATA and
    // WEIGHTS elements, in storage order, neither of which is NaN.
    // Returns the number fed.
    template <typename Feed>
    inline std::uint64_t each_pair (const NDArray& data,
                                    const NDArray& weights, Feed&& feed)
    {
      const double *x = data.data ();
      const double *w = weights.data ();
      const auto f = slice_feeder (feed);
      std::uint64_t skipped = 0;
      in_slices (data.numel (), [&] (octave_idx_type b, octave_idx_type e)
      {
        skipped += pair_slice (x + b, w + b, e - b, f);
      });
      return data.numel () - skipped;
    }

    struct fed_counts
    {
      std::uint64_t samples;
      std::uint64_t pairs;
    };

    // One slice of each_sample_and_pair over [0, N); adds what it fed to
    // the counts it returns.
    template <typename FeedSample, typename FeedPair>
    inline fed_counts sample_and_pair_slice (const double *x, const double *w,
                                             octave_idx_type n,
                                             FeedSample feed_sample,
                                             FeedPair feed_pair)
    {
      fed_counts fed = { 0, 0 };
      for (octave_idx_type i = 0; i < n; i++)
        if (! std::isnan (x[i]))
          {
            feed_sample (x[i]);
            fed.samples++;
            if (! std::isnan (w[i]))
              {
                feed_pair (x[i], w[i]);
                fed.pairs++;
              }
          }
      return fed;
    }

    // Both streams in one pass, for unweighted and weighted sets side by
    // side: for each element, FEED_SAMPLE (x) when x is not NaN, and then
    // FEED_PAIR (x, w) when w is not NaN either.
    template <typename FeedSample, typename FeedPair>
    inline fed_counts each_sample_and_pair (const NDArray& data,
                                            const NDArray& weights,
                                            FeedSample&& feed_sample,
                                            FeedPair&& feed_pair)
    {
      const double *x = data.data ();
      const double *w = weights.data ();
      const auto fs = slice_feeder (feed_sample);
      const auto fp = slice_feeder (feed_pair);
      fed_counts fed = { 0, 0 };
      in_slices (data.numel (), [&] (octave_idx_type b, octave_idx_type e)
      {
        const fed_counts s = sample_and_pair_slice (x + b, w + b, e - b,
                                                    fs, fp);
        fed.samples += s.samples;
        fed.pairs += s.pairs;
      });
      return fed;
    }

    // The row stream: FEED (x, y) with x = DATA(r,1), y = DATA(r,2) for
    // every row r, top to bottom, with neither value NaN; further columns
    // are ignored.  DATA must have passed need_two_columns.  Returns the
    // number of rows fed.
    template <typename Feed>
    inline std::uint64_t each_row (const NDArray& data, Feed&& feed)
    {
      const octave_idx_type rows = data.rows ();
      const double *x = data.data ();
      const double *y = x + rows;
      const auto f = slice_feeder (feed);
      std::uint64_t skipped = 0;
      in_slices (rows, [&] (octave_idx_type b, octave_idx_type e)
      {
        skipped += pair_slice (x + b, y + b, e - b, f);
      });
      return rows - skipped;
    }

    struct row_counts
    {
      std::uint64_t valid;   // rows with X and Y both numbers
      std::uint64_t fed;     // of those, rows whose weight is a number
    };

    // One slice of each_weighted_row over [0, N).
    template <typename Feed>
    inline row_counts weighted_row_slice (const double *x, const double *y,
                                          const double *w, octave_idx_type n,
                                          Feed feed)
    {
      row_counts c = { 0, 0 };
      for (octave_idx_type r = 0; r < n; r++)
        if (! std::isunordered (x[r], y[r]))
          {
            c.valid++;
            if (! std::isnan (w[r]))
              {
                feed (x[r], y[r], w[r]);
                c.fed++;
              }
          }
      return c;
    }

    // The weighted row stream: FEED (x, y, w) for every row whose X, Y and
    // weight (WEIGHTS element r) are all numbers.
    template <typename Feed>
    inline row_counts each_weighted_row (const NDArray& data,
                                         const NDArray& weights, Feed&& feed)
    {
      const octave_idx_type rows = data.rows ();
      const double *x = data.data ();
      const double *y = x + rows;
      const double *w = weights.data ();
      const auto f = slice_feeder (feed);
      row_counts n = { 0, 0 };
      in_slices (rows, [&] (octave_idx_type b, octave_idx_type e)
      {
        const row_counts s = weighted_row_slice (x + b, y + b, w + b, e - b, f);
        n.valid += s.valid;
        n.fed += s.fed;
      });
      return n;
    }

    // Feeders for the passes: each sample to every set given, in order.
    template <typename... Sets>
    inline auto feed_all (Sets&... sets)
    {
      return [&sets...] (double x) { (sets (x), ...); };
    }

    // Each pair to every weighted set given, in order, with its weight.
    template <typename... Sets>
    inline auto feed_weighted (Sets&... sets)
    {
      return [&sets...] (double x, double w)
      {
        (sets (x, boost::accumulators::weight = w), ...);
      };
    }

    // ---- Results ------------------------------------------------------

    inline double as_double (std::uint64_t n)
    {
      return static_cast<double> (n);
    }

    // A scalar struct built field by field; fields keep the order in which
    // they are added.
    class record
    {
    public:
      record& add (const char *name, double v)
      {
        m_map.setfield (name, octave_value (v));
        return *this;
      }

      record& add (const char *name, const octave_value& v)
      {
        m_map.setfield (name, v);
        return *this;
      }

      record& add_text (const char *name, const char *text)
      {
        m_map.setfield (name, octave_value (text, '\''));
        return *this;
      }

      operator octave_value () const
      {
        return octave_value (m_map);
      }

    private:
      octave_scalar_map m_map;
    };

    // A 1xm row of the M doubles of RANGE, in order.
    template <typename Range>
    NDArray row_of (const Range& range)
    {
      octave_idx_type m = 0;
      for (auto it = range.begin (); it != range.end (); ++it)
        m++;
      NDArray row (dim_vector (1, m));
      double *p = row.fortran_vec ();
      for (auto it = range.begin (); it != range.end (); ++it)
        *p++ = *it;
      return row;
    }

    // An Nx2 matrix of the N (value, y) pairs of RANGE: row i holds pair i,
    // its first element in column 1 and its second in column 2.
    template <typename Range>
    NDArray two_columns (const Range& range)
    {
      octave_idx_type n = 0;
      for (auto it = range.begin (); it != range.end (); ++it)
        n++;
      NDArray m (dim_vector (n, 2));
      double *c1 = m.fortran_vec ();
      double *c2 = c1 + n;
      for (auto it = range.begin (); it != range.end (); ++it)
        {
          *c1++ = it->first;
          *c2++ = it->second;
        }
      return m;
    }
  }
}

#endif
