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

// Result builders: the texts, records of arrays and arrays in which an
// elementwise call hands back its results (one value in a scalar call),
// and the each_* loops that run an operation over every element and build
// the result.  Making a result polls for interrupts as the loop does.

#ifndef BOCT_RESULT_BUILDERS_H
#define BOCT_RESULT_BUILDERS_H

#include "element_loop.h"
#include "outcome.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace boost_oct
{
  // Texts of the call's size: one text in a scalar call, a cell array of
  // texts otherwise.  The short texts of a cell share the characters of
  // blocks of a few kilobytes, each text a slice of its block (as a
  // contiguous index of a character array is), so that each costs the
  // host two allocations instead of four: the cell is made faster and
  // freed faster, and the freeing is what Ctrl+C late in a call of
  // millions of texts waits for.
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
    charNDArray m_block;        // the block the next short texts go into
    octave_idx_type m_used = 0;  // its characters taken so far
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

  // The same over a reader R (see element_loop.h): OP is given the decoded
  // arguments of each element and returns a value or an outcome, whose
  // failure ends the call with "WHO: WHY" as that element's error.
  template <typename Reader, typename Op>
  octave_value each_real (const char *who, const Reader& r, Op&& op)
  {
    return each_real (r.size (), [&] (octave_idx_type i)
    {
      return double (value_or_fail (who, r.at (i, op)));
    });
  }

  template <typename Reader, typename Op>
  octave_value each_logical (const char *who, const Reader& r, Op&& op)
  {
    return each_logical (r.size (), [&] (octave_idx_type i)
    {
      return bool (value_or_fail (who, r.at (i, op)));
    });
  }

  template <typename Reader, typename Op>
  octave_value each_text (const char *who, const Reader& r, Op&& op)
  {
    return each_text (r.size (), [&] (octave_idx_type i)
    {
      return value_or_fail (who, r.at (i, op));
    });
  }
}

#endif
