/*
 * Builds the duration record, a struct of a nanosecond count and the unit name.
 */
#include "duration_record.h"

#include "../frame/frame.h"

octave_scalar_map
duration_record (std::int64_t ns)
{
  octave_scalar_map m;
  m.setfield ("count", double (ns));
  m.setfield ("unit", boost_oct::text_value ("nanoseconds"));
  return m;
}
