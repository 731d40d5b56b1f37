// The software extended format against the x87 unit: a million operations
// of each kind, weighted toward the hard cases, must give the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/soft_extended.hpp"
#include "extended_cases.hpp"

namespace {

using console::Soft_Extended;

// The x87 unit at 64-bit precision, round to nearest, exceptions masked,
// whichever format the build's Extended is.
void Set_X87_Mode() {
  unsigned short Word = 0x037F;
  __asm__ __volatile__("fldcw %0" : : "m"(Word));
}

long double Hard(const cases::Fields& F) {
  unsigned char Bytes[sizeof(long double)] = {};
  const std::uint16_t Sign_Exponent = static_cast<std::uint16_t>((F.Negative ? 0x8000u : 0u) | F.Biased);
  std::memcpy(Bytes, &F.Significand, 8);
  std::memcpy(Bytes + 8, &Sign_Exponent, 2);
  long double V;
  std::memcpy(&V, Bytes, sizeof V);
  return V;
}

bool Same(Soft_Extended S, long double H) {
  if (std::isnan(H)) return S.Is_Nan();
  std::uint64_t Significand;
  std::uint16_t Sign_Exponent;
  unsigned char Bytes[sizeof(long double)];
  std::memcpy(Bytes, &H, sizeof H);
  std::memcpy(&Significand, Bytes, 8);
  std::memcpy(&Sign_Exponent, Bytes + 8, 2);
  return S.Significand() == Significand &&
         (static_cast<unsigned>(S.Sign_Bit()) << 15 | S.Biased_Exponent()) == Sign_Exponent;
}

TEST(Soft_Extended, Operations_Match_The_X87_Unit) {
  Set_X87_Mode();
  cases::Generator Cases(21);
  long Checked = 0;
  for (int K = 0; K < 1000000; ++K) {
    const cases::Fields A = Cases.Operand(), B = Cases.Partner(A);
    const Soft_Extended X = Soft_Extended::From_Fields(A.Negative, A.Biased, A.Significand);
    const Soft_Extended Y = Soft_Extended::From_Fields(B.Negative, B.Biased, B.Significand);
    const volatile long double HX = Hard(A), HY = Hard(B);
    ASSERT_TRUE(Same(X + Y, HX + HY)) << K;
    ASSERT_TRUE(Same(X - Y, HX - HY)) << K;
    ASSERT_TRUE(Same(X * Y, HX * HY)) << K;
    ASSERT_TRUE(Same(X / Y, HX / HY)) << K;
    ASSERT_EQ(X < Y, HX < HY);
    ASSERT_EQ(X == Y, HX == HY);
    const float S = X.To_Single(), H = static_cast<float>(HX);
    ASSERT_TRUE(std::memcmp(&S, &H, 4) == 0 || (std::isnan(S) && std::isnan(H))) << K;
    ++Checked;
  }
  EXPECT_EQ(Checked, 1000000);
}

}  // namespace
