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

// Elementwise calls, the way Octave's own functions take arrays: every
// argument that a function reads as one number (or one text, or one
// record) may be an array, all non-scalar arguments of a call share one
// size, and a scalar argument applies to every element.  The result takes
// that size, and each of its elements is what the call with that element's
// arguments returns.  A call whose arguments are all scalars is answered
// exactly as a scalar call: a scalar, a text, a record of scalars, and
// errors without an element number.
//
// A family reads its arguments into views (numbers, below, or its own for
// texts and records), lets a common_size take each of them, and then runs
// its scalar operation for every element with for_each_element, writing
// into a result of the common size:
//
//   const boost_oct::numbers year (who, args(0), "YEAR");
//   boost_oct::common_size size (who);
//   size.take (year);
//   boolNDArray r (size.dims ());
//   boost_oct::for_each_element (size, [&] (octave_idx_type i)
//   {
//     r(i) = is_leap (year.integer_or_fail (i));
//   });
//   return octave_value (r);        // a logical scalar in a scalar call

#ifndef BOCT_ELEMENTWISE_H
#define BOCT_ELEMENTWISE_H

#include "frame.h"

#include <octave/quit.h>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace boost_oct
{
  // ---- A result or a failure -------------------------------------------

  // The value of an operation that may fail, or why it failed.  The shared
  // code of every family says "a result or a failure" this way, and leaves
  // it to the caller what a failure does (usually: or_fail raises it as the
  // function's error).  WHY is a constant text: the message after "WHO: ".
  template <typename T>
  class outcome
  {
  public:
    outcome (const T& v) : m_value (v), m_why (nullptr) { }

    static outcome failure (const char *why)
    {
      outcome o;
      o.m_why = why;
      return o;
    }

    explicit operator bool () const { return m_why == nullptr; }
    const T& operator* () const { return m_value; }
    const T *operator-> () const { return &m_value; }

    // The reason of a failure; null for a value.
    const char *why () const { return m_why; }

    // The value, or the error "WHO: WHY".
    const T& or_fail (const char *who) const
    {
      if (m_why)
        fail (who, "%s", m_why);
      return m_value;
    }

  private:
    outcome () : m_value (), m_why (nullptr) { }

    T m_value;
    const char *m_why;
  };

  // ---- The common size of a call ---------------------------------------

  // The dimensions 1x1, shared: the size of every scalar argument and of a
  // call of scalars, which then make no dim_vector (a heap allocation) of
  // their own.
  const dim_vector& one_element ();

  // Takes the sizes of a call's elementwise arguments (and of the fields of
  // a struct argument) one after another.  An argument of one element
  // applies to every element; all others must have one common size, which
  // becomes the size of the result.  An empty array is a size like any
  // other: it makes an empty result of its size.
  class common_size
  {
  public:
    explicit common_size (const char *who)
      : m_who (who), m_dims (), m_sized (false), m_array (false)
    { }

    // An argument of dimensions DV.  ARRAY_FORM marks an argument whose
    // form asks for an array result even with one element (a cell array of
    // texts).  Raises "WHO: arguments must be scalars or arrays of one
    // common size (AxB and CxD given)" when DV is neither one element nor
    // the size taken before.
    void take (const dim_vector& dv, bool array_form = false);

    // An argument given as a value: a cell makes an array call, unless it
    // holds one element, which stands for that element alone.
    void take (const octave_value& v)
    {
      take (v.dims (), v.iscell () && v.numel () != 1);
    }

    // Any view with dims () and array_form ().
    template <typename View>
    auto take (const View& v) -> decltype (v.dims (), void ())
    {
      take (v.dims (), v.array_form ());
    }

    const dim_vector& dims () const
    {
      return m_dims ? *m_dims : one_element ();
    }
    octave_idx_type numel () const { return dims ().numel (); }

    // True when every argument had one element and none asked for an array
    // result: the call is answered as the scalar call it is.
    bool scalar () const { return ! m_array; }

  private:
    const char *m_who;
    std::optional<dim_vector> m_dims;   // none: 1x1
    bool m_sized;   // an argument of other than one element was taken
    bool m_array;   // the call is an array call
  };

  // ---- The loop over the elements --------------------------------------

  // Elements between two polls of the host's interrupt check.
  constexpr octave_idx_type element_poll = 32768;

  // Raises the exception being handled as an Octave error (raise_as_error)
  // with " (element K)" added to its message, K being I + 1.  Called from a
  // catch block.
  [[noreturn]] void number_current_error (octave_idx_type i);

  // Runs OP (i) for every element i of SIZE, in storage order, polling for
  // an interrupt now and then.  An error raised for an element (an Octave
  // error, or a C++ exception such as Boost's calendar and parsing ones)
  // ends the call with that element's error; in an array call its message
  // gains " (element K)", K counted from 1.  Nothing partial is returned:
  // the caller's result is dropped with the error.
  template <typename Op>
  void for_each_element (const common_size& size, Op&& op)
  {
    const octave_idx_type n = size.numel ();
    octave_idx_type i = 0;
    try
      {
        while (i < n)
          {
            const octave_idx_type end
              = n - i > element_poll ? i + element_poll : n;
            for (; i < end; i++)
              op (i);
            octave_quit ();
          }
      }
    catch (...)
      {
        if (size.scalar () || i >= n)
          throw;
        number_current_error (i);
      }
  }

  // ---- Numbers, element by element -------------------------------------

  // The integer part of a number, toward zero, as far as it fits a signed
  // 64-bit integer.
  struct whole_number
  {
    enum status_type { ok, not_finite, too_large };
    status_type status;
    std::int64_t value;   // meaningful when status is ok
  };

  // A numeric argument (or struct field) read element by element: a real
  // numeric or logical scalar or array of any numeric class.  Values of the
  // integer classes are read exactly (int64 and uint64 beyond 2^53
  // included); all others as doubles.  An element index beyond a scalar's
  // one element reads that element, so a scalar applies to every element.
  class numbers
  {
  public:
    // V, named NAME in messages.  Anything but a real numeric or logical
    // value (a text, a cell, a struct, a complex value) raises "WHO: NAME
    // must be a real numeric scalar or array".
    numbers (const char *who, const octave_value& v, const char *name);

    const dim_vector& dims () const
    {
      return m_dims ? *m_dims : one_element ();
    }
    bool array_form () const { return false; }
    octave_idx_type numel () const { return dims ().numel (); }
    bool is_scalar () const { return m_step == 0; }

    // Element I as a double (an integer beyond 2^53 rounded to nearest).
    double real (octave_idx_type i) const
    {
      switch (m_kind)
        {
        case kind::scalar: return m_one_real;
        case kind::real_double: return m_doubles[i];
        case kind::signed_int: return static_cast<double> (m_signed[i].value ());
        default: return static_cast<double> (m_unsigned[i].value ());
        }
    }

    // Element I's integer part, toward zero.
    whole_number integer (octave_idx_type i) const
    {
      switch (m_kind)
        {
        case kind::scalar: return m_one_whole;
        case kind::real_double: return whole_of (m_doubles[i]);
        case kind::signed_int:
          return {whole_number::ok, m_signed[i].value ()};
        default: return whole_of (m_unsigned[i].value ());
        }
    }

    // Element I as a finite double, or the error "WHO: NAME must be a
    // finite value, got %g".
    double finite (octave_idx_type i) const
    {
      const double d = real (i);
      if (! (d - d == 0))   // NaN and +-Inf
        not_finite (d);
      return d;
    }

    // Element I's integer part; the error of finite for NaN and +-Inf, and
    // "WHO: NAME is too large for a signed 64-bit integer" beyond.
    std::int64_t integer_or_fail (octave_idx_type i) const
    {
      const whole_number w = integer (i);
      if (w.status != whole_number::ok)
        refuse (w, i);
      return w.value;
    }

    // Raises the error of integer_or_fail for W, read from element I.
    [[noreturn]] void refuse (const whole_number& w, octave_idx_type i) const;

    // Raises "WHO: NAME must be a finite value, got %g".
    [[noreturn]] void not_finite (double d) const;

    const char *name () const { return m_name; }

    // U as a signed integer, if it fits.
    static whole_number whole_of (std::uint64_t u)
    {
      if (u > std::uint64_t (INT64_MAX))
        return {whole_number::too_large, 0};
      return {whole_number::ok, std::int64_t (u)};
    }

    // The integer part of D, toward zero; NaN and +-Inf are not finite.
    static whole_number whole_of (double d)
    {
      // Exactly the doubles in [-2^63, 2^63) have an integer part that
      // fits; comparing with these bounds never converts out of range.
      const double limit = 9223372036854775808.0;
      if (d >= -limit && d < limit)
        return {whole_number::ok, static_cast<std::int64_t> (d)};
      return {d - d == 0 ? whole_number::too_large : whole_number::not_finite,
              0};
    }

  private:
    // A scalar's one element is read once, when the view is made, so that
    // a call with scalar arguments needs no array at all.
    enum class kind { scalar, real_double, signed_int, unsigned_int };

    const char *m_who;
    const char *m_name;
    kind m_kind;
    std::optional<dim_vector> m_dims;   // none for a scalar: 1x1
    octave_idx_type m_step;   // 0 for a scalar, 1 for an array
    double m_one_real;        // a scalar's element
    whole_number m_one_whole;
    // An array's elements, in the array kept alive by M_KEEP.
    std::optional<octave_value> m_keep;
    const double *m_doubles;
    const octave_int64 *m_signed;
    const octave_uint64 *m_unsigned;
  };

  // A numeric field of a struct argument, element by element.  The field of
  // a scalar struct may hold a scalar or an array (read as numbers reads
  // it); the field of a struct array must hold one number in each of the
  // struct's elements, and the struct's size is the field's.  A field the
  // struct does not have reads as 0 in every element.
  class number_field
  {
  public:
    // Field FIELD of the struct V, named NAME in messages.  A field of a
    // scalar struct that is no real numeric value raises the error of
    // numbers at once; in a struct array each element is checked when it
    // is read.
    number_field (const char *who, const octave_value& v, const char *field,
                  const char *name);

    const dim_vector& dims () const
    {
      return m_cells ? m_cells->dims () : m_numbers.dims ();
    }
    bool array_form () const { return false; }
    bool present () const { return m_present; }

    // As the methods of numbers of the same names.  In a struct array, an
    // element whose field is no real number raises "WHO: NAME must be a
    // real numeric scalar or array", one that holds other than one number
    // "WHO: NAME must hold one number in each element of a struct array".
    double real (octave_idx_type i) const
    {
      if (! m_per_element)
        return m_numbers.real (i);
      return element (i).real (0);
    }
    whole_number integer (octave_idx_type i) const
    {
      if (! m_per_element)
        return m_numbers.integer (i);
      return element (i).integer (0);
    }
    double finite (octave_idx_type i) const
    {
      if (! m_per_element)
        return m_numbers.finite (i);
      return element (i).finite (0);
    }
    [[noreturn]] void refuse (const whole_number& w, octave_idx_type i) const
    {
      if (! m_per_element)
        m_numbers.refuse (w, i);
      element (i).refuse (w, 0);
    }

  private:
    numbers element (octave_idx_type i) const;

    const char *m_who;
    const char *m_name;
    bool m_present;
    bool m_per_element;    // a field of a struct array
    numbers m_numbers;     // the field of a scalar struct (0 when absent)
    // The field of a struct array, one per element (of the struct's size
    // even where the struct has no such field).
    std::optional<Cell> m_cells;
  };

  // One text, or a cell array of texts read element by element.  A cell
  // of one text is that text: a scalar call, as with the bare text.
  class text_items
  {
  public:
    // V, named NAME in messages: a character string or a cell array.
    // Anything else raises "WHO: NAME must be a text or a cell array of
    // texts"; so does, when it is read, a cell element that is no string.
    text_items (const char *who, const octave_value& v, const char *name);

    const dim_vector& dims () const
    {
      return m_cell ? m_cell->dims () : one_element ();
    }
    bool array_form () const { return false; }

    // Element I (the one text, whatever I, when V is a string or a cell of
    // one text).
    std::string text (octave_idx_type i) const;

    // The one text of a string V.
    const std::string& one () const { return m_one; }

  private:
    const char *m_who;
    const char *m_name;
    std::string m_one;            // the one text
    std::optional<Cell> m_cell;   // ... or the cell of texts
  };

  // ---- Results ---------------------------------------------------------

  // Texts of the call's size: one text in a scalar call, a cell array of
  // texts otherwise.
  class texts
  {
  public:
    explicit texts (const common_size& size);
    void set (octave_idx_type i, const std::string& s);
    octave_value value () const;

  private:
    bool m_scalar;
    std::string m_one;
    Cell m_cell;
  };

  // The names of a record's fields, in order, as the host keeps a struct's
  // field names.  Made once (a static of the code that builds the record)
  // and shared by every struct built with it, so that building a struct
  // looks up no field name.
  class field_names
  {
  public:
    field_names (std::initializer_list<const char *> names);

    const octave_fields& keys () const { return m_keys; }
    std::size_t size () const { return m_keys.nfields (); }

  private:
    octave_fields m_keys;
  };

  // A record whose fields are arrays of the call's size ("struct of
  // arrays"): one scalar struct, each numeric field an array with one
  // element per element of the call, scalars in a scalar call.  Fields are
  // named at construction and keep that order; column (K) is where field K
  // is written.
  class record_of_arrays
  {
  public:
    // Fields NAMES of size DV.
    record_of_arrays (const dim_vector& dv,
                      std::initializer_list<const char *> names);

    // Fields NAMES of the call's size; in a scalar call each field is a
    // plain double (element 0 of its column), which costs no array.
    record_of_arrays (const common_size& size,
                      std::initializer_list<const char *> names);
    record_of_arrays (const common_size& size, const field_names& names);

    // Neither copied nor moved: the columns point into the record (a
    // function may still return one it makes, which C++17 builds in
    // place).
    record_of_arrays (const record_of_arrays&) = delete;
    record_of_arrays& operator= (const record_of_arrays&) = delete;

    double *column (std::size_t k)
    {
      return m_scalar ? &m_scalars[k] : m_columns[k];
    }

    // The struct, its fields in the order named.
    octave_scalar_map map () const;

    // The most fields a record has.
    static constexpr std::size_t max_fields = 16;

  private:
    void make_columns (const common_size& size);

    octave_fields m_keys;
    std::size_t m_count;
    bool m_scalar;
    // Fields are few: a scalar call's values are kept in place, so that a
    // scalar call costs no allocation here.
    double m_scalars[max_fields];
    std::vector<NDArray> m_arrays;      // ... and the arrays of the others
    double *m_columns[max_fields];      // the arrays' data
  };

  // ---- Results of an elementwise call ------------------------------------

  // Run OP (i) for every element of SIZE (through for_each_element) and
  // return what it gives: doubles as a double array of the call's size,
  // truth values as a logical array, texts as a cell array of strings.  A
  // scalar call gives a double scalar, a logical scalar or one text.
  template <typename Op>
  octave_value each_real (const common_size& size, Op&& op)
  {
    if (size.scalar ())
      return octave_value (static_cast<double> (op (0)));
    NDArray r (size.dims ());
    double *p = r.fortran_vec ();
    for_each_element (size, [&] (octave_idx_type i) { p[i] = op (i); });
    return octave_value (r);
  }

  template <typename Op>
  octave_value each_logical (const common_size& size, Op&& op)
  {
    if (size.scalar ())
      return octave_value (static_cast<bool> (op (0)));
    boolNDArray r (size.dims ());
    bool *p = r.fortran_vec ();
    for_each_element (size, [&] (octave_idx_type i) { p[i] = op (i); });
    return octave_value (r);
  }

  template <typename Op>
  octave_value each_text (const common_size& size, Op&& op)
  {
    texts r (size);
    for_each_element (size, [&] (octave_idx_type i) { r.set (i, op (i)); });
    return r.value ();
  }
}

#endif
