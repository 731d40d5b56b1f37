// The small types of the text layer: the counters of a stream and their
// saturating step, the widths of a field, the bases of a number.
#pragma once

#include <cstdint>

namespace console {

using Count = std::int32_t;           // 0 .. 2147483647
using Positive_Count = std::int32_t;  // 1 .. 2147483647
using Field = int;                    // 0 .. 255
using Number_Base = int;              // 2 .. 16

inline constexpr Count Count_Last = 2147483647;
inline constexpr Field Field_Last = 255;

// Counter steps that stop at the top of Count instead of wrapping. Both
// are counts, from 0 to the top, so that their sum never passes the top of
// a 32-bit unsigned whole number.
inline void Count_Up(Count& Counter, Count By = 1) noexcept {
  const std::uint32_t Sum = static_cast<std::uint32_t>(Counter) + static_cast<std::uint32_t>(By);
  Counter = Sum > std::uint32_t{Count_Last} ? Count_Last : static_cast<Count>(Sum);
}

}  // namespace console
