// The average of the dialogue's figures.
#pragma once

#include <cstdint>

#include "console/extended.hpp"

namespace rainfall {

// The total divided by the count in the extended format (the count
// converted without loss), then rounded once more, to single precision.
inline float Average(float Total, std::int32_t Count) noexcept {
  return (console::Extended::From_Single(Total) / console::Extended::From_Integer(Count)).To_Single();
}

}  // namespace rainfall
