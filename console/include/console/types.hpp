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

// Counter steps that stop at the top of Count instead of wrapping.
inline void Count_Up(Count& Counter, Count By = 1) noexcept {
  Counter = (Counter > Count_Last - By) ? Count_Last : Counter + By;
}

}  // namespace console
