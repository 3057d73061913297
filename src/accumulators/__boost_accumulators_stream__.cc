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

#include <boost/version.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace estimators = boost_oct::estimators;

namespace
{
  const char *const self = "boost_accumulators_stream";

  // The functions that have a stream.
  const estimators::kind *const kinds[] =
  {
#define BOCT_KIND_ADDRESS(name) &estimators::name,
    BOCT_ESTIMATORS (BOCT_KIND_ADDRESS)
#undef BOCT_KIND_ADDRESS
  };

  // Whether the chunks of a stream come with WEIGHTS: fixed by the
  // function, or for optional WEIGHTS by the first chunk.
  enum class weights_form { undecided, unweighted, weighted };

  struct stream
  {
    const estimators::kind *kind;
    // The options it was made with, as given.
    Cell options;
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

  // Registers the stream S under a new id, which it returns.
  octave_value
  enter (std::unique_ptr<stream> s)
  {
    const std::uint64_t serial = ++last_serial;
    streams[serial] = std::move (s);
    uint64NDArray id (dim_vector (1, 2));
    id(0) = token;
    id(1) = serial;
    return id;
  }

  // ---- State ------------------------------------------------------------
  //
  // A stream's state is a scalar struct of Octave's own types, so that
  // every format of save keeps it and the parallel package passes it
  // between processes:
  //
  //   format    'boost_accumulators_stream state'
  //   version   1, the version of this layout
  //   function  the function's full name
  //   options   a cell row: the options the stream was made with
  //   weights   'with', 'without' or 'undecided' (optional WEIGHTS, no
  //             chunk yet)
  //   chunks    the number of chunks added (shown by disp)
  //   boost     BOOST_VERSION of the Boost that wrote it
  //   data      uint8 row: the estimator's members (see state.h)
  //   checksum  16 hex digits: FNV-1a (64 bits) of the function, weights,
  //             options and data; from version 2, the data's words are
  //             taken in four lanes (see fnv1a::lanes), four times as
  //             fast.  Version 1 states are still read.
  //
  // A state read back is checked field by field, then against its
  // checksum; the estimator is made from the options with the function's
  // own checks and reads its members back with the archive's checks.

  const char *const state_format = "boost_accumulators_stream state";
  const double state_version = 2;
  const char *const state_fields[] =
    { "format", "version", "function", "options", "weights", "chunks",
      "boost", "data", "checksum" };

  const char *
  weights_word (weights_form f)
  {
    return (f == weights_form::weighted ? "with"
            : f == weights_form::unweighted ? "without" : "undecided");
  }

  class fnv1a
  {
  public:
    // Bytes taken 8 at a time as little-endian words (the last word
    // padded with zeros), each word as FNV-1a takes a byte.
    void bytes (const void *p, std::size_t n)
    {
      const unsigned char *c = static_cast<const unsigned char *> (p);
      std::size_t i = 0;
      for (; i + 8 <= n; i += 8)
        word (estimators::load_le64 (c + i));
      if (i < n)
        {
          std::uint64_t w = 0;
          for (int k = 0; i + k < n; k++)
            w |= static_cast<std::uint64_t> (c[i + k]) << (8 * k);
          word (w);
        }
    }

    // Bytes taken as bytes () takes them, word J into lane J mod 4 (four
    // FNV-1a hashes that do not wait for each other), then the four lanes
    // as words.
    void lanes (const void *p, std::size_t n)
    {
      const unsigned char *c = static_cast<const unsigned char *> (p);
      // Four plain variables, so that the lanes stay in registers.
      fnv1a a, b, d, e;
      a.word (0);
      b.word (1);
      d.word (2);
      e.word (3);
      std::size_t i = 0;
      for (; i + 32 <= n; i += 32)
        {
          a.word (estimators::load_le64 (c + i));
          b.word (estimators::load_le64 (c + i + 8));
          d.word (estimators::load_le64 (c + i + 16));
          e.word (estimators::load_le64 (c + i + 24));
        }
      fnv1a *lane[4] = { &a, &b, &d, &e };
      for (int k = 0; i < n; i += 8, k++)
        lane[k]->bytes (c + i, n - i < 8 ? n - i : 8);
      word (a.m_h);
      word (b.m_h);
      word (d.m_h);
      word (e.m_h);
    }

