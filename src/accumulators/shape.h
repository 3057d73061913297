// Shape measures (skewness, kurtosis) of samples that are all equal.
//
// Boost computes them from the raw moments as (central moment) / variance
// to a power.  For equal samples that variance is 0 only when the moments
// happen to round exactly; otherwise it is a rounding residue of either
// sign, and the quotient comes out as a huge number or an infinity instead
// of the NaN of 0/0.  The pass therefore notes whether every kept sample
// equals the first one, and such a sample set (one sample, or none, too)
// reports NaN.

#ifndef BOOST_OCT_SHAPE_H
#define BOOST_OCT_SHAPE_H

#include <limits>

namespace boost_oct
{
  namespace intake
  {
    // Fed each kept sample alongside the set; tells whether all were equal.
    class equal_watch
    {
    public:
      void operator () (double x)
      {
        if (! m_started)
          {
            m_first = x;
            m_started = true;
          }
        m_differs |= (x != m_first);
      }

      // VALUE, or NaN when every kept sample was equal (or none was kept).
      double shape_or_nan (double value) const
      {
        return m_differs ? value : std::numeric_limits<double>::quiet_NaN ();
      }

    private:
      double m_first = 0;
      bool m_started = false;
      bool m_differs = false;
    };
  }
}

#endif
