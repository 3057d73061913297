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

// Argument views: a numeric argument, a numeric field of a struct
// argument, and a text or a cell of texts, each read element by element
// (a scalar's one element for every index), with the checks and messages
// every family shares.

#ifndef BOCT_ARGUMENT_VIEWS_H
#define BOCT_ARGUMENT_VIEWS_H

#include "element_loop.h"

#include <cstdint>
#include <optional>
#include <string>

namespace boost_oct
{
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
}

#endif
