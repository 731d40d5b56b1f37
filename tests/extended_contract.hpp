// The contract of the extended format (console/extended.hpp), one suite
// for every implementation in the build: each instantiates it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "console/extended.hpp"

// Holds a number format to arithmetic with a 64-bit significand: exact conversions in, one
// rounding per operation with ties to even, IEEE special values and a table of powers of ten. The
// fixture keeps no state; the format comes in as the type parameter, and each test calls its
// Set_Mode before any arithmetic. Expected values are mostly whole numbers read back through
// Truncate, so a wrong last bit shows as a wrong integer.
template <class Format>
class Extended_Contract : public ::testing::Test {};
TYPED_TEST_SUITE_P(Extended_Contract);

TYPED_TEST_P(Extended_Contract, Conversions_In_Are_Exact_And_Truncate_Goes_Toward_Zero) {
  using E = TypeParam;
  E::Set_Mode();
  EXPECT_TRUE(E().Is_Zero());
  EXPECT_FALSE(E().Sign_Bit());
  // The values from 2^63 + 1 up need all 64 bits of the significand; a 53-bit double would lose
  // their last bit.
  for (const std::uint64_t N : {0ull, 1ull, 12345ull, (1ull << 63) + 1, ~0ull}) {
    EXPECT_EQ(E::From_Unsigned(N).Truncate(), N) << N;
  }
  // The negation is done in the format, since 2^31 does not fit a 32-bit int.
  EXPECT_EQ((-E::From_Integer(INT32_MIN)).Truncate(), 2147483648u);
  EXPECT_TRUE(E::From_Integer(-7).Sign_Bit());
  for (const float V :
       {0.1f, -3.75f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
    EXPECT_EQ(E::From_Single(V).To_Single(), V) << V;
  }
  EXPECT_EQ((E::From_Unsigned(7) / E::From_Unsigned(2)).Truncate(), 3u);
  EXPECT_EQ((E::From_Unsigned(1) / E::From_Unsigned(3)).Truncate(), 0u);
  // 5 scaled by 2^3 is 40.
  EXPECT_EQ(E::From_Scaled(5, 3).Truncate(), 40u);
}

TYPED_TEST_P(Extended_Contract, Each_Operation_Rounds_Once_To_64_Bits_With_Ties_To_Even) {
  using E = TypeParam;
  E::Set_Mode();
  const E Half = E::From_Unsigned(1) / E::From_Unsigned(2);
  // 2^63 + 1 + 1/2 lies halfway between two neighbours: the even one.
  EXPECT_EQ((E::From_Unsigned((1ull << 63) + 1) + Half).Truncate(), (1ull << 63) + 2);
  // Also a tie, but here the even neighbour is the lower one, so rounding ties upward would fail.
  EXPECT_EQ((E::From_Unsigned((1ull << 63) + 2) + Half).Truncate(), (1ull << 63) + 2);
  // A 64-bit product and quotient are exact, a 65-bit one is not.
  EXPECT_EQ((E::From_Unsigned(0xFFFFFFFFull) * E::From_Unsigned(0x100000001ull)).Truncate(), ~0ull);
  // The quotient is 2^63 - 1/2, which Truncate cuts; had the division rounded it, the result would
  // be 2^63.
  EXPECT_EQ((E::From_Unsigned(~0ull) / E::From_Unsigned(2)).Truncate(), (1ull << 63) - 1);
  // The sum is exactly 2^64, so taking 2^64 - 1 away leaves 1.
  EXPECT_EQ((E::From_Unsigned(~0ull) + E::From_Unsigned(1) - E::From_Unsigned(~0ull)).Truncate(), 1u);
  EXPECT_EQ((E::From_Unsigned(~0ull) - E::From_Unsigned(1) + E::From_Unsigned(1)).Truncate(), ~0ull);
  // To single: 2^24 + 1 ties to 2^24, 2^24 + 3 to 2^24 + 4.
  EXPECT_EQ(E::From_Unsigned((1u << 24) + 1).To_Single(), 16777216.0f);
  EXPECT_EQ(E::From_Unsigned((1u << 24) + 3).To_Single(), 16777220.0f);
  EXPECT_EQ((E::From_Unsigned(1) / E::From_Unsigned(10)).To_Single(), 0.1f);
}

TYPED_TEST_P(Extended_Contract, Comparisons_And_Special_Values_Are_IEEE) {
  using E = TypeParam;
  E::Set_Mode();
  const E Zero, One = E::From_Unsigned(1);
  const E Inf = One / Zero, Nan = Zero / Zero;
  EXPECT_TRUE(Inf.Is_Inf());
  EXPECT_FALSE(Inf.Sign_Bit());
  EXPECT_TRUE((-One / Zero).Sign_Bit());
  EXPECT_TRUE(Nan.Is_Nan());
  EXPECT_FALSE(Nan.Is_Inf());
  EXPECT_TRUE((-Zero).Is_Zero());
  EXPECT_TRUE((-Zero).Sign_Bit());
  EXPECT_TRUE(-Zero == Zero);
  EXPECT_FALSE(-Zero < Zero);
  EXPECT_FALSE(Nan == Nan);
  // A NaN is unordered, so even <= and >= are false.
  EXPECT_FALSE(Nan < One || Nan > One || Nan <= One || Nan >= One);
  EXPECT_TRUE(-One < One && One > -One && One <= One && One >= One);
  // Past the largest finite value, infinity; the smallest values
  // underflow gradually.
  const E Big = E::From_Scaled(1, 63) * E::From_Scaled(1, 63);
  E Huge = Big;
  for (int K = 0; K < 130; ++K) Huge = Huge * Big;  // 2^16506
  EXPECT_TRUE(Huge.Is_Inf());
  E Small = One / Big;
  for (int K = 0; K < 129; ++K) Small = Small / Big;  // 2^-16380, still normal
  const E Tiny = Small / E::From_Scaled(1, 63);       // 2^-16443, below the normals
  EXPECT_FALSE(Tiny.Is_Zero());
  EXPECT_TRUE(Tiny * E::From_Scaled(1, 63) == Small);
  // 2^-16569 is far below half the smallest subnormal, 2^-16445, so it rounds to zero.
  EXPECT_TRUE((Tiny / Big).Is_Zero());
  EXPECT_EQ(std::numeric_limits<float>::infinity(), Inf.To_Single());
}

TYPED_TEST_P(Extended_Contract, Powers_Of_Ten_Are_Exact) {
  using E = TypeParam;
  E::Set_Mode();
  constexpr console::Powten_Table<E> Powers;
  std::uint64_t Power = 1;
  // 10^19 is the last power that fits 64 bits; the multiplication after it wraps, but that value
  // is not used.
  for (int K = 0; K <= 19; ++K, Power *= 10) EXPECT_TRUE(Powers[K] == E::From_Unsigned(Power)) << K;
  // Past 10^19 no integer can serve as reference, so each entry is tied to the one before it.
  for (int K = 1; K <= console::Max_Power; ++K) EXPECT_TRUE(Powers[K] / Powers[1] == Powers[K - 1]) << K;
}

// A new test in this suite must be listed here too.
REGISTER_TYPED_TEST_SUITE_P(Extended_Contract, Conversions_In_Are_Exact_And_Truncate_Goes_Toward_Zero,
                            Each_Operation_Rounds_Once_To_64_Bits_With_Ties_To_Even,
                            Comparisons_And_Special_Values_Are_IEEE, Powers_Of_Ten_Are_Exact);
