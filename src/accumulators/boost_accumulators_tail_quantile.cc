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

#include "tail.h"

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/tail_quantile.hpp>

using namespace boost::accumulators;
namespace intake = boost_oct::intake;

BOCT_DEFUN (boost_accumulators_tail_quantile, R"--(-*- texinfo -*-
@deftypefn {Loadable Function} {@var{result} =} boost_accumulators_tail_quantile (@var{data})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_tail_quantile (@var{data}, @var{cache_size})
@deftypefnx {Loadable Function} {@var{result} =} boost_accumulators_tail_quantile (@var{data}, @var{cache_size}, @var{tail_type})
Tail quantile estimation based on order statistics for both left and
right tails using Boost.Accumulators.

The quantile is the 0.95 quantile for the right tail and the 0.05 quantile
for the left tail.  @var{cache_size} (default 10000) specifies the tail
cache size; it must be at least 2.  @var{tail_type} is @qcode{'right'}
(default) or @qcode{'left'}.  NaN elements of @var{data} are skipped.  The
estimate is NaN when the cache holds too few samples for the 5% tail, that
is with more than about 20 times @var{cache_size} samples, or with a single
sample.

@var{result} is a struct with the fields:
@itemize
@item @qcode{"tail_quantile"}: estimated tail quantile value
@item @qcode{"tail_type"}: @qcode{'right'} or @qcode{'left'}
@end itemize

@example
@group
r = boost_accumulators_tail_quantile (randn (10000, 1));
@result{} r.tail_quantile = 1.64 (about), r.tail_type = 'right'
@end group
@end example
@seealso{boost_accumulators_weighted_tail_quantile, boost_accumulators_tail}
@end deftypefn)--")
{
  boost_oct::nargin_between (args, 1, 3);
  const NDArray data = intake::data (who, args);
  const std::uint64_t cache
    = intake::cache_size (who, args, 1, 10000,
                          "CACHE_SIZE must be a positive integer >= 2", 2,
                          intake::conversion::host);
  const intake::tail_side side
    = intake::side (who, args, 2, intake::conversion::host);

  return intake::with_side (side, [&] (auto lr) -> octave_value
  {
    using LR = decltype (lr);
    accumulator_set<double, stats<tag::tail_quantile<LR>>>
      acc (tag::tail<LR>::cache_size = intake::tail_cache (cache, data.numel ()));
    intake::require_samples
      (who, intake::each_sample (data, intake::feed_all (acc)));
    return intake::record ()
      .add ("tail_quantile",
            extract::tail_quantile
              (acc, quantile_probability = intake::tail_probability<LR> ()))
      .add_text ("tail_type", intake::side_name (side));
  });
}

/*
## Order statistics: of 100 samples the 5th smallest (left) or, as
## 100 * (1 - 0.95) rounds up to 6, the 6th largest (right)
%!test
%! x = randperm (100);
%! r = boost_accumulators_tail_quantile (x);
%! assert (fieldnames (r), {"tail_quantile"; "tail_type"});
%! assert (struct2cell (r)', {95, 'right'});
%! assert (boost_accumulators_tail_quantile (x, 10, 'left'), struct ("tail_quantile", 5, "tail_type", 'left'));
%! assert (boost_accumulators_tail_quantile ([x, NaN](:), 7).tail_quantile, 95);
%! assert (boost_accumulators_tail_quantile (x, 6).tail_quantile, NaN);

## Too small a cache, or a single sample: NaN
%!assert (boost_accumulators_tail_quantile (1:100, 5).tail_quantile, NaN)
%!assert (boost_accumulators_tail_quantile (7).tail_quantile, NaN)
%!assert (boost_accumulators_tail_quantile ([7, 8], 2).tail_quantile, 8)
%!assert (boost_accumulators_tail_quantile ([-Inf, 1:99], 2^63, 'left').tail_quantile, 4)

%!test
%! for c = {0, 1, 1.5, -2, NaN, Inf, 2^64}
%!   try
%!     boost_accumulators_tail_quantile (1:10, c{1});
%!     error ("CACHE_SIZE accepted");
%!   catch err
%!     assert (err.message, "boost_accumulators_tail_quantile: CACHE_SIZE must be a positive integer >= 2");
%!   end_try_catch
%! endfor
%!error <boost_accumulators_tail_quantile: TAIL_TYPE must be 'right' or 'left'> boost_accumulators_tail_quantile (1:10, 2, 'Left')
%!error <uint64_value> boost_accumulators_tail_quantile (1:10, {2})
%!error <boost_accumulators_tail_quantile: DATA contains only NaN values> boost_accumulators_tail_quantile ([NaN, NaN])
%!error <boost_accumulators_tail_quantile: DATA must be a numeric matrix> boost_accumulators_tail_quantile ('abc')
%!error <Invalid call to boost_accumulators_tail_quantile> boost_accumulators_tail_quantile (1, 2, 'left', 4)

%!demo
%! ## The 0.95 and 0.05 quantiles, each from a cache of the 1000 most
%! ## extreme samples on its side, marked on the data
%! randn ("seed", 5);
%! x = randn (10000, 1);
%! r = boost_accumulators_tail_quantile (x, 1000, "right");
%! l = boost_accumulators_tail_quantile (x, 1000, "left");
%! tail = x > r.tail_quantile | x < l.tail_quantile;
%! i = (1:numel (x))';
%! plot (i(! tail), x(! tail), ".", i(tail), x(tail), ".");
%! line ([1, numel(x); numel(x), numel(x)]', ...
%!       [r.tail_quantile, r.tail_quantile; l.tail_quantile, l.tail_quantile]', ...
%!       "color", "k", "linewidth", 2);
%! xlabel ("sample");  ylabel ("value");
%! title (sprintf ("tail quantiles %.3f and %.3f: %.1f%% of the samples beyond",
%!                 l.tail_quantile, r.tail_quantile, 100 * mean (tail)));
*/
