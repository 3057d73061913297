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

// The estimator of a statistics function: its accumulator set(s), built
// from the function's options, fed chunk after chunk, and read out as the
// function's value.  One estimator serves two doors:
//
//   - the function itself, a module whose body is
//       return estimators::call (who, args, estimators::moment);
//     which checks the arguments in the function's order, makes the
//     estimator, feeds DATA once and reads it out;
//   - a stream (boost_accumulators_stream), which makes the estimator from
//     the options once, feeds it each chunk that passes the function's
//     checks of DATA and WEIGHTS, and reads it out whenever asked.
//
// A stream's state (state.h) is written and read by the estimator's
// exchange member, so that a stream rebuilt from it goes on as the stream
// written.
//
// Each estimator lives in a file of its own (estimator_NAME.cc), which
// defines the estimator class and the function's row of facts below (its
// estimator_kind).  A module links only its own; the stream's registry
// links them all.

#ifndef BOCT_ESTIMATOR_H
#define BOCT_ESTIMATOR_H

#include "../frame/frame.h"
#include "state.h"

#include <memory>

// The functions that have an estimator, in the order of the index: the one
// list of them.  X (NAME) is expanded once per function, NAME the function's
// name less "boost_accumulators_" (the name of its kind below).
#define BOCT_ESTIMATORS(X) \
  X (count) \
  X (min) \
  X (max) \
  X (sum_and_variants) \
  X (mean_and_variants) \
  X (variance_and_variants) \
  X (moment) \
  X (weighted_mean_and_variants) \
  X (covariance) \
  X (error_of_mean) \
  X (skewness) \
  X (kurtosis) \
  X (weighted_skewness) \
  X (weighted_kurtosis) \
  X (weighted_moment) \
  X (weighted_sum_and_variants) \
  X (weighted_variance_and_variants) \
  X (weighted_covariance) \
  X (median_and_variants) \
  X (p_square_quantile_and_variants) \
  X (weighted_p_square_quantile_and_variants) \
  X (extended_p_square) \
  X (weighted_extended_p_square) \
  X (density) \
  X (weighted_density) \
  X (p_square_cumulative_distribution) \
  X (weighted_p_square_cumulative_distribution) \
  X (tail) \
  X (tail_quantile) \
  X (tail_variate) \
  X (weighted_tail_quantile) \
  X (coherent_tail_mean) \
  X (non_coherent_tail_mean) \
  X (pot_tail_mean) \
  X (pot_quantile_and_variants) \
  X (peaks_over_threshold_and_variants) \
  X (weighted_peaks_over_threshold_and_variants)

namespace boost_oct
{
  namespace estimators
  {
    class estimator
    {
    public:
      virtual ~estimator () = default;

      // Feeds one chunk in storage order (rows, top to bottom, for the row
      // readers).  DATA and WEIGHTS (null when the chunk has none) have
      // passed the function's checks.  Everything fed before is kept, and
      // nothing of the chunk itself is kept beyond what the sets hold.
      virtual void add (const NDArray& data, const NDArray *weights) = 0;

      // The function's value for everything fed so far, WEIGHTED telling
      // whether the chunks came with WEIGHTS: its no-sample check (raised
      // with the prefix WHO), then its record, row or number.  Reading
      // changes nothing that a later add or read would see.
      virtual octave_value result (const char *who, bool weighted) = 0;

      // Writes everything the estimator holds to AR, or reads it from AR
      // into an estimator just made with the same options (see state.h):
      // an estimator so rebuilt goes on exactly as the one written.
      virtual void exchange (state_archive& ar) = 0;

      // Takes into this estimator what OTHER holds, as if OTHER's samples
      // had been fed after this one's.  OTHER is an estimator of the same
      // function made with the same options; OTHER is not changed.  An
      // estimator that cannot be merged (see merge.h) fails, saying why,
      // with the function's name WHO.
      virtual void merge (const estimator& other, const char *who) = 0;

      // A copy that goes on by itself exactly as this one would, or null
      // where only the state can copy this estimator (its members refer to
      // one another: a feeder bound to its set).
      virtual std::unique_ptr<estimator> copy () const
      {
        return nullptr;
      }
    };

    // OTHER as an estimator of the class E (it is one: the registry merges
    // streams of one function and options only).
    template <typename E>
    const E& same (const estimator& other)
    {
      const E *e = dynamic_cast<const E *> (&other);
      if (! e)
        fail ("boost_accumulators_stream", "the streams were made with "
              "different options and cannot be merged");
      return *e;
    }

    // Refuses to merge streams of WHO: WHY.
    [[noreturn]] inline void cannot_merge (const char *who, const char *why)
    {
      fail ("boost_accumulators_stream", "streams of %s cannot be merged: %s",
            who, why);
    }

