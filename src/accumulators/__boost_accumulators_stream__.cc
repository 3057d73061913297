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

// The registry of the streams of the statistics functions: the estimators
// that the boost_accumulators_stream objects (inst/) stand for, each under
// an id.  The class calls this module; users do not.
//
// An id is the pair [token, serial] (uint64): the token is drawn anew each
// time the module is loaded, the serial counts the streams made since.  The
// estimators live in this module's memory and go with it when Octave
// unloads it ('clear all', 'clear functions'); an object made before that
// then carries a token that the reloaded module does not know, and its use
// is an error.  No id is ever given twice.
//
// The class's methods hand over the object itself: its id is read here
// from the object's property, which costs far less than Octave's property
// access in the method (add is the hot path).

#include "estimator.h"

#include <octave/cdef-class.h>
#include <octave/cdef-object.h>
#include <octave/ov-classdef.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace estimators = boost_oct::estimators;

namespace
{
  const char *const self = "boost_accumulators_stream";

  // The functions that have a stream.
  const estimators::kind *const kinds[] =
  {
    &estimators::count,
    &estimators::min,
    &estimators::max,
    &estimators::sum_and_variants,
    &estimators::mean_and_variants,
    &estimators::variance_and_variants,
    &estimators::moment,
    &estimators::weighted_mean_and_variants,
    &estimators::covariance,
    &estimators::error_of_mean,
    &estimators::skewness,
    &estimators::kurtosis,
    &estimators::weighted_skewness,
    &estimators::weighted_kurtosis,
    &estimators::weighted_moment,
    &estimators::weighted_sum_and_variants,
    &estimators::weighted_variance_and_variants,
    &estimators::weighted_covariance,
    &estimators::median_and_variants,
    &estimators::p_square_quantile_and_variants,
    &estimators::weighted_p_square_quantile_and_variants,
    &estimators::extended_p_square,
    &estimators::weighted_extended_p_square,
    &estimators::density,
    &estimators::weighted_density,
    &estimators::p_square_cumulative_distribution,
    &estimators::weighted_p_square_cumulative_distribution,
    &estimators::tail,
    &estimators::tail_quantile,
    &estimators::tail_variate,
    &estimators::weighted_tail_quantile,
    &estimators::coherent_tail_mean,
    &estimators::non_coherent_tail_mean,
    &estimators::pot_tail_mean,
    &estimators::pot_quantile_and_variants,
    &estimators::peaks_over_threshold_and_variants,
    &estimators::weighted_peaks_over_threshold_and_variants,
  };

  // Whether the chunks of a stream come with WEIGHTS: fixed by the
  // function, or for optional WEIGHTS by the first chunk.
  enum class weights_form { undecided, unweighted, weighted };

  struct stream
  {
    const estimators::kind *kind;
    std::unique_ptr<estimators::estimator> est;
    weights_form chunks;
    // Undecided: whether the empty chunks so far came with WEIGHTS (the
    // form the result takes while no chunk has decided).
    bool empty_with_weights = false;
    // Why the stream refuses any further use, or null.
    const char *broken = nullptr;
    std::uint64_t added = 0;   // chunks fed
  };

  std::uint64_t
  draw_token ()
  {
    std::uint64_t t = std::chrono::steady_clock::now ()
                        .time_since_epoch ().count ();
    try
      {
        std::random_device rd;
        t ^= (static_cast<std::uint64_t> (rd ()) << 32) ^ rd ();
      }
    catch (const std::exception&)
      {
        // The clock alone, then.
      }
    return t;
  }

  const std::uint64_t token = draw_token ();
  std::uint64_t last_serial = 0;
  std::map<std::uint64_t, std::unique_ptr<stream>> streams;

