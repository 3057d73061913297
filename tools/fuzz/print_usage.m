## -*- texinfo -*-
## @deftypefn {} {} print_usage (@var{name})
## The fuzzer's stand-in for Octave's print_usage, which the modules call
## on a wrong argument count: it raises the same "Invalid call to NAME"
## error without rendering the help text (Octave's own runs makeinfo, about
## half a second a call, which would leave the fuzzer little time for
## anything else).  It is on the path of the fuzz processes only.
## @end deftypefn

function print_usage (name)
  if (nargin < 1)
    name = "function";
  endif
  error ("Octave:invalid-fun-call", "Invalid call to %s", name);
endfunction
