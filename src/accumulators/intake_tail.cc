// The tail side and the tail cache size.

#include "tail.h"

namespace boost_oct
{
  namespace intake
  {
    tail_side
    side (const char *who, const octave_value_list& args, int i,
          conversion conv)
    {
      return (word (who, args, i, {"right", "left"},
                    "TAIL_TYPE must be 'right' or 'left'", 0, conv)
              == 0 ? tail_side::right : tail_side::left);
    }

    const char *
    side_name (tail_side s)
    {
      return s == tail_side::right ? "right" : "left";
    }

    std::uint64_t
    cache_size (const char *who, const octave_value_list& args, int i,
                std::uint64_t dflt, const char *msg,
                std::uint64_t lower_bound, conversion conv)
    {
      const std::uint64_t n = counted (who, args, i, dflt, msg, lower_bound,
                                       conv);
      // The host clips 2^64 and beyond to 2^64 - 1; integer types always
      // fit.
      if (given (args, i) && ! args(i).isinteger ()
          && args(i).double_value () >= 0x1p64)
        fail (who, "%s", msg);
      return n;
    }
  }
}
