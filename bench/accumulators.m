## Times the basic statistics functions against the closest Octave
## built-ins and against bare C++ loops over the same Boost accumulator
## sets, on the same 10^7 doubles.  Run with `make bench`.

1;

n = 1e7;
reps = 15;
randn ("seed", 42);
x = randn (n, 1);

## name, our call, built-in call, bare loop ([] for none), goal for ours / built-in
rows = {
  "count",     @() boost_accumulators_count (x),             @() nnz (! isnan (x)),        [], 1.2
  "min",       @() boost_accumulators_min (x),               @() min (x),                  [], 1.2
  "max",       @() boost_accumulators_max (x),               @() max (x),                  [], 1.2
  "sum",       @() boost_accumulators_sum_and_variants (x),  @() sum (x),                  [], 1.2
  "mean",      @() boost_accumulators_mean_and_variants (x), @() mean (x),                 [], 1.2
  "variance",  @() boost_accumulators_variance_and_variants (x), @() var (x, 1),           [], 1
  "variance immediate", @() boost_accumulators_variance_and_variants (x, "immediate"), @() var (x, 1), [], 1
  "error_of_mean", @() boost_accumulators_error_of_mean (x), @() sqrt (var (x, 1) / (n - 1)), [], 1
  "moment 1",  @() boost_accumulators_moment (x, 1),         @() mean (x .^ 1),            [], 1
  "moment 2",  @() boost_accumulators_moment (x, 2),         @() mean (x .^ 2),            [], 1
  "moment 3",  @() boost_accumulators_moment (x, 3),         @() mean (x .^ 3),            [], 1
  "moment 4",  @() boost_accumulators_moment (x, 4),         @() mean (x .^ 4),            [], 1
  "moment 5",  @() boost_accumulators_moment (x, 5),         @() mean (x .^ 5),            [], 1
};

bench_table (sprintf ("Basic statistics, %d doubles", n), rows, reps);
