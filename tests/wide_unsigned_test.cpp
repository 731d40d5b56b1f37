// The two-word numbers of the software format against the compiler's own
// 128-bit integers, over random operands weighted toward the edges: every
// operation the format takes gives the same bits.
#include "console/wide_unsigned.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

using console::wide::Words;
__extension__ typedef unsigned __int128 Native;

Native To_Native(Words W) { return (static_cast<Native>(W.High) << 64) | W.Low; }

// Runs of ones and zeros at either end, and plain random words.
std::uint64_t Word(std::mt19937_64& Random) {
  switch (Random() % 4) {
    case 0: return ~std::uint64_t{0} >> (Random() % 64);
    case 1: return ~std::uint64_t{0} << (Random() % 64);
    case 2: return Random() % 4;
    default: return Random();
  }
}

TEST(Wide_Words, Operations_Match_The_Compilers_128_Bit_Integers) {
  std::mt19937_64 Random(128);
  for (int K = 0; K < 1000000; ++K) {
    const Words A{Word(Random), Word(Random)}, B{Word(Random), Word(Random)};
    const Native X = To_Native(A), Y = To_Native(B);
    const int N = static_cast<int>(Random() % 128);
    ASSERT_EQ(To_Native(A << N), X << N) << K;
    ASSERT_EQ(To_Native(A >> N), X >> N) << K;
    // A shift within a word.
    const int Within = 1 + N % 63;
    ASSERT_EQ(To_Native(console::wide::Shifted_In_Words(A, Within)), X << Within) << K;
    ASSERT_EQ(To_Native(A + B), X + Y) << K;
    ASSERT_EQ(To_Native(A - B), X - Y) << K;
    ASSERT_EQ(To_Native(A & B), X & Y) << K;
    ASSERT_EQ(To_Native(A | B), X | Y) << K;
    ASSERT_EQ(A == B, X == Y) << K;
    // Equal in both words, and unequal in either alone.
    ASSERT_TRUE(A == Words(A.High, A.Low)) << K;
    ASSERT_FALSE(A == Words(A.High ^ (B.Low | 1), A.Low)) << K;
    ASSERT_FALSE(A == Words(A.High, A.Low ^ (B.High | 1))) << K;
    // The product of two 64-bit values.
    ASSERT_EQ(To_Native(console::wide::Product_In_Words(A.Low, B.Low)), static_cast<Native>(A.Low) * B.Low)
        << K;
    // The product of a 64-bit value and one below 2^32: a base or any.
    const auto Short = static_cast<std::uint32_t>(K % 2 == 0 ? 2 + Random() % 15 : B.High);
    ASSERT_EQ(To_Native(console::wide::Short_Product_In_Words(A.Low, Short)),
              static_cast<Native>(A.Low) * Short)
        << K;
    // A quotient that fits 64 bits: the high word below the divisor.
    const std::uint64_t D = B.Low | 1;
    const Native Dividend = (static_cast<Native>(A.High % D) << 64) | A.Low;
    ASSERT_EQ(console::wide::Quotient_In_Words(static_cast<std::uint64_t>(Dividend >> 64),
                                               static_cast<std::uint64_t>(Dividend), D),
              static_cast<std::uint64_t>(Dividend / D))
        << K;
  }
}

}  // namespace
