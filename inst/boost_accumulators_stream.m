## Copyright (C) 2026 The octave-boost developers
##
## This file is part of the boost package for Octave.
##
## This program is free software: you can redistribute it and/or modify it
## under the terms of the GNU General Public License as published by the
## Free Software Foundation, either version 3 of the License, or (at your
## option) any later version.
##
## This program is distributed in the hope that it will be useful, but
## WITHOUT ANY WARRANTY; without even the implied warranty of
## MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
## General Public License for more details.
##
## You should have received a copy of the GNU General Public License along
## with this program.  If not, see <https://www.gnu.org/licenses/>.

classdef boost_accumulators_stream < handle

  ## -*- texinfo -*-
  ## @deftypefn  {} {@var{s} =} boost_accumulators_stream (@var{name}, @var{option}, @dots{})
  ## @deftypefnx {} {} add (@var{s}, @var{data})
  ## @deftypefnx {} {} add (@var{s}, @var{data}, @var{weights})
  ## @deftypefnx {} {@var{r} =} result (@var{s})
  ## @deftypefnx {} {@var{st} =} state (@var{s})
  ## @deftypefnx {} {@var{s} =} boost_accumulators_stream (@var{st})
  ## @deftypefnx {} {@var{m} =} merge (@var{s1}, @var{s2}, @dots{})
  ## A statistics function as a stream: an estimator that lives across calls,
  ## is fed its data in chunks and can be read at any time.  Its results are
  ## those of the function called once on all the data, so data that never
  ## sits in memory at once (a file read in blocks, samples that keep
  ## arriving) can be reduced with Boost.Accumulators.
  ##
  ## @var{name} is any of the 37 statistics functions, with or without the
  ## @code{boost_accumulators_} prefix: @qcode{"count"}, @qcode{"min"},
  ## @qcode{"max"}, @qcode{"sum_and_variants"}, @qcode{"mean_and_variants"},
  ## @qcode{"variance_and_variants"}, @qcode{"moment"},
  ## @qcode{"weighted_mean_and_variants"}, @qcode{"covariance"},
  ## @qcode{"error_of_mean"}, @qcode{"skewness"}, @qcode{"kurtosis"},
  ## @qcode{"weighted_skewness"}, @qcode{"weighted_kurtosis"},
  ## @qcode{"weighted_moment"}, @qcode{"weighted_sum_and_variants"},
  ## @qcode{"weighted_variance_and_variants"}, @qcode{"weighted_covariance"},
  ## @qcode{"median_and_variants"}, @qcode{"p_square_quantile_and_variants"},
  ## @qcode{"weighted_p_square_quantile_and_variants"},
  ## @qcode{"extended_p_square"}, @qcode{"weighted_extended_p_square"},
  ## @qcode{"density"}, @qcode{"weighted_density"},
  ## @qcode{"p_square_cumulative_distribution"},
  ## @qcode{"weighted_p_square_cumulative_distribution"}, @qcode{"tail"},
  ## @qcode{"tail_quantile"}, @qcode{"tail_variate"},
  ## @qcode{"weighted_tail_quantile"}, @qcode{"coherent_tail_mean"},
  ## @qcode{"non_coherent_tail_mean"}, @qcode{"pot_tail_mean"},
  ## @qcode{"pot_quantile_and_variants"},
  ## @qcode{"peaks_over_threshold_and_variants"} or
  ## @qcode{"weighted_peaks_over_threshold_and_variants"}.
  ## @var{option}, @dots{} are exactly the arguments that the function takes
  ## after @var{data}, in its order, with @var{weights} left out (the order
  ## @var{k} of @qcode{"moment"}, the @var{method} of
  ## @qcode{"variance_and_variants"}, the @var{threshold} of
  ## @qcode{"pot_tail_mean"}).  They are checked when the stream is made,
  ## with the function's own messages.  Where the function's default depends
  ## on the size of @var{data} (the @var{cache_size} of
  ## @qcode{"tail_quantile"}, @qcode{"weighted_tail_quantile"},
  ## @qcode{"coherent_tail_mean"} and @qcode{"non_coherent_tail_mean"}), the
  ## stream takes the fixed default the function's help names (10000): its
  ## tail quantities are NaN from about 200000 samples on, and reading them
  ## then warns (id @qcode{"boost:tail-cache"}) with the @var{cache_size}
  ## that would answer; give that much or more when the stream is made.  A
  ## tail's cache is allocated when the stream is made, so a
  ## @var{cache_size} that the machine's memory cannot hold is refused then.
  ## The density median of @qcode{"median_and_variants"} is read, before
  ## @var{cache_size} samples have come, from the samples its cache holds,
  ## as the function reads it; its cache is allocated when the stream is
  ## made, so a @var{cache_size} that the machine's memory cannot hold is
  ## refused then.
  ##
  ## @code{add (@var{s}, @var{data})}, or @code{@var{s}.add (@var{data})},
  ## feeds a chunk: numbers, read in storage order as the function reads its
  ## @var{data}, or for @qcode{"covariance"}, @qcode{"weighted_covariance"}
  ## and @qcode{"tail_variate"} rows (an empty chunk of rows is
  ## @code{zeros (0, 2)}).  @code{add (@var{s}, @var{data},
  ## @var{weights})} gives each element its weight, for the functions that
  ## take @var{weights}; where the weights are optional
  ## (@qcode{"sum_and_variants"}, @qcode{"mean_and_variants"},
  ## @qcode{"weighted_covariance"}, @qcode{"p_square_quantile_and_variants"},
  ## @qcode{"pot_tail_mean"}, @qcode{"peaks_over_threshold_and_variants"})
  ## the first chunk with elements decides whether the stream is weighted
  ## (an empty chunk decides nothing), and a later chunk that differs is an
  ## error.  Each chunk is checked as the function checks
  ## @var{data} and @var{weights}, with the same messages, and a chunk that
  ## fails its checks changes nothing in the stream.  Empty chunks and chunks
  ## of NaN are fine.
  ##
  ## @code{result (@var{s})}, or @code{@var{s}.result ()}, can be called at
  ## any time and as often as wanted, and adding may go on after it.  After
  ## the chunks @var{c1}, @dots{}, @var{cn} it returns exactly what the
  ## function returns for @code{[@var{c1}(:); @dots{}; @var{cn}(:)]} (the rows
  ## stacked for the row readers) with the same options, in the same
  ## shape, with the same fields in the same order, and makes the function's
  ## check for no samples.
  ##
  ## The stream holds the function's estimator only (its running sums and
  ## counts, its tail, bins or markers), never the data: its memory does not
  ## grow with the data fed beyond the estimator's own size.  The density
  ## functions hold their first @var{cache_size} samples, from which they
  ## form their bins; read before that many have come, they form them from
  ## the samples held, as the function does.
  ##
  ## An @code{add} interrupted by Ctrl+C ends at once, as the function does,
  ## but the chunk is then fed in part: the stream refuses any further use
  ## with an error that says so, and a new stream must be made.
  ##
  ## @var{s} is a handle object: a copy (@code{@var{s2} = @var{s}}) is the
  ## same stream, and the estimator is freed when the last reference to it
  ## goes.  A stream freed with @code{delete (@var{s})}, or cleared from
  ## memory by @code{clear all} or @code{clear functions}, is an error to use.
  ##
  ## @code{@var{st} = state (@var{s})} is the stream as a value: a scalar
  ## struct of Octave's own types (texts, numbers, a cell of the options and
  ## the estimator as a @code{uint8} row in a byte layout of this package,
  ## the same on every machine), which @code{save} keeps in every format
  ## (@code{-text}, @code{-binary}, @code{-v7}, @code{-hdf5}) and the
  ## parallel package passes between processes.
  ## @code{boost_accumulators_stream (@var{st})} makes a new stream that
  ## goes on exactly where @var{s} was: fed the same chunks afterwards, it
  ## answers what @var{s} answers.  A stream of a job stopped and resumed,
  ## or of a nightly job that adds a day of data, lives on in its state.  A
  ## state is checked before it is used: one that was altered, cut, forged
  ## or made by a version of this package or of Boost whose layout differs
  ## is refused with a message that names what is wrong.  The stream object
  ## itself is not saved: @code{save} refuses it (with Octave's message
  ## @qcode{"wrong type argument 'object'"} in the @code{-text} and
  ## @code{-binary} formats); save its state.
  ##
  ## @code{@var{m} = merge (@var{s1}, @var{s2}, @dots{})} is a new stream
  ## holding what the streams hold, as if all their chunks had been fed to
  ## one stream; the streams themselves are unchanged and go on.  Streams
  ## built on separate pieces of data (in other processes, on other
  ## machines, whose states were brought back) so combine into the result
  ## of the whole.  Only streams of the same function made with the same
  ## options, and fed alike with or without @var{weights}, merge.  By what
  ## the estimators hold:
  ##
  ## @itemize
  ## @item exactly the function on all the data: @qcode{"count"},
  ## @qcode{"min"}, @qcode{"max"}, @qcode{"tail"}, @qcode{"tail_quantile"},
  ## @qcode{"non_coherent_tail_mean"}, and @qcode{"tail_variate"} where the
  ## values are distinct;
  ## @item to rounding (sums are added; running means, variances and
  ## covariances are combined by the pairwise updates of Chan, Golub and
  ## LeVeque): @qcode{"sum_and_variants"}, @qcode{"mean_and_variants"},
  ## @qcode{"variance_and_variants"}, @qcode{"moment"},
  ## @qcode{"error_of_mean"}, @qcode{"skewness"}, @qcode{"kurtosis"},
  ## @qcode{"covariance"}, their weighted forms,
  ## @qcode{"coherent_tail_mean"}, @qcode{"weighted_tail_quantile"} and the
  ## peaks over a threshold (@qcode{"pot_tail_mean"},
  ## @qcode{"pot_quantile_and_variants"},
  ## @qcode{"peaks_over_threshold_and_variants"},
  ## @qcode{"weighted_peaks_over_threshold_and_variants"});
  ## @item not at all: the P^2 estimators and the densities, whose markers
  ## and bins follow each stream's own first samples
  ## (@qcode{"median_and_variants"}, the P^2 quantiles, the extended P^2,
  ## the P^2 cumulative distributions and the densities, weighted or not):
  ## @code{merge} refuses them, saying why.
  ## @end itemize
  ##
  ## @code{help boost_accumulators_stream.add} and
  ## @code{help boost_accumulators_stream.result} describe the methods.
  ##
  ## @example
  ## @group
  ## s = boost_accumulators_stream ("moment", 2);
  ## add (s, [2, 4]);
  ## add (s, 5);
  ## result (s)
  ## @result{} 15
  ## @end group
  ## @end example
  ##
  ## Mean and variance of a binary file of doubles, read in blocks of a
  ## million (the last block read may be empty):
  ##
  ## @example
  ## @group
  ## s = boost_accumulators_stream ("variance_and_variants", "immediate");
  ## fid = fopen ("samples.bin");
  ## while (! feof (fid))
  ##   add (s, fread (fid, 1e6, "double"));
  ## endwhile
  ## fclose (fid);
  ## r = result (s)
  ## @result{} r.variance, r.mean, r.count and r.method of all the samples
  ## @end group
  ## @end example
  ##
  ## A stream kept in a file between two sessions, and two streams merged:
  ##
  ## @example
  ## @group
  ## s = boost_accumulators_stream ("mean_and_variants");
  ## add (s, [1, 2, 3]);
  ## st = state (s);
  ## f = tempname ();
  ## save ("-binary", f, "st");
  ## ## later, in another session:
  ## s = boost_accumulators_stream (load (f).st);
  ## delete (f);
  ## add (s, 4);
  ## t = boost_accumulators_stream ("mean_and_variants");
  ## add (t, [5, 6]);
  ## r = result (merge (s, t))
  ## @result{} mean = 3.5000, count = 6, sum = 21
  ## @end group
  ## @end example
  ## @seealso{parcellfun, boost_accumulators_count, boost_accumulators_mean_and_variants, boost_accumulators_variance_and_variants, boost_accumulators_moment, boost_accumulators_covariance, boost_accumulators_median_and_variants, boost_accumulators_extended_p_square}
  ## @end deftypefn

  ## The registry's id of the estimator: [token, serial], uint64.  Readable
  ## from outside the class, so that an object made before Octave cleared
  ## the class ('clear functions') still reaches the registry, which then
  ## says that the stream no longer exists.  The methods hand the registry
  ## the object itself, whose id it reads faster than the method could.
  properties (SetAccess = private, Hidden)
    id = uint64 ([]);
  endproperties

  ## save turns a classdef object into a struct of all its properties; this
  ## one refuses to be read, so that saving a stream is an error.
  properties (Dependent, Hidden, Access = private)
    not_saved
  endproperties

  methods

    ## The arguments are checked where the stream is made: each statement
    ## here costs a microsecond, a tenth of what Octave takes to make the
    ## object.
    function s = boost_accumulators_stream (varargin)
      s.id = __boost_accumulators_stream__ ("new", varargin{:});
    endfunction

    ## -*- texinfo -*-
    ## @deftypefn {} {@var{st} =} state (@var{s})
    ## The state of stream @var{s}: a scalar struct of Octave's own types,
    ## which @code{save} keeps in every format and
    ## @code{boost_accumulators_stream (@var{st})} turns back into a stream
    ## that goes on exactly where @var{s} was.
    ## @seealso{boost_accumulators_stream}
    ## @end deftypefn
    function st = state (s)
      st = __boost_accumulators_stream__ ("state", s);
    endfunction

    ## -*- texinfo -*-
    ## @deftypefn  {} {} add (@var{s}, @var{data})
    ## @deftypefnx {} {} add (@var{s}, @var{data}, @var{weights})
    ## Feed the chunk @var{data} (with its @var{weights}) to stream @var{s}.
    ## @seealso{boost_accumulators_stream}
    ## @end deftypefn
    function add (s, data, weights)
      if (nargin == 2)
        __boost_accumulators_stream__ ("add", s, data);
      elseif (nargin == 3)
        __boost_accumulators_stream__ ("add", s, data, weights);
      else
        __boost_accumulators_stream__ ("add", s);
      endif
    endfunction

    ## -*- texinfo -*-
    ## @deftypefn {} {@var{r} =} result (@var{s})
    ## The value of the stream's function for all the chunks fed to
    ## @var{s} so far.
    ## @seealso{boost_accumulators_stream}
    ## @end deftypefn
    function r = result (s)
      r = __boost_accumulators_stream__ ("result", s);
    endfunction

    ## Frees the estimator when the last reference to the stream goes.
    function delete (s)
      try
        __boost_accumulators_stream__ ("free", s);
      catch
        ## Octave is ending, or the registry is gone with its streams.
      end_try_catch
    endfunction

    function disp (s)
      printf ("  <%s>\n", __boost_accumulators_stream__ ("describe", s));
    endfunction

    ## Two streams are equal when they are the same stream (copies of one
    ## handle).
    function tf = eq (a, b)
      tf = isa (a, "boost_accumulators_stream") ...
           && isa (b, "boost_accumulators_stream") && isequal (a.id, b.id);
    endfunction

    function tf = ne (a, b)
      tf = ! eq (a, b);
    endfunction

    function tf = isequal (a, varargin)
      tf = true;
      for i = 1:numel (varargin)
        tf = tf && eq (a, varargin{i});
      endfor
    endfunction

    function tf = isequaln (a, varargin)
      tf = isequal (a, varargin{:});
    endfunction

    function v = get.not_saved (s)
      error ("boost_accumulators_stream: a stream cannot be saved or turned into a struct as it is; save its state instead: st = state (s), and rebuild the stream with boost_accumulators_stream (st)");
    endfunction

    ## Where Octave saves a classdef object through saveobj and loadobj,
    ## a stream is saved as its state and loaded as a stream rebuilt from
    ## it.
    function st = saveobj (s)
      st = state (s);
    endfunction

    ## -*- texinfo -*-
    ## @deftypefn {} {@var{m} =} merge (@var{s1}, @var{s2}, @dots{})
    ## A new stream holding what the streams @var{s1}, @var{s2}, @dots{}
    ## hold, as if their chunks had been fed to one stream in this order;
    ## the streams themselves are not changed.  They must be streams of the
    ## same function made with the same options (and fed alike with or
    ## without @var{weights}).  Counts, extrema, tails and what is read
    ## from them come out exactly as from one stream; sums, means,
    ## variances, moments and the statistics built on them to rounding; the
    ## P^2 and density estimators cannot be merged.
    ## @seealso{boost_accumulators_stream}
    ## @end deftypefn
    function m = merge (varargin)
      for i = 1:numel (varargin)
        if (! isa (varargin{i}, "boost_accumulators_stream"))
          error ("boost_accumulators_stream: merge takes streams only (argument %d is a %s)", i, class (varargin{i}));
        endif
      endfor
      id = __boost_accumulators_stream__ ("merge", varargin{:});
      m = boost_accumulators_stream ("count");
      __boost_accumulators_stream__ ("free", m);
      m.id = id;
    endfunction

    ## Streams do not form arrays.  (Octave 7 replaces the message of an
    ## error in a concatenation method by its own "horzcat method failed":
    ## the warning says what happened.)
    function r = horzcat (varargin)
      msg = "boost_accumulators_stream: streams cannot be put into an array; keep them in a cell array ({s1, s2}), or merge them into one with merge (s1, s2)";
      warning ("boost:stream-array", "%s", msg);
      error ("boost:stream-array", "%s", msg);
    endfunction

    function r = vertcat (varargin)
      horzcat (varargin{:});
    endfunction

    function r = cat (varargin)
      horzcat (varargin{:});
    endfunction

  endmethods

  methods (Static, Hidden)
    function s = loadobj (st)
      s = boost_accumulators_stream (st);
    endfunction
  endmethods

