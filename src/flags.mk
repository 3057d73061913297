# Copyright (C) 2026 The octave-boost developers
#
# This file is part of the boost package for Octave.
#
# This program is free software: you can redistribute it and/or modify it
# under the terms of the GNU General Public License as published by the
# Free Software Foundation, either version 3 of the License, or (at your
# option) any later version.
#
# This program is distributed in the hope that it will be useful, but
# WITHOUT ANY WARRANTY; without even the implied warranty of
# MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
# General Public License for more details.
#
# You should have received a copy of the GNU General Public License along
# with this program.  If not, see <https://www.gnu.org/licenses/>.

# Compiler and linker settings shared by the package's makefiles: this
# folder's (the modules), ../tests (the test-only probes) and ../bench (the
# bare loops).  The flags are the ones mkoctfile itself uses, less debug
# info.  B is the build folder, relative to this folder, and OUT where the
# modules go: the release build or, with SANITIZE=1, the sanitized one.

MKOCTFILE ?= mkoctfile

CXX_FROM_MKOCT := $(shell $(MKOCTFILE) -p CXX)
OCT_CPPFLAGS := $(shell $(MKOCTFILE) -p CPPFLAGS) $(shell $(MKOCTFILE) -p INCFLAGS)
OCT_CXXFLAGS := $(filter-out -g,$(shell $(MKOCTFILE) -p ALL_CXXFLAGS))
OCT_PICFLAG := $(shell $(MKOCTFILE) -p CXXPICFLAG)
OCT_LDFLAGS := $(shell $(MKOCTFILE) -p DL_LDFLAGS) $(shell $(MKOCTFILE) -p LDFLAGS) $(shell $(MKOCTFILE) -p OCTAVE_LINK_OPTS)
OCT_LIBS := $(shell $(MKOCTFILE) -p OCT_LINK_DEPS)

# ccache, where installed, makes rebuilds after `make clean' nearly free.
# Paths below the package's folder are hashed relative to it, so that the
# copy that pkg install unpacks elsewhere (or another checkout) reuses what
# this one compiled.
CCACHE := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
  CXX_CMD := $(CCACHE) $(CXX_FROM_MKOCT)
  export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_BASEDIR := $(abspath $(CURDIR)/..)
  export CCACHE_NOHASHDIR := 1
else
  CXX_CMD := $(CXX_FROM_MKOCT)
endif

# The sanitized tree: its own objects, precompiled headers and modules, at
# -O1 with line tables so that reports name the source line, not stripped.
# The modules need the sanitizer runtimes preloaded into Octave (see the
# check-sanitize target of the top Makefile).  SANITIZE_FLAGS may be given
# on the command line, e.g. with -fsanitize=float-cast-overflow added, which
# also reports doubles converted to integers too small to hold them.
ifeq ($(SANITIZE),1)
  B := build-sanitize
  OUT := $(B)/
  SANITIZE_FLAGS ?= -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
  EXTRA_CXXFLAGS += $(SANITIZE_FLAGS) -O1 -g1
  EXTRA_LDFLAGS += $(SANITIZE_FLAGS)
  STRIP :=
else
  B := build
  OUT :=
  STRIP := -s
endif

# The package is written in C++17.  mkoctfile adds no -std= of its own on
# most hosts, so the compiler's default would rule (C++14 for g++ 10, the
# compiler of Octave 6 on Debian 11): the standard is set here, first, so
# that a host whose mkoctfile flags name a newer one keeps it.
CXX_STD := -std=gnu++17

CXXFLAGS_ALL := $(CXX_STD) $(OCT_CPPFLAGS) $(OCT_PICFLAG) $(OCT_CXXFLAGS) $(EXTRA_CXXFLAGS)
LDFLAGS_ALL := $(OCT_LDFLAGS) -Wl,-z,relro $(STRIP) $(EXTRA_LDFLAGS)

ifeq ($(V),1)
  Q :=
else
  Q := @
endif