  // The id of ARG: ARG itself, or the id property of a stream object (an
  // undefined value for an object without one, and for an array of
  // objects).
  octave_value
  id_of (const octave_value& arg)
  {
    if (! arg.is_classdef_object ())
      return arg;
    const octave::cdef_object obj
      = arg.classdef_object_value ()->get_object ();
    if (obj.is_array ())
      return octave_value ();
    if (! obj.get_class ().find_property ("id").ok ())
      return octave_value ();
    return obj.get ("id");
  }

  // The serial of the id ARG (or of the stream object ARG) of this load,
  // or 0 when ARG is no id of this load (of an earlier load, or not an id
  // at all).
  std::uint64_t
  serial_of (const octave_value& object_or_id, bool& is_id)
  {
    const octave_value arg = id_of (object_or_id);
    is_id = arg.is_uint64_type () && arg.numel () == 2 && ! arg.issparse ();
    if (! is_id)
      return 0;
    const uint64NDArray id = arg.uint64_array_value ();
    return id(0).value () == token ? id(1).value () : 0;
  }

  // The stream of ARG; an error when there is none.
  stream&
  stream_of (const octave_value& arg)
  {
    bool is_id;
    const auto it = streams.find (serial_of (arg, is_id));
    if (! is_id)
      boost_oct::fail (self, "not a stream");
    if (it == streams.end ())
      boost_oct::fail (self, "this stream no longer exists (it was deleted, "
                       "or cleared by 'clear all' or 'clear functions')");
    return *it->second;
  }

  stream&
  usable (const octave_value& arg)
  {
    stream& s = stream_of (arg);
    if (s.broken)
      boost_oct::fail (self, "%s", s.broken);
    return s;
  }

  const estimators::kind *
  kind_named (const std::string& name)
  {
    const std::string prefix = "boost_accumulators_";
    for (const estimators::kind *k : kinds)
      if (name == k->name || prefix + name == k->name)
        return k;
    return nullptr;
  }

  void
  check_option_count (const estimators::kind& k, int n)
  {
    if (n >= k.min_options && n <= k.max_options)
      return;
    const char *const weights_note
      = (k.weights == estimators::weights_use::none ? ""
         : "; WEIGHTS come with each chunk, as in add (S, DATA, WEIGHTS)");
    if (k.max_options == 0)
      boost_oct::fail (self, "%s takes no options%s", k.name, weights_note);
    if (k.min_options == k.max_options)
      boost_oct::fail (self, "%s takes %d option%s after DATA%s", k.name,
                       k.max_options, k.max_options == 1 ? "" : "s",
                       weights_note);
    boost_oct::fail (self, "%s takes %d to %d options after DATA%s", k.name,
                     k.min_options, k.max_options, weights_note);
  }

  octave_value
  make_stream (const octave_value_list& args)
  {
    if (args.length () < 2 || ! args(1).is_string () || args(1).rows () != 1)
      boost_oct::fail (self, "NAME must be the name of a statistics function");
    const std::string name = args(1).string_value ();
    const estimators::kind *k = kind_named (name);
    if (! k)
      boost_oct::fail (self, "no statistics function '%s' has a stream",
                       name.c_str ());

    const octave_value_list options = args.slice (2, args.length () - 2);
    check_option_count (*k, options.length ());
    std::unique_ptr<stream> s (new stream ());
    s->kind = k;
    s->est = k->maker (k->name, options, nullptr);
    s->chunks = (k->weights == estimators::weights_use::none
                 ? weights_form::unweighted
                 : k->weights == estimators::weights_use::required
                 ? weights_form::weighted : weights_form::undecided);

    const std::uint64_t serial = ++last_serial;
    streams[serial] = std::move (s);
    uint64NDArray id (dim_vector (1, 2));
    id(0) = token;
    id(1) = serial;
    return id;
  }

