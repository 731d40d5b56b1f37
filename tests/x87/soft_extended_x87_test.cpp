// The software extended format against the x87 unit: a million operations
// of each kind, weighted toward the hard cases, must give the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/soft/extended_format.hpp"
#include "extended_cases.hpp"
#include "values.hpp"
#include "x87_fields.hpp"

namespace {

using Soft_Extended = console::soft::Extended;

TEST(Soft_Extended, Operations_Match_The_X87_Unit) {
  console::x87::Extended::Set_Mode();
  test::Case_Generator Cases(21);
  for (int K = 0; K < 1000000; ++K) {
    const test::Fields A = Cases.Operand(), B = Cases.Partner(A);
    const Soft_Extended X = Soft_Extended::From_Fields(A.Negative, A.Biased, A.Significand);
    const Soft_Extended Y = Soft_Extended::From_Fields(B.Negative, B.Biased, B.Significand);
    const volatile long double HX = test::X87_Value(A), HY = test::X87_Value(B);
    ASSERT_TRUE(test::Same_As_X87(X + Y, HX + HY)) << K;
    ASSERT_TRUE(test::Same_As_X87(X - Y, HX - HY)) << K;
    ASSERT_TRUE(test::Same_As_X87(X * Y, HX * HY)) << K;
    ASSERT_TRUE(test::Same_As_X87(X / Y, HX / HY)) << K;
    ASSERT_EQ(X < Y, HX < HY);
    ASSERT_EQ(X == Y, HX == HY);
    const float S = X.To_Single(), H = static_cast<float>(HX);
    ASSERT_TRUE(test::Same_Single(S, H)) << K;
  }
}

}  // namespace
