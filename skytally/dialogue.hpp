// The rainfall dialogue.
#pragma once

#include <cstdint>

namespace rainfall {

// Asks for the number of years, prompts for and reads twelve monthly
// figures a year (one full year at least), then prints the number of
// figures, their total and their average. Errors of the text layer pass
// out unhandled.
void skytally();

// Where the counters start: year 1, no figure yet. A test starts them near
// the top of their range to reach what happens there: a counter that
// would pass 2147483647 ends the run with CONSTRAINT_ERROR.
struct Dialogue_Start {
  std::int32_t Year = 1;
  std::int32_t Month_Count = 0;
};

void skytally(const Dialogue_Start& Start);

}  // namespace rainfall
