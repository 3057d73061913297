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

// The state of an estimator as bytes: what a stream's state carries, and
// what a stream rebuilt from it reads back.
//
// One archive serves both ways.  An estimator lists its members once,
//   void exchange (state_archive& ar) override { ar & m_acc & m_fed; }
// and the archive writes them (state) or reads them into a freshly made
// estimator of the same options (rebuild).  Boost's accumulator sets are
// listed the same way: the archive walks their features and takes each
// feature's members from its serialize member, which lists them in a fixed
// order; a feature that has none holds no members.
//
// The layout is ours, the same on every host: each field is its type tag
// (a short text: d a double, u an unsigned count, b a truth value, v a
// vector, p a pair, a a fixed array) and its value, numbers as 8 bytes
// little-endian, truth values as one byte.  A reader refuses, with a
// message naming what is wrong, a field of another type than the one the
// estimator holds there (the layout of another Boost or of another
// estimator), a length that the bytes left cannot hold, a vector of
// another length than the estimator's own (where its length is fixed by
// the options) or longer than its capacity (where it grows), a count
// beyond 2^62, a parameter that differs from the options', a truth value
// other than 0 or 1, and tail indices that do not point into the tail.
// So a state that passed its checksum but was forged cannot make Boost's
// code read or write outside its vectors, nor wrap a count.

#ifndef BOCT_STATE_H
#define BOCT_STATE_H

#include "../frame/frame.h"

#include <boost/accumulators/framework/accumulator_set.hpp>
#include <boost/accumulators/statistics/tail_variate.hpp>
#include <boost/accumulators/statistics/weighted_tail_quantile.hpp>
#include <boost/accumulators/statistics/weighted_peaks_over_threshold.hpp>
#include <boost/array.hpp>
#include <boost/tuple/tuple.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#define BOCT_COMMA ,

namespace boost_oct
{
  namespace estimators
  {
    class state_archive;

    // The eight bytes at P as a little-endian number, and a number written
    // so: the byte order of a state (and of its checksum's words) on every
    // host.
    inline std::uint64_t
    load_le64 (const unsigned char *p)
    {
      std::uint64_t x = 0;
      if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__)
        std::memcpy (&x, p, 8);
      else
        for (int i = 0; i < 8; i++)
          x |= static_cast<std::uint64_t> (p[i]) << (8 * i);
      return x;
    }