    void word (std::uint64_t w)
    {
      m_h ^= w;
      m_h *= 0x100000001b3ULL;
    }

    void text (const std::string& t)
    {
      number (t.size ());
      bytes (t.data (), t.size ());
    }

    // A number as its 8 bytes little-endian, which is one word.
    void number (std::uint64_t x)
    {
      word (x);
    }

    void real (double x)
    {
      std::uint64_t u;
      std::memcpy (&u, &x, 8);
      number (u);
    }

    std::string hex () const
    {
      char buf[17];
      std::snprintf (buf, sizeof buf, "%016llx",
                     static_cast<unsigned long long> (m_h));
      return buf;
    }

  private:
    std::uint64_t m_h = 0xcbf29ce484222325ULL;
  };

  // An option as the checksum sees it: its class, its size and its
  // elements (as numbers, or as the characters of a text).
  void
  checksum_option (fnv1a& h, const octave_value& v)
  {
    h.text (v.class_name ());
    const dim_vector dv = v.dims ();
    h.number (dv.ndims ());
    for (int i = 0; i < dv.ndims (); i++)
      h.number (dv(i));
    if (v.is_string ())
      h.text (v.string_value ());
    else if ((v.isnumeric () || v.islogical ()) && ! v.iscomplex ())
      {
        const NDArray a = v.array_value ();
        for (octave_idx_type i = 0; i < a.numel (); i++)
          h.real (a(i));
      }
  }

  std::string
  checksum (double version, const std::string& function,
            const char *weights, const Cell& options,
            const unsigned char *data, std::size_t n)
  {
    fnv1a h;
    h.text (state_format);
    h.text (function);
    h.text (weights);
    h.number (options.numel ());
    for (octave_idx_type i = 0; i < options.numel (); i++)
      checksum_option (h, options(i));
    h.number (n);
    if (version == 1)
      h.bytes (data, n);
    else
      h.lanes (data, n);
    return h.hex ();
  }

  octave_value
  take_state (const octave_value_list& args)
  {
    if (args.length () != 2)
      boost_oct::usage_error ();
    stream& s = stream_of (args(1));
    if (s.broken)
      boost_oct::fail (self, "this stream has no state to take: %s",
                       s.broken);
    // Measured first, then written straight into the array.
    estimators::state_archive measure
      = estimators::state_archive::measuring ();
    s.est->exchange (measure);
    const std::size_t nbytes = measure.written ();
    uint8NDArray data = boost_oct::byte_row (nbytes);
    static_assert (sizeof (octave_uint8) == 1, "octave_uint8 is one byte");
    unsigned char *bytes
      = reinterpret_cast<unsigned char *> (data.fortran_vec ());
    estimators::state_archive ar
      = estimators::state_archive::writing_into (bytes, nbytes);
    s.est->exchange (ar);
    if (ar.written () != nbytes)
      throw std::logic_error ("a state shrank between its measure and its "
                              "writing");

    Cell options (dim_vector (1, s.options.numel ()));
    for (octave_idx_type i = 0; i < s.options.numel (); i++)
      options(i) = s.options(i);
    // A stream fed only empty chunks so far is undecided; the last of them
    // chose the form its result takes meanwhile, which the state keeps.
    const char *w = (s.chunks == weights_form::undecided && s.empty_with_weights
                     ? "undecided, with" : weights_word (s.chunks));
    octave_scalar_map st;
    st.setfield ("format", boost_oct::text_value (state_format));
    st.setfield ("version", state_version);
    st.setfield ("function", boost_oct::text_value (s.kind->name));
    st.setfield ("options", options);
    st.setfield ("weights", boost_oct::text_value (w));
    st.setfield ("chunks", static_cast<double> (s.added));
    st.setfield ("boost", static_cast<double> (BOOST_VERSION));
    st.setfield ("data", data);
    st.setfield ("checksum", boost_oct::text_value
                   (checksum (state_version, s.kind->name, w, options,
                              bytes, nbytes)));
    return st;
  }

  [[noreturn]] void
  bad_state (const char *fmt, const char *arg = "")
  {
    std::string text = std::string ("STATE ") + fmt;
    boost_oct::fail (self, text.c_str (), arg);
  }