    // The base of an estimator E whose members are all values (none
    // refers to another): its copy is made by E's copy constructor.
    template <typename E>
    class copyable : public estimator
    {
    public:
      std::unique_ptr<estimator> copy () const override
      {
        return std::unique_ptr<estimator>
          (new E (static_cast<const E&> (*this)));
      }
    };

    // An estimator that serves only the function's own call, on its DATA
    // whole (a tail found by selection, say), never a stream: the registry
    // neither writes nor merges it.
    class one_call_estimator : public estimator
    {
    public:
      void exchange (state_archive&) override
      {
        fail ("boost_accumulators_stream",
              "this estimator has no state (it serves one call only)");
      }

      void merge (const estimator&, const char *) override
      {
        fail ("boost_accumulators_stream",
              "this estimator cannot be merged (it serves one call only)");
      }
    };

    // How a function takes WEIGHTS.
    enum class weights_use { none, optional, required };

    // Makes the estimator of a function from its OPTIONS (the arguments
    // after DATA, WEIGHTS left out, counted from 0), with the function's
    // checks and messages (prefix WHO).  WHOLE is the function's DATA when
    // the function itself is called, from whose size some defaults may be
    // taken; null in a stream, which takes the fixed defaults.
    typedef std::unique_ptr<estimator>
      (*make_fn) (const char *who, const octave_value_list& options,
                  const NDArray *whole);

    template <typename E>
    std::unique_ptr<estimator>
    make (const char *who, const octave_value_list& options, const NDArray *)
    {
      return std::unique_ptr<estimator> (new E (who, options));
    }

    // Checks of the options that a function makes before its WEIGHTS when
    // WEIGHTS come after the options (see kind::checked_before_weights).
    typedef void (*check_fn) (const char *who,
                              const octave_value_list& options);

    // What both doors need to know of a function besides its estimator:
    // its name, how many options it takes, where its WEIGHTS go and the
    // wording of its DATA and WEIGHTS messages.  Built like
    //   kind ("boost_accumulators_moment", make<moment_estimator>)
    //     .options (1, 1)
    struct kind
    {
      const char *name;
      make_fn maker;
      int min_options = 0;
      int max_options = 0;
      weights_use weights = weights_use::none;
      // WEIGHTS right after DATA; otherwise after the options.
      bool weights_first = true;
      // Reads DATA as rows of X (column 1) and Y (column 2); one weight
      // per row.
      bool rows = false;
      const char *data_msg = "DATA must be a numeric matrix";
      const char *weights_msg = "WEIGHTS must be a numeric matrix";
      const char *columns_msg = "DATA must have at least 2 columns";
      // Where WEIGHTS come after the options: the checks of the options
      // that the function makes before WEIGHTS.  The function itself then
      // makes these checks, WEIGHTS and then the estimator (with the rest
      // of the checks); a stream makes them all when it is made.
      check_fn before_weights = nullptr;

      constexpr kind (const char *n, make_fn m) : name (n), maker (m) { }

      constexpr kind options (int lo, int hi) const
      {
        kind k = *this;
        k.min_options = lo;
        k.max_options = hi;
        return k;
      }

      constexpr kind with_weights (weights_use use, bool first = true) const
      {
        kind k = *this;
        k.weights = use;
        k.weights_first = first;
        return k;
      }

      constexpr kind checked_before_weights (check_fn f) const
      {
        kind k = *this;
        k.before_weights = f;
        return k;
      }

      constexpr kind messages (const char *data, const char *weights) const
      {
        kind k = *this;
        k.data_msg = data;
        k.weights_msg = weights;
        return k;
      }

      constexpr kind row_reader () const
      {
        kind k = *this;
        k.rows = true;
        return k;
      }
    };

    // The function KIND itself: the argument count (else the host's usage
    // error), DATA, the column check, then WEIGHTS and the options in the
    // function's order, each checked before the next; one pass over DATA;
    // the result.
    octave_value call (const char *who, const octave_value_list& args,
                       const kind& k);

    // DATA at position 0 of ARGS, and for a row reader the column check,
    // with K's messages.
    NDArray read_data (const kind& k, const octave_value_list& args);

    // WEIGHTS at position I of ARGS, with its element-count check against
    // DATA (against its rows for a row reader), with K's messages.
    NDArray read_weights (const kind& k, const octave_value_list& args,
                          int i, const NDArray& data);

    // The kinds of the functions of BOCT_ESTIMATORS, each defined in the
    // estimator file of its function.
#define BOCT_DECLARE_KIND(name) extern const kind name;
    BOCT_ESTIMATORS (BOCT_DECLARE_KIND)
#undef BOCT_DECLARE_KIND
  }
}

#endif