    inline void
    store_le64 (unsigned char *p, std::uint64_t x)
    {
      if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__)
        std::memcpy (p, &x, 8);
      else
        for (int i = 0; i < 8; i++)
          p[i] = static_cast<unsigned char> (x >> (8 * i));
    }

    namespace state_detail
    {
      // The type tag of T.
      template <typename T, typename = void>
      struct tag_of;

      template <>
      struct tag_of<double>
      {
        static std::string text () { return "d"; }
        static constexpr std::size_t bytes = 8;
      };

      template <>
      struct tag_of<bool>
      {
        static std::string text () { return "b"; }
        static constexpr std::size_t bytes = 1;
      };

      template <typename T>
      struct tag_of<T, typename std::enable_if
                         <std::is_integral<T>::value
                          && std::is_unsigned<T>::value
                          && ! std::is_same<T, bool>::value>::type>
      {
        static std::string text () { return "u"; }
        static constexpr std::size_t bytes = 8;
      };

      template <typename T>
      struct tag_of<T, typename std::enable_if
                         <std::is_integral<T>::value
                          && std::is_signed<T>::value>::type>
      {
        static std::string text () { return "i"; }
        static constexpr std::size_t bytes = 8;
      };

      template <typename A, typename B, typename C>
      struct tag_of<boost::tuples::tuple<A, B, C>>
      {
        static std::string text ()
        {
          return "t" + tag_of<A>::text () + tag_of<B>::text ()
                 + tag_of<C>::text ();
        }
        static constexpr std::size_t bytes
          = tag_of<A>::bytes + tag_of<B>::bytes + tag_of<C>::bytes;
      };

      template <typename A, typename B>
      struct tag_of<std::pair<A, B>>
      {
        static std::string text ()
        {
          return "p" + tag_of<A>::text () + tag_of<B>::text ();
        }
        static constexpr std::size_t bytes
          = tag_of<A>::bytes + tag_of<B>::bytes;
      };

      template <typename E>
      struct tag_of<std::vector<E>>
      {
        static std::string text () { return "v" + tag_of<E>::text (); }
        static constexpr std::size_t bytes = 8;
      };

      template <typename E, std::size_t N>
      struct tag_of<boost::array<E, N>>
      {
        static std::string text () { return "a" + tag_of<E>::text (); }
        static constexpr std::size_t bytes = 8;
      };

      template <typename E, std::size_t N>
      struct tag_of<std::array<E, N>>
      {
        static std::string text () { return "a" + tag_of<E>::text (); }
        static constexpr std::size_t bytes = 8;
      };

      // Whether T has a serialize member taking the archive.
      template <typename T, typename = void>
      struct has_serialize : std::false_type { };

      template <typename T>
      struct has_serialize
        <T, std::void_t<decltype (std::declval<T&> ()
                                  .serialize (std::declval<state_archive&> (),
                                              0u))>>
        : std::true_type { };

      // Whether T is a part of an estimator of ours that lists its
      // members itself (exchange).
      template <typename T, typename = void>
      struct has_exchange : std::false_type { };

      template <typename T>
      struct has_exchange
        <T, std::void_t<decltype (std::declval<T&> ()
                                  .exchange (std::declval<state_archive&> ()))>>
        : std::true_type { };

      template <typename T>
      struct is_set : std::false_type { };

      // Boost's store of the weights that go with a weighted tail
      // (tail_weights, a tail_variate of the weights) lists its vector in
      // a serialize member that it keeps private: its vector is reached
      // through a pointer to the member, taken where access is not checked
      // (an explicit instantiation).
      template <typename LR>
      using tail_weights_impl = boost::accumulators::impl::tail_variate_impl
        <double, boost::accumulators::tag::weight, LR>;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-template-friend"
      template <typename LR>
      struct tail_weights_member
      {
        typedef std::vector<double> tail_weights_impl<LR>::*type;
        // One plain function per side, defined by expose below.
        friend type member_of (tail_weights_member);
      };
#pragma GCC diagnostic pop

      template <typename Key, typename Key::type M>
      struct expose
      {
        friend typename Key::type member_of (Key) { return M; }
      };

      // Boost's weighted peaks over a threshold value leave the sum of the
      // weights of the peaks (w_sum_) out of their serialize member: their
      // members are listed here, each through a pointer to the member.
      template <typename LR>
      using weighted_pot_impl
        = boost::accumulators::impl::weighted_peaks_over_threshold_impl
            <double, double, LR>;

#define BOCT_WEIGHTED_POT_MEMBER(NAME, TYPE)                               \
      template <typename LR>                                              \
      struct weighted_pot_ ## NAME                                        \
      {                                                                   \
        typedef TYPE weighted_pot_impl<LR>::*type;                        \
        friend type member_of (weighted_pot_ ## NAME);                    \
      };                                                                  \
      template struct expose<weighted_pot_ ## NAME                        \
                               <boost::accumulators::right>,              \
                             &weighted_pot_impl                           \
                               <boost::accumulators::right>::NAME>;       \
      template struct expose<weighted_pot_ ## NAME                        \
                               <boost::accumulators::left>,               \
                             &weighted_pot_impl                           \
                               <boost::accumulators::left>::NAME>;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-template-friend"
      BOCT_WEIGHTED_POT_MEMBER (sign_, short)
      BOCT_WEIGHTED_POT_MEMBER (mu_, double)
      BOCT_WEIGHTED_POT_MEMBER (sigma2_, double)
      BOCT_WEIGHTED_POT_MEMBER (w_sum_, double)
      BOCT_WEIGHTED_POT_MEMBER (threshold_, double)
      BOCT_WEIGHTED_POT_MEMBER (fit_parameters_,
                                boost::tuples::tuple<double BOCT_COMMA double
                                                     BOCT_COMMA double>)
      BOCT_WEIGHTED_POT_MEMBER (is_dirty_, bool)
#pragma GCC diagnostic pop
#undef BOCT_WEIGHTED_POT_MEMBER

      template struct expose<tail_weights_member<boost::accumulators::right>,
                             &tail_weights_impl<boost::accumulators::right>
                               ::variates>;
      template struct expose<tail_weights_member<boost::accumulators::left>,
                             &tail_weights_impl<boost::accumulators::left>
                               ::variates>;

      template <typename S, typename F, typename W>
      struct is_set<boost::accumulators::accumulator_set<S, F, W>>
        : std::true_type { };
    }

    class state_archive
    {
    public:
      // An archive that writes into bytes ().
      state_archive () : m_loading (false), m_in (nullptr), m_size (0) { }

      // An archive that reads the N bytes at IN.
      state_archive (const unsigned char *in, std::size_t n)
        : m_loading (true), m_in (in), m_size (n)
      { }

      // An archive that writes nothing and counts the bytes it would
      // write (written ()): the size of the array that writing_into fills.
      static state_archive measuring ()
      {
        state_archive a;
        a.m_to = to::count;
        return a;
      }

      // An archive that writes exactly N bytes at OUT, N measured before
      // by an archive measuring ().
      static state_archive writing_into (unsigned char *out, std::size_t n)
      {
        state_archive a;
        a.m_to = to::place;
        a.m_place = out;
        a.m_size = n;
        return a;
      }

      bool loading () const { return m_loading; }

      // The bytes written (an archive made by state_archive ()).
      const std::vector<unsigned char>& bytes () const { return m_out; }

      // The number of bytes written (or counted) so far.
      std::size_t written () const { return m_at; }

      // Bytes not yet read.
      std::size_t left () const { return m_size - m_at; }

      // Refuses the state: "STATE ...: WHAT (at byte N)".
      [[noreturn]] void refuse (const char *what) const;

      // A field: a number, a truth value, a vector, a pair, a fixed array,
      // a Boost accumulator set (its features' members in turn), or a part
      // of ours with an exchange member.
      template <typename T>
      state_archive& operator & (T& x)
      {
        if constexpr (state_detail::is_set<T>::value)
          set (x);
        else if constexpr (state_detail::has_exchange<T>::value)
          x.exchange (*this);
        else
          {
            tag (state_detail::tag_of<T>::text ());
            value (x);
          }
        return *this;
      }

      // A parameter of the estimator, fixed by its options: read back, it
      // must equal the one the options gave.
      void param (std::uint64_t x);
      void param (double x);

      // A vector of ours, of at most BOUND entries when read.
      template <typename E>
      void bounded (std::vector<E>& v, std::uint64_t bound)
      {
        tag (state_detail::tag_of<std::vector<E>>::text ());
        if (! m_loading)
          {
            value (v);
            return;
          }
        const std::uint64_t n = length (state_detail::tag_of<E>::bytes);
        if (n > bound)
          refuse ("a store holds more entries than its size allows");
        v.resize (n);
        elements (v);
      }

      // The members M... of the rows of ROWS, as one vector each in turn
      // (the layout of bounded () given a vector of each member), of at
      // most BOUND entries when read.  Read back, ROWS has as many rows as
      // the first vector has entries, and every vector as many, and each
      // row J has passed CHECK (ROWS, J), which sees the rows before it
      // and gives nullptr or what makes the row wrong.  The rows are gone
      // through once, all members at a time, their checks included.
      template <typename Row, typename Check, typename... E>
      void columns (std::vector<Row>& rows, std::uint64_t bound,
                    Check check, E Row::*... m)
      {
        static_assert (((std::is_same<E, double>::value
                         || std::is_same<E, std::uint64_t>::value) && ...),
                       "columns of doubles or of counts");
        constexpr std::size_t k = sizeof... (E);
        const std::string tags[k]
          = { state_detail::tag_of<std::vector<E>>::text ()... };
        if (! m_loading)
          {
            const std::size_t n = rows.size ();
            unsigned char *at[k];
            for (std::size_t c = 0; c < k; c++)
              {
                tag (tags[c]);
                put (n);
                at[c] = room (8 * n);
              }
            if (at[0])
              for (const Row& r : rows)
                {
                  std::size_t c = 0;
                  ((store_le64 (at[c], bits_of (r.*m)), at[c] += 8, c++), ...);
                }
            return;
          }
        // Each vector's tag and length checked, then the rows read.
        std::size_t start[k];
        std::uint64_t n = 0;
        for (std::size_t c = 0; c < k; c++)
          {
            tag (tags[c]);
            const std::uint64_t len = length (8);
            if (c == 0)
              {
                if (len > bound)
                  refuse ("a store holds more entries than its size "
                          "allows");
                n = len;
              }
            else if (len != n)
              refuse ("a store's vectors differ in length");
            start[c] = m_at;
            m_at += 8 * len;
          }
        const std::size_t end = m_at;
        // Reserved, not resized: a resize would first fill the whole store
        // with zeros, a pass as long as the reading itself.
        rows.clear ();
        rows.reserve (n);
        for (std::uint64_t i = 0; i < n; i++)
          {
            // Written in place: a row built aside and copied in is read
            // back wider than it was written, which stalls.
            Row& r = rows.emplace_back ();
            std::size_t c = 0;
            bool ok = true;
            ((ok = ok && column_entry (r.*m, start[c] + 8 * i), c++), ...);
            if (! ok)
              refuse ("a count beyond 2^62");
            if (const char *wrong = check (rows, i))
              refuse (wrong);
          }
        m_at = end;
      }

      // For Boost's serialize members, which list with &.
      template <typename T>
      state_archive& operator & (const T& x)
      {
        return *this & const_cast<T&> (x);
      }

    private:
      enum class to { vector, count, place };

      // Where the next N bytes written go: nullptr when only counted.
      unsigned char *room (std::size_t n);

      // A double's bits as a number, and back.
      static std::uint64_t bits_of (double x)
      {
        std::uint64_t u;
        std::memcpy (&u, &x, 8);
        return u;
      }
      static std::uint64_t bits_of (std::uint64_t x) { return x; }
      static void from_bits (double& x, std::uint64_t u)
      {
        std::memcpy (&x, &u, 8);
      }

      // Entry X of a column, at byte AT: false, with the place noted for
      // refuse, where it is a count beyond 2^62.
      bool column_entry (double& x, std::size_t at)
      {
        from_bits (x, load_le64 (m_in + at));
        return true;
      }
      bool column_entry (std::uint64_t& x, std::size_t at)
      {
        x = load_le64 (m_in + at);
        if (x <= (std::uint64_t (1) << 62))
          return true;
        m_at = at;
        return false;
      }

      void tag (const std::string& t);
      std::uint64_t length (std::size_t each);

      void put (std::uint64_t x);
      std::uint64_t get ();

      void element (double& x);
      void element (bool& x);
      template <typename T>
      typename std::enable_if<std::is_integral<T>::value
                              && std::is_unsigned<T>::value
                              && ! std::is_same<T, bool>::value>::type
      element (T& x)
      {
        if (! m_loading)
          {
            put (static_cast<std::uint64_t> (x));
            return;
          }
        const std::uint64_t v = get ();
        if (v > (std::uint64_t (1) << 62))
          refuse ("a count beyond 2^62");
        x = static_cast<T> (v);
      }
      template <typename T>
      typename std::enable_if<std::is_integral<T>::value
                              && std::is_signed<T>::value>::type
      element (T& x)
      {
        if (! m_loading)
          {
            put (static_cast<std::uint64_t> (static_cast<std::int64_t> (x)));
            return;
          }
        const std::int64_t v = static_cast<std::int64_t> (get ());
        if (v < std::numeric_limits<T>::min ()
            || v > std::numeric_limits<T>::max ())
          refuse ("a number beyond the range of its field");
        x = static_cast<T> (v);
      }
      template <typename A, typename B, typename C>
      void element (boost::tuples::tuple<A, B, C>& x)
      {
        element (boost::tuples::get<0> (x));
        element (boost::tuples::get<1> (x));
        element (boost::tuples::get<2> (x));
      }
      template <typename A, typename B>
      void element (std::pair<A, B>& x)
      {
        element (x.first);
        element (x.second);
      }

      // A single value: a count (or a sign) that the estimator made
      // nonzero when it was made is a parameter and must come back the
      // same.
      template <typename T>
      void value (T& x)
      {
        if constexpr (std::is_integral<T>::value
                      && ! std::is_same<T, bool>::value)
          {
            const T before = x;
            element (x);
            if (m_loading && before != 0 && x != before)
              refuse ("a size differs from the one its options give");
          }
        else
          element (x);
      }

      // A vector of Boost's: its length is fixed where the estimator made
      // it nonempty, and within its capacity where it grows.
      template <typename E>
      void value (std::vector<E>& v)
      {
        if (! m_loading)
          {
            put (v.size ());
            elements (v);
            return;
          }
        const std::uint64_t n = length (state_detail::tag_of<E>::bytes);
        if (! v.empty () && n != v.size ())
          refuse ("a vector's length differs from the one its options give");
        if (v.empty () && n > v.capacity ())
          refuse ("a vector is longer than its estimator holds");
        v.resize (n);
        elements (v);
      }

      // The elements of V in turn; doubles and counts as one block of
      // bytes where the host's own layout is the state's (8 bytes,
      // little-endian).
      template <typename E>
      void elements (std::vector<E>& v)
      {
        constexpr bool block
          = (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && sizeof (E) == 8
             && (std::is_same<E, double>::value
                 || (std::is_integral<E>::value
                     && std::is_unsigned<E>::value)));
        if constexpr (block)
          {
            const std::size_t n = v.size () * 8;
            if (! m_loading)
              {
                if (unsigned char *p = room (n))
                  if (n)
                    std::memcpy (p, v.data (), n);
                return;
              }
            if (left () < n)
              refuse ("the data end inside a vector (truncated)");
            if (n)
              std::memcpy (v.data (), m_in + m_at, n);
            m_at += n;
            if constexpr (! std::is_same<E, double>::value)
              for (const E& e : v)
                if (static_cast<std::uint64_t> (e) > (std::uint64_t (1) << 62))
                  refuse ("a count beyond 2^62");
          }
        else
          for (E& e : v)
            element (e);
      }

      template <typename A>
      void fixed (A& a)
      {
        if (! m_loading)
          put (a.size ());
        else if (length (state_detail::tag_of<typename A::value_type>::bytes)
                 != a.size ())
          refuse ("a fixed array's length differs");
        for (auto& e : a)
          element (e);
      }

      template <typename E, std::size_t N>
      void value (boost::array<E, N>& a) { fixed (a); }

      template <typename E, std::size_t N>
      void value (std::array<E, N>& a) { fixed (a); }

      template <typename A, typename B>
      void value (std::pair<A, B>& x) { element (x); }

      // Each feature of ACC, in the set's order, listed by its serialize
      // member; then the tails checked.
      template <typename Acc>
      void set (Acc& acc)
      {
        acc.visit ([this] (auto& f)
        {
          using Feature = typename std::remove_reference<decltype (f)>::type;
          using right_weights
            = state_detail::tail_weights_impl<boost::accumulators::right>;
          using left_weights
            = state_detail::tail_weights_impl<boost::accumulators::left>;
          if constexpr (std::is_base_of<state_detail::weighted_pot_impl
                                          <boost::accumulators::right>,
                                        Feature>::value)
            weighted_pot<boost::accumulators::right> (f);
          else if constexpr (std::is_base_of<state_detail::weighted_pot_impl
                                               <boost::accumulators::left>,
                                             Feature>::value)
            weighted_pot<boost::accumulators::left> (f);
          else if constexpr (state_detail::has_serialize<Feature>::value)
            f.serialize (*this, 0u);
          else if constexpr (std::is_base_of<right_weights, Feature>::value)
            *this & (f.*member_of (state_detail::tail_weights_member
                                     <boost::accumulators::right> ()));
          else if constexpr (std::is_base_of<left_weights, Feature>::value)
            *this & (f.*member_of (state_detail::tail_weights_member
                                     <boost::accumulators::left> ()));
          else
            static_assert (std::is_empty<Feature>::value,
                           "a feature holds members but lists none");
        });
        if (m_loading)
          acc.visit ([this] (auto& f)
          {
            using Feature
              = typename std::remove_reference<decltype (f)>::type;
            if constexpr (state_detail::has_serialize<Feature>::value)
              check_tail (f);
          });
      }

      template <typename LR, typename Feature>
      void weighted_pot (Feature& f)
      {
        using namespace state_detail;
        *this & (f.*member_of (weighted_pot_sign_<LR> ()))
              & (f.*member_of (weighted_pot_mu_<LR> ()))
              & (f.*member_of (weighted_pot_sigma2_<LR> ()))
              & (f.*member_of (weighted_pot_w_sum_<LR> ()))
              & (f.*member_of (weighted_pot_threshold_<LR> ()))
              & (f.*member_of (weighted_pot_fit_parameters_<LR> ()))
              & (f.*member_of (weighted_pot_is_dirty_<LR> ()));
      }

      // Where FEATURE lists the members of Boost's tail (sorted flag,
      // indices, samples): every index names one of its filled slots, once.
      template <typename Feature>
      void check_tail (Feature& f) const;

      void check_indices (const std::vector<std::size_t>& indices,
                          std::size_t samples) const;

      bool m_loading;
      const unsigned char *m_in;
      // Read: the bytes at m_in; written into place: the bytes at m_place.
      std::size_t m_size;
      // The bytes read, or written (counted) so far.
      std::size_t m_at = 0;
      to m_to = to::vector;
      unsigned char *m_place = nullptr;
      std::vector<unsigned char> m_out;
    };

    namespace state_detail
    {
      // Finds the members of Boost's tail in a feature's serialize list.
      class tail_finder
      {
      public:
        bool is_sorted_seen = false;
        std::vector<std::size_t> *indices = nullptr;
        std::vector<double> *samples = nullptr;
        int seen = 0;
        bool other = false;

        template <typename T>
        tail_finder& operator & (T& x)
        {
          if constexpr (std::is_same<T, bool>::value)
            other |= (seen != 0);
          else if constexpr (std::is_same<T, std::vector<std::size_t>>::value)
            {
              other |= (seen != 1);
              indices = &x;
            }
          else if constexpr (std::is_same<T, std::vector<double>>::value)
            {
              other |= (seen != 2);
              samples = &x;
            }
          else
            other = true;
          seen++;
          return *this;
        }

        template <typename T>
        tail_finder& operator & (const T& x)
        {
          return *this & const_cast<T&> (x);
        }
      };
    }

    template <typename Feature>
    void
    state_archive::check_tail (Feature& f) const
    {
      state_detail::tail_finder t;
      f.serialize (t, 0u);
      if (! t.other && t.seen == 3 && t.indices && t.samples)
        check_indices (*t.indices, t.samples->size ());
    }
  }
}

#endif
