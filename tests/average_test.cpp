#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "average.hpp"

namespace {

TEST(Average, Divides_In_The_Extended_Format) {
  // Up to 2^24 every count is exact in single precision: plain division.
  EXPECT_EQ(Average(78.0f, 12), 6.5f);
  EXPECT_EQ(Average(16777216.0f, 12), 1398101.375f);
  EXPECT_EQ(Average(1.0f, 3), 1.0f / 3.0f);
  // 16777217 is not a single-precision value: converted to single it would
  // become 16777216 and the quotient exactly 1.
  EXPECT_EQ(Average(16777216.0f, 16777217), std::nextafter(1.0f, 0.0f));
  EXPECT_EQ(16777216.0f / static_cast<float>(16777217), 1.0f);
  EXPECT_EQ(Average(3.0f, 2147483647), static_cast<float>(3.0L / 2147483647.0L));
}

TEST(Average, Of_An_Infinite_Total_Is_That_Infinity) {
  const float Inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(Average(Inf, 12), Inf);
  EXPECT_EQ(Average(-Inf, 24), -Inf);
}

}  // namespace
