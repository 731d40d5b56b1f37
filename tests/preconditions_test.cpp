// The preconditions of the checked builds (debug, sanitizers, fuzzing): a
// broken one stops the program with its condition. The build says whether
// it is a checked one, so that a checked build whose checks were compiled
// out fails here.
#include <gtest/gtest.h>

#include <cstdint>

#include "console/wide_unsigned.hpp"

namespace {

// A dividend whose high word is not below the divisor: the quotient would
// not fit 64 bits. The operands come through volatiles, so that the calls
// happen when the test runs.
TEST(Preconditions_DeathTest, A_Quotient_Too_Wide_Stops_The_Program_In_A_Checked_Build) {
#if defined(SKYTALLY_CHECKED_BUILD) && !defined(SKYTALLY_CHECKS)
  FAIL() << "a checked build with its preconditions compiled out";
#elif defined(SKYTALLY_CHECKS)
  volatile std::uint64_t High = 5, Low = 0, D = 5;
  EXPECT_DEATH(static_cast<void>(console::wide::Narrow_Quotient(High, Low, D)),
               "precondition failed: High < D");
  EXPECT_DEATH(static_cast<void>(console::wide::Quotient_In_Words(High, Low, D)),
               "precondition failed: High < D");
#else
  GTEST_SKIP() << "the preconditions are compiled out of this build";
#endif
}

}  // namespace
