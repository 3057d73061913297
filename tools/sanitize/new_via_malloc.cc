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

// Preloaded ahead of AddressSanitizer's runtime when the sanitized modules
// run (make check-sanitize).  The sanitizer's own operator new ends the
// process with an out-of-memory report when a request cannot be met, even
// with allocator_may_return_null=1, where an ordinary build throws
// std::bad_alloc and Octave reports "out of memory or dimension too large".
// These replacements take every C++ allocation through malloc and free
// (which the sanitizer intercepts, checks and lets fail with a null
// pointer) and throw std::bad_alloc on failure, so that a huge size given
// by a caller behaves as in the release build.  Heap overflows, use after
// free and double frees are still found; only a mix of new[] with delete
// (or malloc with delete) is no longer told apart.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace
{
  void *
  allocate (std::size_t n)
  {
    void *p = std::malloc (n ? n : 1);
    if (! p)
      throw std::bad_alloc ();
    return p;
  }

  void *
  allocate_aligned (std::size_t n, std::align_val_t a)
  {
    std::size_t al = static_cast<std::size_t> (a);
    if (al < sizeof (void *))
      al = sizeof (void *);
    void *p = nullptr;
    if (posix_memalign (&p, al, n ? n : 1) != 0 || ! p)
      throw std::bad_alloc ();
    return p;
  }
}

void *operator new (std::size_t n) { return allocate (n); }
void *operator new[] (std::size_t n) { return allocate (n); }
void *operator new (std::size_t n, const std::nothrow_t&) noexcept
{ return std::malloc (n ? n : 1); }
void *operator new[] (std::size_t n, const std::nothrow_t&) noexcept
{ return std::malloc (n ? n : 1); }
void *operator new (std::size_t n, std::align_val_t a)
{ return allocate_aligned (n, a); }
void *operator new[] (std::size_t n, std::align_val_t a)
{ return allocate_aligned (n, a); }
void *operator new (std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
  try { return allocate_aligned (n, a); } catch (...) { return nullptr; }
}
void *operator new[] (std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
  try { return allocate_aligned (n, a); } catch (...) { return nullptr; }
}

void operator delete (void *p) noexcept { std::free (p); }
void operator delete[] (void *p) noexcept { std::free (p); }
void operator delete (void *p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void *p, std::size_t) noexcept { std::free (p); }
void operator delete (void *p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void *p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete (void *p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void *p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void *p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void *p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete (void *p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void *p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
