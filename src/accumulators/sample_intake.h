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

// Sample intake of the statistics functions: conversion and checks of DATA,
// WEIGHTS and the options, the passes that feed the kept samples (elements
// that are not NaN) into accumulator sets, and the builders of the result
// values.
//
// An estimator (estimator.h) reads its options in position order with the
// readers, builds its accumulator set(s), feeds each chunk with one pass
// and a feeder, makes the no-sample check where it has one, and returns a
// record, a row or a two-column matrix.  In one piece, for instance:
//
//   const NDArray data = intake::data (who, args);
//   const NDArray w = intake::weights (who, args, 1, data);
//   accumulator_set<double, stats<tag::p_square_quantile>> p (...);
//   accumulator_set<double, stats<tag::weighted_p_square_quantile>,
//                   double> pw (...);
//   const auto fed = intake::each_sample_and_pair
//     (data, w, intake::feed_all (p), intake::feed_weighted (pw));
//   intake::require_samples (who, fed.samples);
//   return intake::record ().add ("quantile", extract::p_square_quantile (p))
//                           .add ("weighted_quantile", ...);
//
// The intake is in three parts.  The argument readers convert and check
// DATA and WEIGHTS, read the options (one number, a method or side name, a
// list of probabilities) with the function's own messages, and check that
// the caches and bins an option asks for fit into memory; each of their
// headers declares what the source of the same name defines:
// intake_arrays.h (DATA and WEIGHTS), intake_numbers.h and intake_words.h
// (numeric and text options; intake_options.h, inline only, holds what
// both share), intake_probabilities.h (a list of probabilities),
// intake_density.h (the density options) and intake_memory.h (the memory
// checks).  Then intake_passes.h (the passes and their feeders, with the
// interrupt polling) and intake_results.h (building the values returned).
// The tail options are in intake_tail.h, which tail.h includes with the
// bounded store of tail rows.

#ifndef BOCT_SAMPLE_INTAKE_H
#define BOCT_SAMPLE_INTAKE_H

#include "intake_arrays.h"
#include "intake_density.h"
#include "intake_memory.h"
#include "intake_numbers.h"
#include "intake_options.h"
#include "intake_probabilities.h"
#include "intake_words.h"
#include "intake_passes.h"
#include "intake_results.h"

#endif
