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

// The estimator of tail_variate: the most extreme rows, kept in a bounded
// store.  Its read-out empties the store: it reads a copy.

#include "../estimator.h"
#include "../merge.h"
#include "../tail.h"

#include <algorithm>

using namespace boost::accumulators;

namespace boost_oct
{
  namespace estimators
  {
    namespace
    {
      template <typename LR>
      class tail_variate_estimator final
        : public copyable<tail_variate_estimator<LR>>
      {
      public:
        tail_variate_estimator (std::uint64_t cache, octave_idx_type rows)
          : m_cost (intake::log_cost (rows < 0 ? cache
                                      : std::min<std::uint64_t> (cache,
                                                                 rows))),
            m_keeper (cache, rows)
        { }

        void add (const NDArray& data, const NDArray *) override
        {
          m_fed += intake::each_row (data, m_keeper, m_cost);
        }

        octave_value result (const char *who, bool) override
        {
          intake::require_samples (who, m_fed,
                                   "DATA contains no valid (non-NaN) rows");
          intake::tail_keeper<LR> keeper = m_keeper;
          NDArray values, covariates;
          keeper.take (values, covariates);
          return intake::record ()
            .add ("tail", values)
            .add ("tail_variate", covariates)
            .add_text ("tail_type",
                       intake::side_name (std::is_same<LR, left>::value
                                          ? intake::tail_side::left
                                          : intake::tail_side::right))
            .add ("count", static_cast<double> (values.numel ()));
        }

        void merge (const estimator& other, const char *) override
        {
          const auto& o = same<tail_variate_estimator> (other);
          m_keeper.merge (o.m_keeper);
          m_fed += o.m_fed;
        }

        void exchange (state_archive& ar) override
        {
          ar & m_fed & m_keeper;
        }

      private:
        std::uint64_t m_cost;
        std::uint64_t m_fed = 0;
        intake::tail_keeper<LR> m_keeper;
      };

      std::unique_ptr<estimator>
      make_tail_variate (const char *who, const octave_value_list& options,
                         const NDArray *whole)
      {
        const std::uint64_t cache
          = intake::cache_size (who, options, 0, 10,
                                "CACHE_SIZE must be a positive integer", 0,
                                intake::conversion::with_message);
        const intake::tail_side s
          = intake::side (who, options, 1, intake::conversion::with_message);
        const octave_idx_type rows = whole ? whole->rows () : -1;
        return intake::with_side (s, [&] (auto lr)
        {
          return std::unique_ptr<estimator>
            (new tail_variate_estimator<decltype (lr)> (cache, rows));
        });
      }

      kind
      tail_variate_kind ()
      {
        kind k = kind ("boost_accumulators_tail_variate", make_tail_variate)
                   .options (0, 2).row_reader ();
        k.columns_msg
          = "DATA must have at least 2 columns (value and covariate)";
        return k;
      }
    }

    extern const kind tail_variate = tail_variate_kind ();
  }
}