endclassdef

## ---- The identity: a stream equals the function on all its chunks --------

## Random data with NaN, +-Inf, signed zeros and ties; random options and
## random chunkings (one chunk, many, empty and one-element chunks, any
## shape); the result read after some of the chunks, then adding goes on.
%!function x = random_values (n)
%!  if (rand () < 0.4)
%!    ## One to three distinct values, from the extremes' edge cases.
%!    edge = [Inf, -Inf, NaN, realmax, -realmax, 0, -0, 1];
%!    pool = edge(randperm (numel (edge), randi (3)));
%!    x = pool(randi (numel (pool), n, 1))(:);
%!    return;
%!  endif
%!  x = round (4 * randn (n, 1)) / 2;
%!  pick = rand (n, 1);
%!  x(pick < 0.1) = NaN;
%!  x(pick >= 0.1 & pick < 0.13) = Inf;
%!  x(pick >= 0.13 & pick < 0.16) = -Inf;
%!  x(pick >= 0.16 & pick < 0.2) = -0;
%!endfunction
%!
%!function w = random_weights (n)
%!  w = rand (n, 1) * 3;
%!  pick = rand (n, 1);
%!  w(pick < 0.1) = NaN;
%!  w(pick >= 0.1 & pick < 0.15) = 0;
%!  w(pick >= 0.15 & pick < 0.2) = -1;
%!endfunction
%!
%!## Cut points for N elements: one chunk, or many with empty and
%!## one-element chunks among them.
%!function bounds = random_cuts (n)
%!  if (rand () < 0.2)
%!    bounds = [0, n];
%!  else
%!    k = randi (8);
%!    cuts = sort (floor ((n + 1) * rand (1, k)));
%!    cuts(rand (1, k) < 0.3) = cuts(max (1, end - 1));   # empty chunks
%!    bounds = [0, sort(cuts), n];
%!  endif
%!endfunction
%!
%!## A chunk of numbers in a random shape with the same storage order.
%!function c = any_shape (c)
%!  n = numel (c);
%!  r = rand ();
%!  if (r < 0.3)
%!    c = reshape (c, 1, n);
%!  elseif (r < 0.5 && mod (n, 2) == 0 && n > 0)
%!    c = reshape (c, 2, n / 2);
%!  elseif (r < 0.6 && n == 0)
%!    c = zeros (0, 3);
%!  endif
%!endfunction
%!
## OP () must fail with the message MSG.
%!function fails_with (op, msg)
%!  try
%!    op ();
%!  catch err
%!    assert (err.message, msg);
%!    return;
%!  end_try_catch
%!  error ("no error, where the message was to be: %s", msg);
%!endfunction
%!
%!function same_value (r, f, what)
%!  if (! isequaln (r, f))
%!    disp (r); disp (f);
%!    error ("stream and function differ: %s", what);
%!  endif
%!  if (isnumeric (r) && ! isequal (signbit (r), signbit (f)))
%!    error ("stream and function differ in the sign of zero: %s", what);
%!  endif
%!endfunction
%!
%!## One trial: function NAME with options OPTS, weighted or not, rows or
%!## numbers; N elements (rows) fed in random chunks, the result compared
%!## after some of them and after all.
%!function trial (name, opts, weighted, rows, n)
%!  warning ("off", "boost:tail-cache", "local");
%!  f = str2func (["boost_accumulators_" name]);
%!  if (rows)
%!    data = [random_values(n), random_values(n), random_values(n)];
%!  else
%!    data = random_values (n);
%!  endif
%!  w = random_weights (n);
%!  if (rand () < 0.5)
%!    s = boost_accumulators_stream (name, opts{:});
%!  else
%!    s = boost_accumulators_stream (["boost_accumulators_" name], opts{:});
%!  endif
%!  bounds = random_cuts (n);
%!  what = sprintf ("%s, options %s, n = %d, cuts %s", name,
%!                  disp (opts), n, mat2str (bounds));
%!  if (rand () < 0.2)
%!    s = through_state (s);    # before any sample
%!  endif
%!  for k = 1:numel (bounds) - 1
%!    if (rand () < 0.3)
%!      s = through_state (s);  # between chunks, and after a result
%!    endif
%!    i = bounds(k) + 1 : bounds(k+1);
%!    if (rows)
%!      chunk = data(i, 1:randi ([2, 3]));
%!    else
%!      chunk = any_shape (data(i));
%!    endif
%!    if (! weighted)
%!      add (s, chunk);
%!    elseif (rand () < 0.5)
%!      add (s, chunk, w(i)');
%!    else
%!      s.add (chunk, w(i));
%!    endif
%!    if (rand () < 0.3 || k == numel (bounds) - 1)
%!      upto = 1:bounds(k+1);
%!      args = {};
%!      if (weighted)
%!        args = {w(upto)};
%!      endif
%!      if (rows)
%!        x = data(upto, 1:2);
%!      else
%!        x = data(upto);
%!      endif
%!      try
%!        if (weights_after_options (name))
%!          expected = f (x, opts{:}, args{:});
%!        else
%!          expected = f (x, args{:}, opts{:});
%!        endif
%!      catch err
%!        expected = err.message;
%!      end_try_catch
%!      try
%!        if (rand () < 0.5)
%!          got = result (s);
%!        else
%!          got = s.result ();
%!        endif
%!      catch err
%!        got = err.message;
%!      end_try_catch
%!      same_value (got, expected, sprintf ("%s, after chunk %d", what, k));
%!    endif
%!  endfor
%!endfunction
%!
%!## A stream rebuilt from the state of S, the state kept in memory or,
%!## now and then, saved to a file and loaded back in one of Octave's
%!## formats.  The old stream is freed: only the state goes on.
%!function s2 = through_state (s)
%!  st = state (s);
%!  delete (s);
%!  if (rand () < 0.05)
%!    formats = {"-text", "-binary", "-v7"};
%!    if (__octave_config_info__ ("build_features").HDF5)
%!      formats{end+1} = "-hdf5";
%!    endif
%!    f = tempname ();
%!    unwind_protect
%!      save (formats{randi(numel (formats))}, f, "st");
%!      st = load (f).st;
%!    unwind_protect_cleanup
%!      unlink (f);
%!    end_unwind_protect
%!  endif
%!  s2 = boost_accumulators_stream (st);
%!endfunction
%!
%!function tf = weights_after_options (name)
%!  tf = any (strcmp (name, {"p_square_quantile_and_variants", ...
%!                           "weighted_extended_p_square", "pot_tail_mean", ...
%!                           "peaks_over_threshold_and_variants", ...
%!                           "weighted_peaks_over_threshold_and_variants"}));
%!endfunction
%!
%!## A list of 1 to 5 probabilities in any order, ties among them.
%!function p = random_probabilities ()
%!  p = 0.01 + 0.98 * rand (1, randi (5));
%!  if (numel (p) > 1 && rand () < 0.3)
%!    p(end) = p(1);
%!  endif
%!endfunction
%!
%!function opts = random_options (name)
%!  switch (name)
%!    case {"moment", "weighted_moment"}
%!      opts = {randi(5)};
%!    case {"variance_and_variants", "weighted_variance_and_variants"}
%!      opts = {{}, {"lazy"}, {"immediate"}}{randi (3)};
%!    case "median_and_variants"
%!      ## Caches below and above the samples fed
%!      opts = {{}, {randi([1, 40])}, {randi([1, 40]), randi(8)}}{randi (3)};
%!    case {"p_square_quantile_and_variants", ...
%!          "weighted_p_square_quantile_and_variants"}
%!      opts = {0.01 + 0.98 * rand()};
%!    case {"extended_p_square", "weighted_extended_p_square"}
%!      opts = {random_probabilities()};
%!    case {"density", "weighted_density"}
%!      opts = {{}, {randi([1, 20])}, {randi([1, 20]), randi(6)}}{randi (3)};
%!    case {"p_square_cumulative_distribution", ...
%!          "weighted_p_square_cumulative_distribution"}
%!      opts = {{}, {randi([2, 12])}}{randi (2)};
%!    case {"tail", "tail_variate"}
%!      opts = {{}, {randi([1, 15])}, {randi([1, 15]), tail_side()}}{randi (3)};
%!    case {"tail_quantile", "weighted_tail_quantile"}
%!      ## The function's default cache depends on the size of DATA: given.
%!      opts = {{randi([2, 30])}, {randi([2, 30]), tail_side()}}{randi (2)};
%!    case {"coherent_tail_mean", "non_coherent_tail_mean"}
%!      opts = {randi([2, 30])};
%!    case {"pot_tail_mean", "peaks_over_threshold_and_variants", ...
%!          "weighted_peaks_over_threshold_and_variants"}
%!      opts = {round(2 * randn ()) / 2};
%!    case "pot_quantile_and_variants"
%!      opts = {{0.01 + 0.98 * rand()}, {0.01 + 0.98 * rand(), randn()}}{randi (2)};
%!    otherwise
%!      opts = {};
%!  endswitch
%!endfunction
%!
%!function s = tail_side ()
%!  s = {"right", "left"}{randi (2)};
%!endfunction

%!test
%! rand ("seed", 1);  randn ("seed", 1);
%! for name = {"count", "min", "max", "sum_and_variants", "mean_and_variants", ...
%!             "variance_and_variants", "moment", "weighted_mean_and_variants", ...
%!             "covariance", "density", "weighted_density", ...
%!             "p_square_cumulative_distribution", ...
%!             "weighted_p_square_cumulative_distribution", "tail", ...
%!             "tail_quantile", "tail_variate", "weighted_tail_quantile", ...
%!             "coherent_tail_mean", "non_coherent_tail_mean", ...
%!             "pot_tail_mean", "pot_quantile_and_variants", ...
%!             "peaks_over_threshold_and_variants", ...
%!             "weighted_peaks_over_threshold_and_variants"}
%!   for t = 1:100
%!     weighted = strncmp (name{1}, "weighted_", 9) ...
%!                || (any (strcmp (name{1}, {"sum_and_variants", "mean_and_variants", ...
%!                                           "pot_tail_mean", ...
%!                                           "peaks_over_threshold_and_variants"}))
%!                    && rand () < 0.5);
%!     trial (name{1}, random_options (name{1}), weighted,
%!            any (strcmp (name{1}, {"covariance", "tail_variate"})),
%!            floor (61 * rand ()));
%!   endfor
%! endfor
%!test
%! rand ("seed", 2);  randn ("seed", 2);
%! required = {"weighted_skewness", "weighted_kurtosis", "weighted_moment", ...
%!             "weighted_sum_and_variants", "weighted_variance_and_variants", ...
%!             "weighted_p_square_quantile_and_variants", ...
%!             "weighted_extended_p_square"};
%! optional = {"weighted_covariance", "p_square_quantile_and_variants"};
%! for name = [{"error_of_mean", "skewness", "kurtosis", "median_and_variants", ...
%!              "extended_p_square"}, required, optional]
%!   for t = 1:100
%!     weighted = any (strcmp (name{1}, required)) ...
%!                || (any (strcmp (name{1}, optional)) && rand () < 0.5);
%!     trial (name{1}, random_options (name{1}), weighted,
%!            strcmp (name{1}, "weighted_covariance"), floor (61 * rand ()));
%!   endfor
%! endfor

## A chunk of another numeric kind is converted as the function converts
## its DATA.
%!test
%! s = boost_accumulators_stream ("sum_and_variants");
%! add (s, int8 ([1, 2; 3, 4]));  add (s, single ([0.5, NaN]));  add (s, true);
%! assert (result (s), boost_accumulators_sum_and_variants ([1, 3, 2, 4, 0.5, NaN, 1]));

## ---- Making a stream: NAME and the options ---------------------------------

%!test
%! for c = {{"moment", 7}, {"moment", 0}, {"moment", 2.5}, {"boost_accumulators_moment", NaN}}
%!   fails_with (@() boost_accumulators_stream (c{1}{:}),
%!               "boost_accumulators_moment: K must be a positive integer between 1 and 5");
%! endfor
%!error <boost_accumulators_variance_and_variants: METHOD must be 'lazy' or 'immediate'> boost_accumulators_stream ("variance_and_variants", "Lazy")
%!error <boost_accumulators_variance_and_variants: METHOD must be 'lazy' or 'immediate'> boost_accumulators_stream ("variance_and_variants", 1)
%!error <boost_accumulators_stream: boost_accumulators_moment takes 1 option after DATA> boost_accumulators_stream ("moment")
%!error <boost_accumulators_stream: boost_accumulators_moment takes 1 option after DATA> boost_accumulators_stream ("moment", 2, 3)
%!error <boost_accumulators_stream: boost_accumulators_variance_and_variants takes 0 to 1 options after DATA> boost_accumulators_stream ("variance_and_variants", "lazy", 1)
%!error <boost_accumulators_stream: boost_accumulators_count takes no options> boost_accumulators_stream ("count", 1)
## WEIGHTS are not an option: they come with each chunk
%!error <boost_accumulators_stream: boost_accumulators_weighted_mean_and_variants takes no options; WEIGHTS come with each chunk> boost_accumulators_stream ("weighted_mean_and_variants", [1, 2])
%!test
%! for c = {{{"weighted_moment", 6}, "boost_accumulators_weighted_moment: K must be a positive integer between 1 and 5"},
%!         {{"p_square_quantile_and_variants", 1}, "boost_accumulators_p_square_quantile_and_variants: PROB must be in the range (0, 1)"},
%!         {{"weighted_p_square_quantile_and_variants", NaN}, "boost_accumulators_weighted_p_square_quantile_and_variants: PROB must be a scalar in (0,1)"},
%!         {{"extended_p_square", {0.5}}, "boost_accumulators_extended_p_square: PROBABILITIES must be a numeric vector"},
%!         {{"weighted_extended_p_square", "a"}, "boost_accumulators_weighted_extended_p_square: PROBABILITIES must be a numeric array"},
%!         {{"median_and_variants", -1}, "boost_accumulators_median_and_variants: CACHE_SIZE must be a positive integer"},
%!         {{"median_and_variants", 10, 2.5}, "boost_accumulators_median_and_variants: NUM_BINS must be a positive integer"},
%!         {{"weighted_variance_and_variants", "Lazy"}, "boost_accumulators_weighted_variance_and_variants: METHOD must be 'lazy' or 'immediate'"}}
%!   fails_with (@() boost_accumulators_stream (c{1}{1}{:}), c{1}{2});
%! endfor
%! fails_with (@() boost_accumulators_stream ("weighted_extended_p_square", [0.5, 1]),
%!             "boost_accumulators_weighted_extended_p_square: PROBABILITIES must be in the range (0, 1)");
%! fails_with (@() boost_accumulators_stream ("extended_p_square", []),
%!             "boost_accumulators_extended_p_square: PROBABILITIES must contain at least one probability");
## A stream's density cache is made whole when the stream is made, so a
## cache too large for the machine is refused there (the function sizes it
## from its DATA)
%!error <boost_accumulators_median_and_variants: CACHE_SIZE is too large for the memory of this machine> boost_accumulators_stream ("median_and_variants", 1e17)
%!error <boost_accumulators_stream: no statistics function 'foo' has a stream> boost_accumulators_stream ("foo")
%!error <boost_accumulators_stream: no statistics function 'Count' has a stream> boost_accumulators_stream ("Count")
%!error <boost_accumulators_stream: no statistics function 'boost_accumulators_' has a stream> boost_accumulators_stream ("boost_accumulators_")
%!error <boost_accumulators_stream: NAME must be the name of a statistics function> boost_accumulators_stream ()
%!error <boost_accumulators_stream: NAME must be the name of a statistics function> boost_accumulators_stream (3)
%!error <boost_accumulators_stream: NAME must be the name of a statistics function> boost_accumulators_stream ({"count"})
%!error <boost_accumulators_stream: NAME must be the name of a statistics function> boost_accumulators_stream (["count"; "count"])

## Options of the tail, density and peaks-over-threshold functions
%!test
%! for c = {{{"tail", 0}, "boost_accumulators_tail: CACHE_SIZE must be a positive integer"},
%!          {{"tail", 3, "up"}, "boost_accumulators_tail: TAIL_TYPE must be 'right' or 'left'"},
%!          {{"tail_quantile", 1}, "boost_accumulators_tail_quantile: CACHE_SIZE must be a positive integer >= 2"},
%!          {{"weighted_tail_quantile", 5, 1}, "boost_accumulators_weighted_tail_quantile: TAIL_TYPE must be 'right' or 'left'"},
%!          {{"tail_variate", -1}, "boost_accumulators_tail_variate: CACHE_SIZE must be a positive integer"},
%!          {{"density", 10, 0.5}, "boost_accumulators_density: NUM_BINS must be a positive integer"},
%!          {{"density", 0}, "boost_accumulators_density: CACHE_SIZE must be a positive integer"},
%!          {{"weighted_density", 10, 0}, "boost_accumulators_weighted_density: NUM_BINS must be a positive integer"},
%!          {{"median_and_variants", 0}, "boost_accumulators_median_and_variants: CACHE_SIZE must be a positive integer"},
%!          {{"p_square_cumulative_distribution", 1}, "boost_accumulators_p_square_cumulative_distribution: NUM_CELLS must be a positive integer >= 2"},
%!          {{"pot_quantile_and_variants", 1}, "boost_accumulators_pot_quantile_and_variants: ALPHA must be a scalar in (0,1)"},
%!          {{"pot_tail_mean", [1, 2]}, "boost_accumulators_pot_tail_mean: THRESHOLD must be a numeric scalar"},
%!          ## Caches that a stream would have to allocate and no memory holds
%!          {{"tail", 1e15}, "boost_accumulators_tail: CACHE_SIZE is too large for the memory of this machine"},
%!          {{"coherent_tail_mean", 2^60}, "boost_accumulators_coherent_tail_mean: CACHE_SIZE is too large for the memory of this machine"}}
%!   fails_with (@() boost_accumulators_stream (c{1}{1}{:}), c{1}{2});
%! endfor
%!error <boost_accumulators_stream: boost_accumulators_pot_tail_mean takes 1 option after DATA; WEIGHTS come with each chunk> boost_accumulators_stream ("pot_tail_mean", 0, [1, 2])

## Where the function's default cache grows with DATA, a stream's is the
## fixed 10000
%!test
%! x = [1:30000, NaN]';
%! for name = {"tail_quantile", "coherent_tail_mean", "non_coherent_tail_mean"}
%!   s = boost_accumulators_stream (name{1});
%!   add (s, x(1:10000));  add (s, x(10001:end));
%!   f = str2func (["boost_accumulators_" name{1}]);
%!   assert (result (s), f (x, 10000));
%! endfor
%! s = boost_accumulators_stream ("weighted_tail_quantile");
%! add (s, x, ones (size (x)));
%! assert (result (s), boost_accumulators_weighted_tail_quantile (x, ones (size (x)), 10000));
## The functions find their tails' entries by selection, a stream keeps
## them in Boost's heap: the same results bit for bit, on large DATA of
## distinct values, of ties, with infinities, with both signed zeros
%!test
%! randn ("seed", 9);  rand ("seed", 9);
%! warning ("off", "boost:tail-cache", "local");
%! n = 2e5;
%! for k = 1:4
%!   x = randn (n, 1);
%!   if (k == 2)
%!     x = round (4 * x);
%!   elseif (k == 3)
%!     x(rand (n, 1) < 0.01) = Inf;  x(rand (n, 1) < 0.01) = -Inf;  x(1:7:end) = NaN;
%!   elseif (k == 4)
%!     x = round (x);  x(x == 0 & rand (n, 1) < 0.5) = -0;
%!   endif
%!   for c = {{"tail_quantile", n}, {"tail_quantile", n, "left"}, {"tail_quantile", 9000}, ...
%!            {"coherent_tail_mean", n}, {"non_coherent_tail_mean", n}}
%!     f = str2func (["boost_accumulators_" c{1}{1}]);
%!     s = boost_accumulators_stream (c{1}{:});
%!     add (s, x(1:n/2));  add (s, x(n/2+1:end));
%!     r = result (s);
%!     assert (r, f (x, c{1}{2:end}));
%!     v = struct2cell (r);
%!     w = struct2cell (f (x, c{1}{2:end}));
%!     assert (signbit ([v{cellfun("isnumeric", v)}]), signbit ([w{cellfun("isnumeric", w)}]));
%!   endfor
%!   assert (boost_accumulators_coherent_tail_mean (x), boost_accumulators_coherent_tail_mean (x, n));
%! endfor
## Beyond what the fixed 10000 reaches, the NaN comes with a warning that
## names the CACHE_SIZE that answers, and a stream made with it does
%!test
%! x = (1:250000)';
%! warning ("error", "boost:tail-cache", "local");
%! for c = {{"tail_quantile", 12502}, {"coherent_tail_mean", 12502}, {"non_coherent_tail_mean", 12501}}
%!   s = boost_accumulators_stream (c{1}{1});
%!   add (s, x);
%!   try
%!     result (s);
%!     error ("no warning");
%!   catch err
%!     assert (err.identifier, "boost:tail-cache");
%!     assert (err.message, sprintf ("boost_accumulators_%s: a tail of 10000 of the 250000 samples cannot reach their 5%% tail, so the answer is NaN; a CACHE_SIZE of %d or more answers", c{1}{:}));
%!   end_try_catch
%!   s = boost_accumulators_stream (c{1}{:});
%!   add (s, x);
%!   f = str2func (["boost_accumulators_" c{1}{1}]);
%!   assert (result (s), f (x));
%! endfor

## ---- Merge -------------------------------------------------------------------

## Streams of the parts of DATA (split at up to 15 random points), merged,
## against the function on all of DATA: exactly (isequaln) or, with TOL,
## every number within TOL relative.
%!function merge_trial (name, opts, data, w, tol)
%!  n = rows (data);
%!  cuts = [0, sort(randi ([0, n], 1, randi ([0, 15]))), n];
%!  parts = {};
%!  for k = 1:numel (cuts) - 1
%!    i = cuts(k) + 1 : cuts(k+1);
%!    p = boost_accumulators_stream (name, opts{:});
%!    if (isempty (w))
%!      add (p, data(i, :));
%!    else
%!      add (p, data(i, :), w(i));
%!    endif
%!    parts{end+1} = p;
%!  endfor
%!  before = cellfun (@(p) value_or_error (@() result (p)), parts, "uniformoutput", false);
%!  m = merge (parts{:});
%!  f = str2func (["boost_accumulators_" name]);
%!  args = {};
%!  if (! isempty (w))
%!    args = {w};
%!  endif
%!  if (weights_after_options (name))
%!    expected = value_or_error (@() f (data, opts{:}, args{:}));
%!  else
%!    expected = value_or_error (@() f (data, args{:}, opts{:}));
%!  endif
%!  got = value_or_error (@() result (m));
%!  what = sprintf ("%s, options %s, %d parts", name, disp (opts), numel (parts));
%!  if (tol == 0)
%!    same_value (got, expected, what);
%!  elseif (isnumeric (got) && any (strcmp (name, {"skewness", "weighted_skewness"})))
%!    ## Dimensionless and near 0 for symmetric samples: to rounding of 1
%!    close_to (got + 1, expected + 1, tol, what);
%!  elseif (isnumeric (got) && any (strcmp (name, {"kurtosis", "weighted_kurtosis"})))
%!    ## The excess over 3, near 0 for normal samples: the kurtosis itself
%!    close_to (got + 3, expected + 3, tol, what);
%!  else
%!    close_to (got, expected, tol, what);
%!  endif
%!  ## The merged stream goes on by itself: fed more, the parts (the first
%!  ## of which it was copied from) are unchanged
%!  i = 1:min (n, 3);
%!  if (isempty (w))
%!    add (m, data(i, :));
%!  else
%!    add (m, data(i, :), w(i));
%!  endif
%!  assert (cellfun (@(p) value_or_error (@() result (p)), parts, "uniformoutput", false), before);
%!endfunction
%!
%!function v = value_or_error (f)
%!  try
%!    v = f ();
%!  catch err
%!    v = err.message;
%!  end_try_catch
%!endfunction
%!
%!function close_to (a, b, tol, what)
%!  if (isstruct (b))
%!    assert (fieldnames (a), fieldnames (b));
%!    for f = fieldnames (b)'
%!      close_to (a.(f{1}), b.(f{1}), tol, [what ", field " f{1}]);
%!    endfor
%!  elseif (ischar (b))
%!    assert (a, b);
%!  else
%!    ok = (isnan (a) & isnan (b)) | a == b | abs (a - b) <= tol * abs (b);
%!    if (! all (ok(:)))
%!      error ("merged stream and function differ beyond %g: %s (%s against %s)",
%!             tol, what, mat2str (a, 17), mat2str (b, 17));
%!    endif
%!  endif
%!endfunction

## Counts, extrema, tails and their read-outs: exact, ties and NaN included
## (the tail variate on distinct values)
%!test
%! rand ("seed", 5);  randn ("seed", 5);
%! for t = 1:25
%!   n = randi ([0, 400]);
%!   x = random_values (n);
%!   for name = {"count", "min", "max", "tail", "tail_quantile", "non_coherent_tail_mean"}
%!     merge_trial (name{1}, random_options (name{1}), x, [], 0);
%!   endfor
%!   v = randperm (n)' + rand ();
%!   v(rand (n, 1) < 0.1) = NaN;
%!   merge_trial ("tail_variate", random_options ("tail_variate"), [v, randn(n, 1)], [], 0);
%! endfor

## Sums, means, variances, moments and what is built on them: to rounding,
## on samples far from 0 (|mu| up to 10 sigma) in up to 16 parts
%!test
%! rand ("seed", 6);  randn ("seed", 6);
%! names = {"sum_and_variants", "mean_and_variants", "variance_and_variants", ...
%!          "moment", "error_of_mean", "skewness", "kurtosis", "covariance", ...
%!          "weighted_mean_and_variants", "weighted_sum_and_variants", ...
%!          "weighted_variance_and_variants", "weighted_moment", ...
%!          "weighted_skewness", "weighted_kurtosis", "weighted_covariance", ...
%!          "coherent_tail_mean", "weighted_tail_quantile", "pot_tail_mean", ...
%!          "pot_quantile_and_variants", "peaks_over_threshold_and_variants", ...
%!          "weighted_peaks_over_threshold_and_variants"};
%! for t = 1:6
%!   for name = names
%!     sigma = 10 ^ (6 * rand () - 3);
%!     mu = (20 * rand () - 10) * sigma;
%!     n = randi ([1, 3000]);
%!     x = randn (n, 2) * sigma + mu;
%!     w = [];
%!     if (strncmp (name{1}, "weighted_", 9) || (rand () < 0.5 && any (strcmp (name{1}, ...
%!           {"sum_and_variants", "mean_and_variants", "pot_tail_mean", "peaks_over_threshold_and_variants"}))))
%!       w = rand (n, 1) * 2;
%!     endif
%!     opts = random_options (name{1});
%!     if (any (strcmp (name{1}, {"pot_tail_mean", "peaks_over_threshold_and_variants", ...
%!                                "weighted_peaks_over_threshold_and_variants"})))
%!       opts = {mu + sigma};
%!     elseif (strcmp (name{1}, "pot_quantile_and_variants"))
%!       opts = {0.999, mu + 2 * sigma};
%!     endif
%!     if (! any (strcmp (name{1}, {"covariance", "weighted_covariance"})))
%!       x = x(:, 1);
%!     endif
%!     merge_trial (name{1}, opts, x, w, 1e-10);
%!   endfor
%! endfor

## The P^2 and density estimators cannot be merged; a single stream is
## copied
%!test
%! for c = {{"median_and_variants"}, {"p_square_quantile_and_variants", 0.5}, ...
%!          {"weighted_p_square_quantile_and_variants", 0.5}, {"extended_p_square", 0.5}, ...
%!          {"weighted_extended_p_square", 0.5}, {"density"}, {"weighted_density"}, ...
%!          {"p_square_cumulative_distribution"}, {"weighted_p_square_cumulative_distribution"}}
%!   a = boost_accumulators_stream (c{1}{:});
%!   b = boost_accumulators_stream (c{1}{:});
%!   try
%!     merge (a, b);
%!     error ("merged");
%!   catch err
%!     pre = ["boost_accumulators_stream: streams of boost_accumulators_" c{1}{1} " cannot be merged: "];
%!     assert (strncmp (err.message, pre, numel (pre)), err.message);
%!   end_try_catch
%!   m = merge (a);
%!   assert (m != a);
%! endfor
%! a = boost_accumulators_stream ("density", 5, 2);
%! add (a, 1:3);
%! m = merge (a);
%! add (m, 4:9);  add (a, 4:9);
%! assert (result (m), result (a));

## Only streams of one function, options and weighting merge
%!test
%! p = "boost_accumulators_stream: ";
%! a = boost_accumulators_stream ("moment", 2);
%! fails_with (@() merge (a, boost_accumulators_stream ("count")),
%!             [p "stream 1 is a stream of boost_accumulators_moment and stream 2 one of boost_accumulators_count: only streams of one function merge"]);
%! fails_with (@() merge (a, a, boost_accumulators_stream ("moment", 3)),
%!             [p "stream 3 was made with other options than stream 1 (option 1 differs): only streams of one function with the same options merge"]);
%! t = boost_accumulators_stream ("tail");
%! fails_with (@() merge (t, boost_accumulators_stream ("tail", 10)),
%!             [p "stream 2 was made with 1 options and stream 1 with 0: only streams of one function with the same options merge"]);
%! u = boost_accumulators_stream ("mean_and_variants");
%! v = boost_accumulators_stream ("mean_and_variants");
%! add (u, 1);  add (v, 2, 1);
%! fails_with (@() merge (u, boost_accumulators_stream ("mean_and_variants"), v),
%!             [p "stream 3 came with WEIGHTS and an earlier one without: only streams fed alike merge"]);
%! fails_with (@() merge (u, 1), [p "merge takes streams only (argument 2 is a double)"]);
%! ## A stream not yet fed merges with either
%! m = merge (boost_accumulators_stream ("mean_and_variants"), v);
%! assert (result (m), boost_accumulators_mean_and_variants (2, 1));
%! assert (state (m).weights, "with");
%! assert (evalc ("disp (merge (a, a, a))"), "  <a stream of boost_accumulators_moment, 0 chunks added>\n");

## ---- Chunks: the function's checks, and a failed chunk changes nothing ----

%!function check_refused (s, chunk, msg)
%!  before = result (s);
%!  fails_with (@() add (s, chunk{:}), msg);
%!  assert (result (s), before);
%!endfunction

%!test
%! s = boost_accumulators_stream ("moment", 2);
%! add (s, [1, 2]);
%! m = "boost_accumulators_moment: DATA must be a numeric matrix";
%! for c = {{{1}}, {"ab"}, {[1+2i, 3]}, {struct("a", 1)}, {@sin}}
%!   check_refused (s, c{1}, m);
%! endfor
%! check_refused (s, {[3, 4], [1, 1]}, "boost_accumulators_stream: boost_accumulators_moment takes no WEIGHTS");
%! add (s, [3, NaN; 4, 5]);
%! assert (result (s), boost_accumulators_moment ([1, 2, 3, 4, NaN, 5], 2));

%!test
%! s = boost_accumulators_stream ("weighted_mean_and_variants");
%! add (s, [1, 2, 3], [1, 1, 2]);
%! p = "boost_accumulators_weighted_mean_and_variants: ";
%! check_refused (s, {[4, 5]}, "boost_accumulators_stream: boost_accumulators_weighted_mean_and_variants needs WEIGHTS with every chunk");
%! check_refused (s, {[4, 5], [1, 1, 1]}, [p "WEIGHTS must have the same number of elements as DATA"]);
%! check_refused (s, {[4, 5], {1, 1}}, [p "WEIGHTS must be a numeric matrix"]);
%! check_refused (s, {[4, 5], [1, 1i]}, [p "WEIGHTS must be a numeric matrix"]);
%! check_refused (s, {{4, 5}, [1, 1, 1]}, [p "DATA must be a numeric matrix"]);
%! add (s, [4; 5], [2, NaN]);
%! assert (result (s), boost_accumulators_weighted_mean_and_variants ([1, 2, 3, 4, 5], [1, 1, 2, 2, NaN]));

%!test
%! s = boost_accumulators_stream ("covariance");
%! add (s, [1, 2; 1, 4]);
%! m = "boost_accumulators_covariance: DATA must have at least 2 columns";
%! check_refused (s, {[1; 2; 3]}, m);
%! check_refused (s, {[]}, m);
%! check_refused (s, {zeros(5, 0)}, m);
%! check_refused (s, {[1, 2; 3, 4], [1, 1]}, "boost_accumulators_stream: boost_accumulators_covariance takes no WEIGHTS");
%! add (s, zeros (0, 2));  add (s, [2, 3, 9; 6, 1, NaN]);
%! assert (result (s), -1.75);

%!test
%! s = boost_accumulators_stream ("weighted_extended_p_square", [0.9, 0.1]);
%! add (s, [1, 2, 3], [1, 1, 2]);
%! p = "boost_accumulators_weighted_extended_p_square: ";
%! check_refused (s, {[4, 5], [1, 1, 1]}, [p "WEIGHTS must have the same number of elements as DATA"]);
%! check_refused (s, {[4, 5], "ab"}, [p "WEIGHTS must be a numeric array"]);
%! check_refused (s, {{4, 5}, [1, 1]}, [p "DATA must be a numeric array"]);
%! add (s, [4, 5, 6, 7], [2, NaN, 1, 1]);
%! assert (result (s), boost_accumulators_weighted_extended_p_square (1:7, [0.9, 0.1], [1, 1, 2, 2, NaN, 1, 1]));
%!test
%! s = boost_accumulators_stream ("weighted_covariance");
%! add (s, [1, 2; 1, 4], [1; 2]);
%! p = "boost_accumulators_weighted_covariance: ";
%! check_refused (s, {[2, 3; 6, 1], [1, 1, 1]}, [p "WEIGHTS must have the same number of elements as DATA rows"]);
%! check_refused (s, {[2; 3], [1, 1]}, [p "DATA must have at least 2 columns"]);
%! check_refused (s, {[2, 3]}, "boost_accumulators_stream: the first non-empty chunk of this stream came with WEIGHTS, so each of its chunks must have them");
%! add (s, [2, 3, 9; 6, 1, NaN], [3, 1]);
%! assert (result (s), boost_accumulators_weighted_covariance ([1, 2; 1, 4; 2, 3; 6, 1], [1, 2, 3, 1]));

## Reading leaves the estimator as it was: the density median, whose
## read-out in Boost adds to a sum kept in the set, read between chunks,
## before and after its cache fills
%!test
%! x = [3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4, 6, 2, 6];
%! s = boost_accumulators_stream ("median_and_variants", 5, 4);
%! for k = 1:numel (x)
%!   add (s, x(k));
%!   r = result (s);
%!   assert (result (s), r);
%!   assert (r, boost_accumulators_median_and_variants (x(1:k), 5, 4));
%! endfor
## The checks of chunks of the row and weight readers of the tail family
%!test
%! s = boost_accumulators_stream ("tail_variate", 3, "left");
%! add (s, [1, 10; 2, 20]);
%! check_refused (s, {[1; 2]}, "boost_accumulators_tail_variate: DATA must have at least 2 columns (value and covariate)");
%! add (s, [0, 5; NaN, 1; -1, 7]);
%! assert (result (s), boost_accumulators_tail_variate ([1, 10; 2, 20; 0, 5; NaN, 1; -1, 7], 3, "left"));
%! s = boost_accumulators_stream ("peaks_over_threshold_and_variants", 0.5);
%! add (s, [1, 2, 3], [1, 1, 1]);
%! check_refused (s, {[4, 5], {1, 1}}, "boost_accumulators_peaks_over_threshold_and_variants: WEIGHTS must be a numeric vector");
%! check_refused (s, {[4, 5]}, "boost_accumulators_stream: the first non-empty chunk of this stream came with WEIGHTS, so each of its chunks must have them");

## Optional WEIGHTS: the first chunk that passes its checks decides
%!test
%! s = boost_accumulators_stream ("mean_and_variants");
%! check_refused (s, {[1, 2], [1, 1, 1]}, "boost_accumulators_mean_and_variants: WEIGHTS must have the same number of elements as DATA");
%! add (s, [1, 2]);
%! check_refused (s, {[3, 4], [1, 1]}, "boost_accumulators_stream: the first non-empty chunk of this stream came without WEIGHTS, so none of its chunks may have them");
%! add (s, []);
%! assert (result (s), boost_accumulators_mean_and_variants ([1, 2]));
%!test
%! s = boost_accumulators_stream ("sum_and_variants");
%! add (s, [], []);
%! add (s, [3, 4], [2, 1]);
%! check_refused (s, {[3, 4]}, "boost_accumulators_stream: the first non-empty chunk of this stream came with WEIGHTS, so each of its chunks must have them");
%! assert (result (s), boost_accumulators_sum_and_variants ([3, 4], [2, 1]));
## An empty chunk decides nothing, with WEIGHTS or without; until a chunk
## with elements comes, the result has the form of the last empty chunk's
%!test
%! for name = {"sum_and_variants", "mean_and_variants"}
%!   f = str2func (["boost_accumulators_" name{1}]);
%!   s = boost_accumulators_stream (name{1});
%!   add (s, [], []);
%!   assert (result (s), f ([], []));
%!   add (s, zeros (0, 3));
%!   assert (result (s), f ([]));
%!   add (s, [], zeros (1, 0));
%!   add (s, [3, 4]);
%!   assert (result (s), f ([3, 4]));
%!   s = boost_accumulators_stream (name{1});
%!   add (s, []);
%!   add (s, [3, 4], [2, 1]);
%!   add (s, [], []);
%!   assert (result (s), f ([3, 4], [2, 1]));
%! endfor
## A stream fed only empty chunks stays undecided through its state and a
## merge, its result in the form of the last empty chunk; a state that
## claims that form before any chunk is refused
%!test
%! f = @boost_accumulators_mean_and_variants;
%! s = boost_accumulators_stream ("mean_and_variants");
%! add (s, [], []);
%! st = state (s);
%! assert (st.weights, "undecided, with");
%! t = boost_accumulators_stream (st);
%! assert (result (t), f ([], []));
%! u = boost_accumulators_stream ("mean_and_variants");
%! add (u, []);
%! assert (result (merge (u, s)), f ([], []));
%! assert (result (merge (s, u)), f ([]));
%! add (t, [3, 4]);
%! assert (result (t), f ([3, 4]));
%! st.chunks = 0;
%! st = __boost_accumulators_stream__ ("seal", st);
%! assert (st.weights, "undecided, with");
%! fail ("boost_accumulators_stream (st)", "its field 'weights' does not fit");
## Before any chunk: the function's value for no data, without WEIGHTS
%!assert (result (boost_accumulators_stream ("mean_and_variants")), boost_accumulators_mean_and_variants ([]))

## The no-sample check is the function's, made when the result is read
%!test
%! s = boost_accumulators_stream ("weighted_mean_and_variants");
%! add (s, [NaN, 1], [1, NaN]);
%! fails_with (@() result (s), "boost_accumulators_weighted_mean_and_variants: DATA contains only NaN values");
%! add (s, 2, 3);
%! assert (s.result ().weighted_mean, 2);

%!error <boost_accumulators_stream: add takes DATA, or DATA and WEIGHTS> add (boost_accumulators_stream ("count"))
## Octave 7 and later refuse the extra input at the method call; Octave 6
## hands it on, and the registry refuses it.
%!error <called with too many inputs|add takes DATA, or DATA and WEIGHTS> add (boost_accumulators_stream ("count"), 1, 2, 3)

## ---- Lifetime ---------------------------------------------------------------

## A copy is the same stream; the estimator goes with the last reference
%!test
%! s = boost_accumulators_stream ("count");
%! s2 = s;
%! add (s2, [1, 2]);  add (s, 3);
%! assert (result (s), 3);
%! id = s.id;
%! clear s
%! assert (result (s2), 3);
%! clear s2
%! fails_with (@() __boost_accumulators_stream__ ("result", id),
%!             "boost_accumulators_stream: this stream no longer exists (it was deleted, or cleared by 'clear all' or 'clear functions')");

%!test
%! s = boost_accumulators_stream ("max");
%! add (s, 1);
%! delete (s);
%! m = "boost_accumulators_stream: this stream no longer exists (it was deleted, or cleared by 'clear all' or 'clear functions')";
%! for op = {@() add (s, 1), @() result (s), @() s.add (1), @() s.result ()}
%!   fails_with (op{1}, m);
%! endfor
%! delete (s);   # a second delete does nothing
%! assert (strtrim (evalc ("disp (s)")), "<a stream that no longer exists>");

## Ids are never given twice
%!test
%! a = boost_accumulators_stream ("count");
%! b = boost_accumulators_stream ("count");
%! assert (a.id(1), b.id(1));
%! assert (a.id(2) != b.id(2));
%! id = b.id;
%! clear b
%! c = boost_accumulators_stream ("count");
%! assert (c.id(2) != id(2));

%!test
%! s = boost_accumulators_stream ("boost_accumulators_weighted_mean_and_variants");
%! assert (evalc ("disp (s)"), "  <a stream of boost_accumulators_weighted_mean_and_variants, 0 chunks added with WEIGHTS>\n");
%! add (s, 1, 1);
%! assert (evalc ("disp (s)"), "  <a stream of boost_accumulators_weighted_mean_and_variants, 1 chunk added with WEIGHTS>\n");

## Streams are equal when they are one stream
%!test
%! s = boost_accumulators_stream ("count");
%! t = s;
%! u = boost_accumulators_stream ("count");
%! assert (s == t);
%! assert (! (s == u));
%! assert (s != u);
%! assert (isequal (s, t, s));
%! assert (! isequal (s, u));
%! assert (! isequal (s, 1));
%! assert (! isequal (1, s));
%! assert (isequaln (s, t));
%!test
%! warning ("off", "Octave:classdef-to-struct", "local");
%! fails_with (@() struct (boost_accumulators_stream ("count")),
%!             "boost_accumulators_stream: a stream cannot be saved or turned into a struct as it is; save its state instead: st = state (s), and rebuild the stream with boost_accumulators_stream (st)");

## ---- State: a stream as a value, and back ---------------------------------

## The state is a plain struct; it survives save and load in every format,
## and the stream rebuilt from it goes on as the stream it was taken from
%!test
%! s = boost_accumulators_stream ("tail_variate", 4, "left");
%! x = [randn(50, 1), (1:50)'];
%! add (s, x(1:20, :));
%! st = state (s);
%! assert (fieldnames (st)', {"format", "version", "function", "options", ...
%!                            "weights", "chunks", "boost", "data", "checksum"});
%! assert (st.function, "boost_accumulators_tail_variate");
%! assert (st.options, {4, "left"});
%! assert (class (st.data), "uint8");
%! formats = {"-text", "-binary", "-v7", "-v6"};
%! if (__octave_config_info__ ("build_features").HDF5)
%!   formats{end+1} = "-hdf5";
%! endif
%! add (s, x(21:end, :));
%! f = tempname ();
%! unwind_protect
%!   for fmt = formats
%!     save (fmt{1}, f, "st");
%!     t = boost_accumulators_stream (load (f).st);
%!     assert (evalc ("disp (t)"), "  <a stream of boost_accumulators_tail_variate, 1 chunk added>\n");
%!     add (t, x(21:end, :));
%!     assert (result (t), result (s));
%!     assert (result (t), boost_accumulators_tail_variate (x, 4, "left"));
%!   endfor
%! unwind_protect_cleanup
%!   unlink (f);
%! end_unwind_protect

## States written by earlier releases (version 1, whose checksum takes the
## data's words in one lane) are still read and go on
%!test
%! st = struct ("format", "boost_accumulators_stream state", "version", 1, ...
%!              "function", "boost_accumulators_tail_variate", ...
%!              "options", {{3}}, "weights", "without", "chunks", 1, ...
%!              "boost", 107400, "checksum", "ab92a6027983fbcd");
%! st.data = uint8 ([1 117 5 0 0 0 0 0 0 0 1 117 3 0 0 0 0 0 0 0 1 117 5 0 0 0 0 0 0 0 2 118 100 3 0 0 0 0 0 0 0 0 0 0 0 0 0 8 64 0 0 0 0 0 0 20 64 0 0 0 0 0 0 16 64 2 118 100 3 0 0 0 0 0 0 0 0 0 0 0 0 0 62 64 0 0 0 0 0 0 73 64 0 0 0 0 0 0 68 64 2 118 117 3 0 0 0 0 0 0 0 2 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 3 0 0 0 0 0 0 0]);
%! x = [1 10; 5 50; 3 30; 4 40; 2 20; 4.5 45; 6 60];
%! s = boost_accumulators_stream (st);
%! add (s, x(6:end, :));
%! assert (result (s), boost_accumulators_tail_variate (x, 3));
%! assert (state (s).version, 2);
%! st.data(end) = 2;
%! fail ("boost_accumulators_stream (st)", "its checksum does not match");

## Taking the state changes nothing; a state of a stream with optional
## WEIGHTS before its first chunk leaves the choice open
%!test
%! s = boost_accumulators_stream ("mean_and_variants");
%! st = state (s);
%! assert (st.weights, "undecided");
%! t = boost_accumulators_stream (st);
%! add (t, [1, 2], [3, 1]);
%! add (s, 4);
%! assert (result (t), boost_accumulators_mean_and_variants ([1, 2], [3, 1]));
%! assert (state (s).weights, "without");
%!error <boost_accumulators_stream: a stream rebuilt from its STATE takes no options> boost_accumulators_stream (state (boost_accumulators_stream ("count")), 1)

## A state is input from outside: whatever is wrong with it is named, and
## nothing is made.  (seal makes a forged state's checksum fit, so that the
## checks behind the checksum are reached.)
%!function st = forged (st, varargin)
%!  for i = 1:2:numel (varargin)
%!    st.(varargin{i}) = varargin{i+1};
%!  endfor
%!  st = __boost_accumulators_stream__ ("seal", st);
%!endfunction
%!test
%! s = boost_accumulators_stream ("tail", 3);
%! add (s, 1:10);
%! st = state (s);
%! m = state (boost_accumulators_stream ("moment", 2));
%! d = st.data;
%! p = "boost_accumulators_stream: STATE ";
%! cases = {
%!   {[st, st], [p "must be a stream's state, a scalar struct made by state (S)"]},
%!   {rmfield(st, "checksum"), [p "is not a stream's state: it has no field 'checksum'"]},
%!   {setfield(st, "extra", 1), [p "is not a stream's state: it has a field 'extra' that no state has"]},
%!   {setfield(st, "format", "x"), [p "is not a stream's state: its format is not 'boost_accumulators_stream state'"]},
%!   {setfield(st, "version", 3), [p "is of version 3, which this package cannot read (it reads versions 1 to 2)"]},
%!   {setfield(st, "version", "1"), [p "is not a stream's state: its field 'version' is not a number"]},
%!   {setfield(st, "chunks", -1), [p "is not a stream's state: its field 'chunks' is not a whole number from 0 to 2^53"]},
%!   {setfield(st, "data", double(d)), [p "is not a stream's state: its field 'data' is not a uint8 row"]},
%!   {setfield(st, "options", [3, 1]), [p "is not a stream's state: its field 'options' is not a cell row"]},
%!   {setfield(st, "weights", "maybe"), [p "is not a stream's state: its field 'weights' is not 'with', 'without', 'undecided' or 'undecided, with'"]},
%!   {setfield(st, "function", "boost_accumulators_foo"), [p "names no statistics function that has a stream ('boost_accumulators_foo')"]},
%!   ## Altered without a new checksum: any byte, any field
%!   {setfield(st, "data", [d(1:end-1), bitxor(d(end), 1)]), [p "was altered or damaged: its checksum does not match its contents"]},
%!   {setfield(st, "data", d(1:end-1)), [p "was altered or damaged: its checksum does not match its contents"]},
%!   {setfield(st, "options", {4}), [p "was altered or damaged: its checksum does not match its contents"]},
%!   {setfield(st, "function", "boost_accumulators_max"), [p "was altered or damaged: its checksum does not match its contents"]},
%!   {setfield(st, "weights", "with"), [p "was altered or damaged: its checksum does not match its contents"]},
%!   ## Forged with a checksum that fits
%!   {forged(st, "weights", "with"), [p "is not a stream's state: its field 'weights' does not fit boost_accumulators_tail"]},
%!   {forged(st, "data", d(1:end-1)), [p "cannot be read: a length claims more entries than the data hold (at byte 59 of its data)"]},
%!   {forged(st, "data", [d, uint8(0)]), [p "cannot be read: its data hold 1 bytes more than the estimator of boost_accumulators_tail"]},
%!   {forged(st, "options", {1e15}), "boost_accumulators_tail: CACHE_SIZE is too large for the memory of this machine"},
%!   {forged(st, "options", {4}), [p "cannot be read: a vector's length differs from the one its options give (at byte 59 of its data)"]},
%!   {forged(m, "function", "boost_accumulators_tail", "options", {}), [p "cannot be read: a field of type 'd' where this estimator holds one of type 'b' (at byte 10 of its data: the state of another estimator, or of a Boost whose layout differs)"]},
%!   {forged(st, "options", {0}), "boost_accumulators_tail: CACHE_SIZE must be a positive integer"}};
%! for c = cases'
%!   fails_with (@() boost_accumulators_stream (c{1}{1}), c{1}{2});
%! endfor
%! ## A length that claims gigabytes, and an index outside the tail
%! e = d;
%! e(17:24) = 255;
%! fails_with (@() boost_accumulators_stream (forged (st, "data", e)),
%!             [p "cannot be read: a length claims more entries than the data hold (at byte 24 of its data)"]);
%! e = d;
%! e(25) = 7;
%! fails_with (@() boost_accumulators_stream (forged (st, "data", e)),
%!             [p "cannot be read: a tail's index points outside its entries or twice to one (at byte " num2str(numel (d)) " of its data)"]);
%! ## A tail of 2 entries in 3 slots whose index names the empty slot
%! s2 = boost_accumulators_stream ("tail", 3);
%! add (s2, [1 2]);
%! st2 = state (s2);
%! e = st2.data;
%! e(25) = 2;
%! fails_with (@() boost_accumulators_stream (forged (st2, "data", e)),
%!             [p "cannot be read: a tail's index points outside its entries or twice to one (at byte " num2str(numel (e)) " of its data)"]);
%! assert (result (boost_accumulators_stream (st)), boost_accumulators_tail (1:10, 3));

## A tail-variate store is checked row by row as it is read: two rows
## swapped out of heap order, and a row fed after the count of rows fed
%!test
%! s = boost_accumulators_stream ("tail_variate", 3);
%! add (s, [1 10; 2 20; 3 30; 0.5 5]);
%! st = state (s);
%! d = st.data;
%! at = @(x) strfind (char (d), char (typecast (x, "uint8")));
%! p = ["boost_accumulators_stream: STATE cannot be read: the tail store ", ...
%!      "%s (at byte " num2str(numel (d)) " of its data)"];
%! e = d;
%! i = at (1);
%! j = at (3);
%! e([i:i+7, j:j+7]) = d([j:j+7, i:i+7]);
%! fails_with (@() boost_accumulators_stream (forged (st, "data", e)),
%!             sprintf (p, "is not in heap order"));
%! e = d;
%! e(at (uint64 (2))) = 4;
%! fails_with (@() boost_accumulators_stream (forged (st, "data", e)),
%!             sprintf (p, "holds a row not yet fed"));
%! r = boost_accumulators_stream (st);
%! add (r, [4 40]);
%! assert (result (r), boost_accumulators_tail_variate ([1 10; 2 20; 3 30; 0.5 5; 4 40], 3));

## save of the stream object: where Octave saves it, it goes through its
## state and comes back a stream that goes on; elsewhere the refusal says
## to save the state (MAT files, and the text and binary formats of Octave
## 11) or is Octave's own (text and binary formats, which Octave 7 and 9
## refuse for every classdef object)
%!test
%! s = boost_accumulators_stream ("count");
%! add (s, [1, 2]);
%! f = [tempname() ".mat"];
%! warning ("off", "Octave:classdef-to-struct", "local");
%! unwind_protect
%!   for fmt = {"-v7", "-v6", "-text", "-binary"}
%!     try
%!       save (fmt{1}, f, "s");
%!       saved = true;
%!     catch err
%!       saved = false;
%!       refusal = "boost_accumulators_stream: a stream cannot be saved or turned into a struct as it is; save its state instead: st = state (s), and rebuild the stream with boost_accumulators_stream (st)";
%!       if (any (strcmp (fmt{1}, {"-v7", "-v6"})))
%!         assert (err.message, refusal);
%!       else
%!         ## Octave 7 and 9 refuse every classdef object in these formats;
%!         ## Octave 11 turns it into a struct, which the class refuses
%!         assert (strcmp (err.message, refusal) || ! isempty (strfind (err.message, "wrong type argument 'object'")), err.message);
%!       endif
%!     end_try_catch
%!     if (saved)
%!       t = load (f).s;
%!       assert (isa (t, "boost_accumulators_stream"), "save %s wrote the stream as something else", fmt{1});
%!       add (t, 3);
%!       assert (result (t), 3);
%!     endif
%!   endfor
%! unwind_protect_cleanup
%!   if (exist (f, "file"))
%!     unlink (f);
%!   endif
%! end_unwind_protect
%! add (s, 1);
%! assert (result (s), 3);
%! ## Streams form no arrays: the warning (and, where Octave keeps it, the
%! ## error) says so
%! m = "boost_accumulators_stream: streams cannot be put into an array; keep them in a cell array ({s1, s2}), or merge them into one with merge (s1, s2)";
%! for op = {@() [s, s], @() [s; s]}
%!   lastwarn ("");
%!   try
%!     op{1} ();
%!     error ("no error");
%!   catch err
%!     ## Octave 7 and later replace the method's error by their own, which
%!     ## Octave 11 prefixes with "cat: "
%!     assert (strcmp (err.message, m) || ! isempty (regexp (err.message, 'boost_accumulators_stream/(horz|vert)cat method failed$', "once")), err.message);
%!   end_try_catch
%!   assert (lastwarn (), m);
%! endfor

## The estimator only, never the data: many chunks, no growth
%!test
%! if (! exist ("/proc/self/status", "file"))
%!   return;
%! endif
%! rss = @() sscanf (fileread ("/proc/self/status")(strfind (fileread ("/proc/self/status"), "VmRSS:") + 6:end), "%d", 1);
%! x = randn (1e4, 1);
%! xx = [x, x];
%! s = boost_accumulators_stream ("covariance");
%! t = boost_accumulators_stream ("mean_and_variants");
%! add (s, xx);  add (t, x, x);
%! before = rss ();
%! for i = 1:2000          # 2 x 320 MB of chunks
%!   ## Changed in place: a copy would be made, and memory would grow, only
%!   ## if a stream still held the chunk before.
%!   xx(1) = i;
%!   x(1) = i;
%!   add (s, xx);
%!   add (t, x, x);
%! endfor
%! assert (rss () - before < 16e3);   # kB
%! assert (result (t).count, 2001e4);

## A stream cleared from memory with its registry ('clear functions', 'clear
## all') is an error to use; new streams work as before.  (Last of the
## tests: the clearing takes the helpers of this file with it.  Where Octave
## keeps the registry's module in memory, as it does under the sanitizers,
## the streams are kept too and go on working.)
%!test
%! m = "boost_accumulators_stream: this stream no longer exists (it was deleted, or cleared by 'clear all' or 'clear functions')";
%! s = boost_accumulators_stream ("count");
%! add (s, [1, 2]);
%! for clearing = {"clear functions", "clear all"}
%!   token = s.id(1);
%!   evalin ("base", clearing{1});
%!   ## The dot form loads the class again.  (Called as functions before
%!   ## that, the methods are reached through @boost_accumulators_stream/.)
%!   try
%!     s.add (1);
%!     err.message = "";
%!   catch err
%!   end_try_catch
%!   u = boost_accumulators_stream ("count");
%!   add (u, [1, NaN, 3]);
%!   assert (result (u), 2);
%!   if (u.id(1) != token)   # the registry was unloaded and loaded again
%!     assert (err.message, m);
%!     for op = {@() add (s, 1), @() result (s), @() s.result ()}
%!       try
%!         op{1} ();
%!         error ("no error");
%!       catch err
%!         assert (err.message, m);
%!       end_try_catch
%!     endfor
%!   else
%!     assert (err.message, "");
%!     assert (result (s), 3);
%!   endif
%!   s = u;
%! endfor