  // The text of field NAME of ST, a character row, or an error.
  std::string
  text_field (const octave_scalar_map& st, const char *name)
  {
    const octave_value v = st.getfield (name);
    if (! v.is_string () || v.rows () > 1)
      bad_state ("is not a stream's state: its field '%s' is not a text",
                 name);
    return v.string_value ();
  }

  // Field NAME of ST, a real double scalar holding a whole number from 0
  // to 2^53, or an error.
  double
  count_field (const octave_scalar_map& st, const char *name)
  {
    const octave_value v = st.getfield (name);
    if (! v.is_double_type () || v.iscomplex () || v.numel () != 1
        || v.issparse ())
      bad_state ("is not a stream's state: its field '%s' is not a number",
                 name);
    const double x = v.double_value ();
    if (! (x >= 0 && x <= 0x1p53 && x == std::floor (x)))
      bad_state ("is not a stream's state: its field '%s' is not a whole "
                 "number from 0 to 2^53", name);
    return x;
  }

  // The fields of the state ST checked, the stream made from its options
  // and its estimator read back.  With SEAL_ONLY, ST itself with its
  // checksum made anew (for the fuzzer, which forges states).
  octave_value
  read_state (const octave_value& arg, bool seal_only = false)
  {
    if (! arg.isstruct () || arg.numel () != 1)
      bad_state ("must be a stream's state, a scalar struct made by state "
                 "(S)");
    const octave_scalar_map st = arg.scalar_map_value ();
    for (const char *f : state_fields)
      if (! st.isfield (f))
        bad_state ("is not a stream's state: it has no field '%s'", f);
    for (auto it = st.begin (); it != st.end (); it++)
      {
        const std::string f = st.key (it);
        bool known = false;
        for (const char *g : state_fields)
          known = known || f == g;
        if (! known)
          bad_state ("is not a stream's state: it has a field '%s' that no "
                     "state has", f.c_str ());
      }
    if (text_field (st, "format") != state_format)
      bad_state ("is not a stream's state: its format is not '%s'",
                 state_format);
    const double version = count_field (st, "version");
    if (version != 1 && version != state_version)
      boost_oct::fail (self, "STATE is of version %g, which this package "
                       "cannot read (it reads versions 1 to %g)", version,
                       state_version);
    const std::string name = text_field (st, "function");
    const estimators::kind *k = nullptr;
    for (const estimators::kind *c : kinds)
      if (name == c->name)
        k = c;
    if (! k)
      bad_state ("names no statistics function that has a stream ('%s')",
                 name.c_str ());
    const octave_value ov = st.getfield ("options");
    if (! ov.iscell () || (ov.numel () != 0 && ov.rows () != 1))
      bad_state ("is not a stream's state: its field 'options' is not a "
                 "cell row");
    const Cell options = ov.cell_value ();
    const std::string w = text_field (st, "weights");
    weights_form form;
    bool empty_with_weights = false;
    if (w == "with")
      form = weights_form::weighted;
    else if (w == "without")
      form = weights_form::unweighted;
    else if (w == "undecided")
      form = weights_form::undecided;
    else if (w == "undecided, with")
      {
        form = weights_form::undecided;
        empty_with_weights = true;
      }
    else
      bad_state ("is not a stream's state: its field 'weights' is not "
                 "'with', 'without', 'undecided' or 'undecided, with'");
    const double chunks = count_field (st, "chunks");
    const double boost_version = count_field (st, "boost");
    const octave_value dv = st.getfield ("data");
    if (! dv.is_uint8_type () || (dv.numel () != 0 && dv.rows () != 1))
      bad_state ("is not a stream's state: its field 'data' is not a uint8 "
                 "row");
    const uint8NDArray data = dv.uint8_array_value ();
    // octave_uint8 holds one byte and nothing else: the array's storage is
    // read in place.
    static_assert (sizeof (octave_uint8) == 1, "octave_uint8 is one byte");
    const unsigned char *bytes
      = reinterpret_cast<const unsigned char *> (data.data ());
    const std::size_t nbytes = data.numel ();
    const std::string sum = checksum (version, name, w.c_str (), options,
                                      bytes, nbytes);
    if (seal_only)
      {
        octave_scalar_map sealed = st;
        sealed.setfield ("checksum", boost_oct::text_value (sum));
        return sealed;
      }
    if (text_field (st, "checksum") != sum)
      bad_state ("was altered or damaged: its checksum does not match its "
                 "contents");

    // Checks that hold for every state written by this package.
    const bool ok_form
      = (k->weights == estimators::weights_use::none
         ? form == weights_form::unweighted
         : k->weights == estimators::weights_use::required
         ? form == weights_form::weighted : true);
    // Only empty chunks leave a stream undecided, and only a chunk can
    // have chosen the form of an undecided stream's result.
    if (! ok_form || (empty_with_weights && chunks == 0))
      bad_state ("is not a stream's state: its field 'weights' does not fit "
                 "%s", k->name);

    const octave_value_list opts (options);
    check_option_count (*k, opts.length ());
    std::unique_ptr<stream> s (new stream ());
    s->kind = k;
    s->options = options;
    s->est = k->maker (k->name, opts, nullptr);
    s->chunks = form;
    s->empty_with_weights = empty_with_weights;
    s->added = static_cast<std::uint64_t> (chunks);
    estimators::state_archive ar (bytes, nbytes);
    try
      {
        s->est->exchange (ar);
      }
    catch (const octave::execution_exception& e)
      {
        if (boost_version == BOOST_VERSION)
          throw;
        // Where the layout of Boost's estimator changed, say so.
        const unsigned v = static_cast<unsigned> (boost_version);
        error ("%s (the state was made with Boost "
               "%u.%u; this is Boost %u.%u)",
                         e.message ().c_str (), v / 100000, v / 100 % 1000,
                         BOOST_VERSION / 100000, BOOST_VERSION / 100 % 1000);
      }
    if (ar.left () != 0)
      boost_oct::fail (self, "STATE cannot be read: its data hold %zu bytes "
                       "more than the estimator of %s", ar.left (),
                       k->name);
    return enter (std::move (s));
  }