  void
  add_chunk (const octave_value_list& args)
  {
    const int n = args.length ();
    if (n < 3 || n > 4)
      boost_oct::fail (self, "add takes DATA, or DATA and WEIGHTS");
    stream& s = usable (args(1));
    const estimators::kind& k = *s.kind;
    const bool has_weights = (n == 4);

    switch (s.chunks)
      {
      case weights_form::unweighted:
        if (has_weights && k.weights == estimators::weights_use::none)
          boost_oct::fail (self, "%s takes no WEIGHTS", k.name);
        if (has_weights)
          boost_oct::fail (self, "the first non-empty chunk of this stream came without "
                           "WEIGHTS, so none of its chunks may have them");
        break;
      case weights_form::weighted:
        if (! has_weights && k.weights == estimators::weights_use::required)
          boost_oct::fail (self, "%s needs WEIGHTS with every chunk", k.name);
        if (! has_weights)
          boost_oct::fail (self, "the first non-empty chunk of this stream came with "
                           "WEIGHTS, so each of its chunks must have them");
        break;
      case weights_form::undecided:
        break;
      }

    // The function's own checks; nothing changes before they pass.
    const octave_value_list chunk = args.slice (2, n - 2);
    const NDArray data = estimators::read_data (k, chunk);
    NDArray weights;
    if (has_weights)
      weights = estimators::read_weights (k, chunk, 1, data);

    // An empty chunk decides nothing: the first chunk with elements fixes
    // whether the stream's chunks come with WEIGHTS.
    if (s.chunks == weights_form::undecided)
      {
        if (data.numel () == 0)
          s.empty_with_weights = has_weights;
        else
          s.chunks = (has_weights ? weights_form::weighted
                      : weights_form::unweighted);
      }
    try
      {
        s.est->add (data, has_weights ? &weights : nullptr);
      }
    catch (const octave::interrupt_exception&)
      {
        s.broken = "an add to this stream was interrupted, so it holds part "
                   "of a chunk; the stream can no longer be used";
        throw;
      }
    catch (...)
      {
        s.broken = "an add to this stream failed partway, so it holds part "
                   "of a chunk; the stream can no longer be used";
        throw;
      }
    s.added++;
  }

  octave_value
  read_result (const octave_value_list& args)
  {
    if (args.length () != 2)
      boost_oct::usage_error ();
    stream& s = usable (args(1));
    return s.est->result (s.kind->name,
                          s.chunks == weights_form::weighted
                          || (s.chunks == weights_form::undecided
                              && s.empty_with_weights));
  }

  void
  free_stream (const octave_value_list& args)
  {
    if (args.length () != 2)
      boost_oct::usage_error ();
    bool is_id;
    const std::uint64_t serial = serial_of (args(1), is_id);
    if (serial != 0)
      streams.erase (serial);
  }

  // One line for the object's display.
  octave_value
  describe (const octave_value_list& args)
  {
    if (args.length () != 2)
      boost_oct::usage_error ();
    bool is_id;
    const auto it = streams.find (serial_of (args(1), is_id));
    if (it == streams.end ())
      return boost_oct::text_value ("a stream that no longer exists");
    const stream& s = *it->second;
    std::string text = std::string ("a stream of ") + s.kind->name + ", "
                       + std::to_string (s.added) + " chunk"
                       + (s.added == 1 ? "" : "s") + " added";
    if (s.chunks == weights_form::weighted)
      text += " with WEIGHTS";
    if (s.broken)
      text += " (an add failed partway: no longer usable)";
    return boost_oct::text_value (text);
  }
}

BOCT_DEFUN (__boost_accumulators_stream__, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{id} =} __boost_accumulators_stream__ ("new", @var{name}, @var{option}, @dots{})
@deftypefnx {Loadable Function} {} __boost_accumulators_stream__ ("add", @var{id}, @var{data})
@deftypefnx {Loadable Function} {} __boost_accumulators_stream__ ("add", @var{id}, @var{data}, @var{weights})
@deftypefnx {Loadable Function} {@var{r} =} __boost_accumulators_stream__ ("result", @var{id})
@deftypefnx {Loadable Function} {} __boost_accumulators_stream__ ("free", @var{id})
@deftypefnx {Loadable Function} {@var{text} =} __boost_accumulators_stream__ ("describe", @var{id})
The registry behind @code{boost_accumulators_stream} objects: it holds the
estimators of the streams, each under the @var{id} it returns when it makes
one.  Called by the class; use @code{boost_accumulators_stream} instead.

