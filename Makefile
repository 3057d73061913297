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

# Top-level targets of the package.
#
#   make            build every module (src/*.oct) in parallel
#   make check      build, check INDEX and README against src/ and inst/,
#                   then run every module's tests and help check, and every
#                   demo with its figures invisible, and compare every help
#                   example with the results it shows
#   make demo       build, then run the tour boost_demo (inst/boost_demo.m)
#   make doc        build, then write the function reference doc/html/ (an
#                   index by the categories of INDEX and one page per
#                   function, from its help text, with its demo's figure)
#                   and doc/density.png, the picture of a demo that the
#                   README shows
#   make doc-check  make doc, then open the reference in headless Chromium
#                   and follow every link
#   make bench      build, then run the benchmarks of bench/
#   make fuzz       build, then call every module many times with generated
#                   arguments (CALLS per module, default 1000; SEED, default 1)
#   make check-sanitize  build every module again with AddressSanitizer and
#                   UndefinedBehaviorSanitizer into src/build-sanitize, then
#                   run the tests and the fuzz smoke against those modules
#   make check-cluster  build, then run a job sharded over two servers of
#                   Octave's parallel package on this machine, each in a
#                   network namespace of its own (as root), and compare its
#                   merged streams with one call (tools/check-cluster.sh)
#   make check-hosts  build and test the package on the other Debian releases
#                   of tools/check-hosts.sh (other Octave and Boost versions),
#                   each in a Debian root of its own (as root; the roots are
#                   kept in /var/cache/octave-boost-hosts)
#   make check-states STATES=DIR  continue, on this host, the stream states
#                   that another host wrote into DIR, and compare with one call
#   make dist       the package tarball, dist/boost-VERSION.tar.gz
#   make install    pkg install the tarball for the current user
#   make install-smoke  install the tarball into a temporary prefix, load it,
#                      call a function, find its reference and demos, run the tour
#                      (SMOKE_TARBALL=FILE: that tarball instead of a new one)
#   make installcheck  make install-smoke, then run the tests of the installed copy
#   make clean

PKG := boost
VERSION := $(shell sed -n 's/^Version: *//p' DESCRIPTION)
TARBALL := dist/$(PKG)-$(VERSION).tar.gz
OCTAVE := octave-cli --no-history --no-init-file
JOBS ?= $(shell nproc)
ICDIR := $(CURDIR)/build-installcheck

CALLS ?= 1000
SEED ?= 1

.PHONY: all build probes check check-sanitize check-cluster check-hosts check-states fuzz demo doc doc-check bench dist install install-smoke installcheck clean

all build:
	$(MAKE) -C src -j$(JOBS)

probes: build
	$(MAKE) -C tests -j$(JOBS) probes

check: build probes
	tools/check-index.sh
	tools/run-tests.sh $(addprefix --script ,$(wildcard tests/scripts/*.sh) tools/run-demos.sh tools/check-help-examples.sh) \
	  src src/build/probes inst

fuzz: build
	tools/fuzz.sh --calls $(CALLS) --seed $(SEED) --jobs $(JOBS) src inst

check-sanitize:
	$(MAKE) -C src -j$(JOBS) SANITIZE=1 all
	$(MAKE) -C tests -j$(JOBS) SANITIZE=1 probes
	tools/check-sanitize.sh

# The hosts continue states that this host's build writes, and install the
# tarball made here.
check-hosts: build $(TARBALL)
	tools/check-hosts.sh

# Rebuilds the streams whose states another host wrote into STATES
# (tools/state_fixtures.m), feeds each its second chunk and compares with
# one call here; check-hosts runs it on every host.
check-states: build
	$(OCTAVE) --path src --path inst --path tools --eval 'exit (state_fixtures ("check", "$(STATES)") > 0)'

check-cluster: build
	tools/check-cluster.sh

demo: build
	$(OCTAVE) --path src --path inst --eval boost_demo

# The reference is written anew when a help text or INDEX has changed, from
# the modules that build has made.
OCTAVE_DOC := $(OCTAVE) --path src --path inst --path tools
HELP_SOURCES := $(wildcard src/*/boost_*.cc inst/*.m) INDEX DESCRIPTION tools/make_doc.m \
  tools/demo_png.m tools/run_demo.m

doc: doc/html/index.html doc/density.png

doc/html/index.html: $(HELP_SOURCES) | build
	$(OCTAVE_DOC) --eval 'make_doc ("doc/html")'

doc/density.png: src/accumulators/boost_accumulators_density.cc tools/demo_png.m tools/run_demo.m | build
	$(OCTAVE_DOC) --eval 'demo_png ("boost_accumulators_density", 1, "$@");'

doc-check: doc
	tools/doc-check.sh

bench: build
	$(MAKE) -C bench -j$(JOBS) bench
	for f in bench/*.m; do \
	  $(OCTAVE) --path src --path inst --path src/build/bench --path bench/lib "$$f" || exit 1; \
	done

DIST_FILES := DESCRIPTION INDEX COPYING NEWS README.md src/Makefile src/flags.mk \
  $(wildcard inst/*.m inst/@*/*.m) doc/density.png \
  $(shell find src -mindepth 2 \( -name '*.cc' -o -name '*.h' \) -not -path 'src/build/*' -not -path 'src/build-sanitize/*' | sort)

dist: $(TARBALL)
$(TARBALL): $(DIST_FILES) doc/html/index.html
	@mkdir -p dist
	tar -czf $@ --transform 's,^,$(PKG)-$(VERSION)/,' $(DIST_FILES) doc/html
	@echo "built $@"

install: $(TARBALL)
	$(OCTAVE) --eval 'pkg install $(TARBALL)'

# The installed copy is what users get: install it into a fresh prefix,
# load it, call a function, find its reference and its demos, run the tour,
# then run its own .cc-tst files against it.
ICLOAD := pkg prefix $(ICDIR) $(ICDIR); pkg local_list $(ICDIR)/octave_packages
SMOKE_TARBALL ?= $(TARBALL)
install-smoke: $(SMOKE_TARBALL)
	rm -rf $(ICDIR) && mkdir -p $(ICDIR)
	$(OCTAVE) --eval '$(ICLOAD); pkg install -local $(SMOKE_TARBALL); pkg load $(PKG); assert (boost_time_duration_to_simple_string (1, 2, 3), "01:02:03"); disp ("installed and loaded")'
	$(OCTAVE) --eval '$(ICLOAD); pkg load $(PKG); d = pkg ("list", "$(PKG)"){1}.dir; assert (exist (fullfile (d, "doc", "html", "index.html"), "file") == 2); [~, i] = test ("boost_accumulators_density", "grabdemo"); assert (numel (i) > 1); assert (strncmp (which ("boost_demo"), d, numel (d))); boost_demo' > $(ICDIR)/boost_demo.log
	@echo "the installed copy has its reference and its demos, and boost_demo ran (output in $(ICDIR)/boost_demo.log)"

installcheck: install-smoke
	tools/run-tests.sh --init '$(ICLOAD); pkg load $(PKG)' \
	  $$(find $(ICDIR) \( -name '*.cc-tst' -o -name 'boost_*.m' \) -printf '%h\n' | sort -u)

clean:
	$(MAKE) -C src clean
	rm -rf dist $(ICDIR) doc/html