  // ---- Merge ------------------------------------------------------------

  std::string
  option_print (const octave_value& v)
  {
    fnv1a h;
    checksum_option (h, v);
    return h.hex ();
  }

  // A new stream holding what the streams ARGS(1), ARGS(2), ... hold: a
  // copy of the first (through its state where it has no copy of its
  // own), into which the others are merged in turn.
  octave_value
  merge_streams (const octave_value_list& args)
  {
    std::vector<const stream *> in;
    for (int i = 1; i < args.length (); i++)
      in.push_back (&usable (args(i)));
    const stream& first = *in[0];
    const estimators::kind& k = *first.kind;
    weights_form form = first.chunks;
    // While every input is undecided, the merged result takes the form of
    // the last empty chunk, as one stream fed all their chunks would.
    bool empty_with_weights = first.empty_with_weights;
    for (std::size_t j = 1; j < in.size (); j++)
      {
        const stream& t = *in[j];
        if (t.kind != &k)
          boost_oct::fail (self, "stream 1 is a stream of %s and stream %zu "
                           "one of %s: only streams of one function merge",
                           k.name, j + 1, t.kind->name);
        bool same = t.options.numel () == first.options.numel ();
        octave_idx_type differs = 0;
        for (octave_idx_type i = 0; same && i < t.options.numel (); i++)
          if (option_print (t.options(i)) != option_print (first.options(i)))
            {
              same = false;
              differs = i + 1;
            }
        if (! same && differs)
          boost_oct::fail (self, "stream %zu was made with other options "
                           "than stream 1 (option %ld differs): only streams "
                           "of one function with the same options merge",
                           j + 1, static_cast<long> (differs));
        if (! same)
          boost_oct::fail (self, "stream %zu was made with %ld options and "
                           "stream 1 with %ld: only streams of one function "
                           "with the same options merge", j + 1,
                           static_cast<long> (t.options.numel ()),
                           static_cast<long> (first.options.numel ()));
        if (t.chunks != weights_form::undecided)
          {
            if (form != weights_form::undecided && form != t.chunks)
              boost_oct::fail (self, "stream %zu came %s WEIGHTS and an "
                               "earlier one %s: only streams fed alike "
                               "merge", j + 1,
                               t.chunks == weights_form::weighted
                               ? "with" : "without",
                               t.chunks == weights_form::weighted
                               ? "without" : "with");
            form = t.chunks;
          }
        else if (t.added != 0)
          empty_with_weights = t.empty_with_weights;
      }

    std::unique_ptr<stream> m (new stream ());
    m->kind = &k;
    m->options = first.options;
    m->est = first.est->copy ();
    if (! m->est)
      {
        estimators::state_archive out;
        const_cast<estimators::estimator&> (*first.est).exchange (out);
        m->est = k.maker (k.name, octave_value_list (first.options), nullptr);
        estimators::state_archive back (out.bytes ().data (),
                                        out.bytes ().size ());
        m->est->exchange (back);
      }
    m->chunks = form;
    m->empty_with_weights = empty_with_weights;
    m->added = first.added;
    for (std::size_t j = 1; j < in.size (); j++)
      {
        m->est->merge (*in[j]->est, k.name);
        m->added += in[j]->added;
      }
    return enter (std::move (m));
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
    s->options = Cell (options);
    s->est = k->maker (k->name, options, nullptr);
    s->chunks = (k->weights == estimators::weights_use::none
                 ? weights_form::unweighted
                 : k->weights == estimators::weights_use::required
                 ? weights_form::weighted : weights_form::undecided);
    return enter (std::move (s));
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
@deftypefnx {Loadable Function} {@var{id} =} __boost_accumulators_stream__ ("new", @var{state})
@deftypefnx {Loadable Function} {} __boost_accumulators_stream__ ("add", @var{id}, @var{data})
@deftypefnx {Loadable Function} {} __boost_accumulators_stream__ ("add", @var{id}, @var{data}, @var{weights})
@deftypefnx {Loadable Function} {@var{r} =} __boost_accumulators_stream__ ("result", @var{id})
@deftypefnx {Loadable Function} {} __boost_accumulators_stream__ ("free", @var{id})
@deftypefnx {Loadable Function} {@var{text} =} __boost_accumulators_stream__ ("describe", @var{id})
The registry behind @code{boost_accumulators_stream} objects: it holds the
estimators of the streams, each under the @var{id} it returns when it makes
one.  Called by the class; use @code{boost_accumulators_stream} instead.

@qcode{"new"} makes a stream from a function's @var{name} and options, or
from a @var{state} that @code{state} returned, with the class's messages
(the constructor hands over its arguments as they came).  Where it takes
an @var{id}, it also takes the stream object itself, whose id it reads.
@qcode{"free"} of an @var{id} that no longer exists does nothing;
@qcode{"describe"} returns one line for the object's display.
@seealso{boost_accumulators_stream}
@end deftypefn)--")
{
  boost_oct::nargin_at_least (args, 1);
  if (! args(0).is_string ())
    boost_oct::usage_error ();
  const std::string op = args(0).string_value ();
  if (op == "new")
    {
      if (args.length () > 1 && args(1).isstruct ())
        {
          if (args.length () > 2)
            boost_oct::fail (self, "a stream rebuilt from its STATE takes no "
                             "options: they are in the state");
          return read_state (args(1));
        }
      return make_stream (args);
    }
  boost_oct::nargin_at_least (args, 2);
  if (op == "add")
    {
      add_chunk (args);
      return octave_value ();
    }
  if (op == "result")
    return read_result (args);
  if (op == "free")
    {
      free_stream (args);
      return octave_value ();
    }
  if (op == "describe")
    return describe (args);
  if (op == "state")
    return take_state (args);
  if (op == "merge")
    return merge_streams (args);
  if (op == "seal")
    {
      boost_oct::nargin_exactly (args, 2);
      return read_state (args(1), true);
    }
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
%!error <boost_accumulators_stream: NAME must be the name of a statistics function> __boost_accumulators_stream__ ("new")
%!error <Invalid call to __boost_accumulators_stream__> __boost_accumulators_stream__ ()
%!error <Invalid call to __boost_accumulators_stream__> __boost_accumulators_stream__ ("result", uint64 ([1, 2]), 1)
%!error <boost_accumulators_stream: add takes DATA, or DATA and WEIGHTS> __boost_accumulators_stream__ ("add", uint64 ([1, 2]))
*/
