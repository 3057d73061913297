// Headers every chrono module includes, precompiled once.
#include <octave/oct.h>
#include <boost/chrono.hpp>
