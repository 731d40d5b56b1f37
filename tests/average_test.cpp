#include "average.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using rainfall::Average;

struct Case {
  float Total;
  std::int32_t Count;
  float Expected;
};

// Expected quotients written out: the exact quotient rounded to single.
TEST(Average, Divides_In_The_Extended_Format) {
  const Case Cases[] = {
      {78.0f, 12, 6.5f},
      {16777216.0f, 12, 1398101.375f},
      {1.0f, 3, 0x1.555556p-2f},
      {-1.0f, 3, -0x1.555556p-2f},
      // Counts beyond 2^24 are not single-precision values: 16777217 would
      // become 16777216 and the quotient exactly 1; 100000003 would become
      // 100000000 and the quotient 0x1.43a1ecp-10.
      {16777216.0f, 16777217, 0x1.fffffep-1f},
      {123456.0f, 100000003, 0x1.43a1eap-10f},
      {3.0f, 2147483647, 0x1.8p-30f},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Average(C.Total, C.Count), C.Expected) << C.Total << " / " << C.Count;
  }
}

TEST(Average, Of_An_Infinite_Total_Is_That_Infinity) {
  const float Inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(Average(Inf, 12), Inf);
  EXPECT_EQ(Average(-Inf, 24), -Inf);
}

}  // namespace
