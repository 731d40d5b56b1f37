// The software extended format against GNU MPFR at precision 64 with the
// format's exponent range and gradual underflow: every operation must give
// the same bits.
#include "console/soft/extended_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/extended.hpp"
#include "digit_run_cases.hpp"
#include "extended_cases.hpp"
#include "reference_extended.hpp"
#include "soft_fields.hpp"
#include "values.hpp"

namespace {

using Soft_Extended = console::soft::Extended;

// Soft and Exact build their values from the same three fields, so both sides of a comparison
// start from identical operands, with no rounding on the way in.
Soft_Extended Soft(const test::Fields& F) {
  return Soft_Extended::From_Fields(F.Negative, F.Biased, F.Significand);
}

reference::Extended Exact(const test::Fields& F) {
  return reference::Extended::From_Fields(F.Negative, F.Biased, F.Significand);
}

// The same value: equal fields, or both NaN.
::testing::AssertionResult Same(Soft_Extended Got, const reference::Extended& Want) {
  // The reference result is taken apart and rebuilt in the software format, so that one comparison
  // and one way of showing values serve both sides.
  bool Negative;
  std::uint16_t Biased;
  std::uint64_t Significand;
  Want.Fields(Negative, Biased, Significand);
  const Soft_Extended W = Soft_Extended::From_Fields(Negative, Biased, Significand);
  if (test::Same_Fields(Got, W)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << test::Show(Got) << ", wanted " << test::Show(W);
}

TEST(Soft_Extended, Operations_Match_The_MPFR_Reference) {
  test::Case_Generator Cases(11);
  for (int K = 0; K < 300000; ++K) {
    // The partner is drawn with A in hand, so B must be initialized after A.
    const test::Fields A = Cases.Operand(), B = Cases.Partner(A);
    const Soft_Extended X = Soft(A), Y = Soft(B);
    const reference::Extended RX = Exact(A), RY = Exact(B);
    SCOPED_TRACE(test::Show(X) + " and " + test::Show(Y));
    ASSERT_TRUE(Same(X + Y, RX + RY)) << "sum";
    ASSERT_TRUE(Same(X - Y, RX - RY)) << "difference";
    ASSERT_TRUE(Same(X * Y, RX * RY)) << "product";
    ASSERT_TRUE(Same(X / Y, RX / RY)) << "quotient";
    ASSERT_TRUE(Same(-X, -RX)) << "negation";
    // Both comparisons are needed, because with a NaN operand neither holds and one is not the
    // negation of the other.
    ASSERT_EQ(X < Y, RX < RY);
    ASSERT_EQ(X >= Y, RX >= RY);
    const float Single = X.To_Single(), Reference_Single = RX.To_Single();
    // A NaN compares unequal even to itself, so here it is enough that both are NaN. Other results
    // are compared by their bits, which also tells -0 from +0.
    if (std::isnan(Reference_Single)) {
      ASSERT_TRUE(std::isnan(Single));
    } else {
      ASSERT_EQ(test::Bits_Of(Single), test::Bits_Of(Reference_Single)) << "single precision";
    }
  }
}

TEST(Soft_Extended, Conversions_Are_Exact) {
  test::Case_Generator Cases(12);
  for (int K = 0; K < 100000; ++K) {
    const auto N = static_cast<std::int32_t>(Cases.Bits());
    ASSERT_TRUE(Same(Soft_Extended::From_Integer(N), reference::Extended(N))) << N;
    const float V = test::Float_Of(static_cast<std::uint32_t>(Cases.Bits()));
    if (!std::isnan(V)) {
      ASSERT_TRUE(Same(Soft_Extended::From_Single(V), reference::Extended::Of_Single(V))) << V;
    }
    // Truncation of values below 2^64.
    const test::Fields F =
        test::Make_Fields(false, static_cast<long>(Cases.Below(70)) - 70, Cases.Bits() | test::Lead_Bit);
    ASSERT_EQ(Soft(F).Truncate(), Exact(F).Truncate()) << test::Show(Soft(F));
  }
  constexpr console::Powten_Table<Soft_Extended> Powers;
  for (int P = 0; P <= 22; ++P) ASSERT_TRUE(Same(Powers[P], reference::Power_Of_Ten(P))) << P;
  EXPECT_TRUE(Same(Soft_Extended::From_Integer(INT32_MIN), reference::Extended(INT32_MIN)));
}

// Runs of digit steps, step after step, against the reference's products
// and sums.
TEST(Soft_Extended, A_Run_Of_Digit_Steps_Matches_The_MPFR_Reference) {
  test::Digit_Run_Cases Cases(13);
  for (int K = 0; K < 20000; ++K) {
    const test::Fields Start = Cases.Start();
    const unsigned Base = Cases.Base();
    Soft_Extended::Digit_Run Run(Soft(Start));
    reference::Extended Want = Exact(Start);
    for (unsigned Length = Cases.Length(); Length > 0; --Length) {
      const test::Digit_Step S = Cases.Step(Base);
      if (S.Digit == -2) {
        Run.Times_Ten();
        Want = Want * reference::Extended(10);
      } else if (S.Digit < 0) {
        Run.Times(S.Factor);
        Want = Want * reference::Extended(S.Factor);
      } else {
        Run.Times_Plus(S.Base, static_cast<unsigned>(S.Digit));
        Want = Want * reference::Extended(S.Base) + reference::Extended(S.Digit);
      }
      ASSERT_TRUE(Same(Run.Value(), Want)) << K;
    }
  }
}

// The product by ten in its own step, where its two shifts meet: the
// significands about 0.8 * 2^64, whose product by ten is about 2^67, and
// the ends of the range of significands, each with its neighbours, whose
// low bits give ties of both parities and every rounding; at a last place
// of 2^0 and at the top of the range, where the product overflows. Each
// against the general product and the reference's.
TEST(Soft_Extended, The_Product_By_Ten_Matches_The_General_Product) {
  const std::uint64_t Centres[] = {test::Lead_Bit + 16, 0xCCCCCCCCCCCCCCCDull, ~std::uint64_t{0} - 16,
                                   0xA000000000000000ull, 0xE666666666666666ull};
  const long Exponents[] = {0, 16383 - 63 - 3, 16383 - 63};
  for (const std::uint64_t Centre : Centres) {
    for (std::uint64_t M = Centre - 16; M - (Centre - 16) <= 32; ++M) {
      for (const long E : Exponents) {
        const test::Fields Start = test::Make_Fields(false, E, M);
        Soft_Extended::Digit_Run Run(Soft(Start)), General(Soft(Start));
        Run.Times_Ten();
        General.Times(10);
        ASSERT_EQ(test::Show(Run.Value()), test::Show(General.Value())) << std::hex << M << ' ' << E;
        ASSERT_TRUE(Same(Run.Value(), Exact(Start) * reference::Extended(10))) << std::hex << M << ' ' << E;
      }
    }
  }
}

}  // namespace