Where it takes an @var{id}, it also takes the stream object itself, whose
id it reads.  @qcode{"free"} of an @var{id} that no longer exists does nothing;
@qcode{"describe"} returns one line for the object's display.
@seealso{boost_accumulators_stream}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 2);
  if (! args(0).is_string ())
    boost_oct::usage_error ();
  const std::string op = args(0).string_value ();
  if (op == "add")
    {
      add_chunk (args);
      return octave_value ();
    }
  if (op == "result")
    return read_result (args);
  if (op == "new")
    return make_stream (args);
  if (op == "free")
    {
      free_stream (args);
      return octave_value ();
    }
  if (op == "describe")
    return describe (args);
  boost_oct::usage_error ();
  return octave_value ();
}

/*
## Ids: [token, serial]; an id of no stream of this load is refused, and a
## forged one can reach no stream
%!test
%! id = __boost_accumulators_stream__ ("new", "count");
%! assert (class (id), "uint64");
%! assert (size (id), [1, 2]);
%! __boost_accumulators_stream__ ("add", id, [1, NaN, 2]);
%! assert (__boost_accumulators_stream__ ("result", id), 2);
%! id2 = __boost_accumulators_stream__ ("new", "count");
%! assert (id2(1), id(1));
%! assert (id2(2), id(2) + 1);
%! __boost_accumulators_stream__ ("free", id);
%! __boost_accumulators_stream__ ("free", id);   # nothing left to free
%! assert (__boost_accumulators_stream__ ("describe", id), "a stream that no longer exists");
%! __boost_accumulators_stream__ ("free", id2);
%!error <boost_accumulators_stream: this stream no longer exists> __boost_accumulators_stream__ ("add", uint64 ([1, 2]), 1)
%!error <boost_accumulators_stream: not a stream> __boost_accumulators_stream__ ("add", [1, 2], 1)
%!error <boost_accumulators_stream: not a stream> __boost_accumulators_stream__ ("result", "ab")
%!error <boost_accumulators_stream: not a stream> __boost_accumulators_stream__ ("result", uint64 ([1, 2, 3]))
%!test
%! for id = {[], "x", {}, uint64([1, 2]), @sin}
%!   __boost_accumulators_stream__ ("free", id{1});   # never an error
%! endfor
## The stream object stands for its id; another object is no stream
%!test
%! s = boost_accumulators_stream ("count");
%! __boost_accumulators_stream__ ("add", s, [1, 2]);
%! __boost_accumulators_stream__ ("add", s.id, 3);
%! assert (__boost_accumulators_stream__ ("result", s), 3);
%! assert (__boost_accumulators_stream__ ("describe", s), "a stream of boost_accumulators_count, 2 chunks added");
%! m = containers.Map ();
%! __boost_accumulators_stream__ ("free", m);   # never an error
%! try
%!   __boost_accumulators_stream__ ("add", m, 1);
%!   error ("no error");
%! catch err
%!   assert (err.message, "boost_accumulators_stream: not a stream");
%! end_try_catch
%! assert (result (s), 3);
%!error <Invalid call to __boost_accumulators_stream__> __boost_accumulators_stream__ ("bogus", uint64 ([1, 2]))
%!error <Invalid call to __boost_accumulators_stream__> __boost_accumulators_stream__ (1, uint64 ([1, 2]))
%!error <Invalid call to __boost_accumulators_stream__> __boost_accumulators_stream__ ("new")
%!error <Invalid call to __boost_accumulators_stream__> __boost_accumulators_stream__ ("result", uint64 ([1, 2]), 1)
%!error <boost_accumulators_stream: add takes DATA, or DATA and WEIGHTS> __boost_accumulators_stream__ ("add", uint64 ([1, 2]))
*/
