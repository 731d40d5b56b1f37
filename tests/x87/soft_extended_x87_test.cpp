// The software extended format against the x87 unit: a million operations
// of each kind, weighted toward the hard cases, must give the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/extended.hpp"
#include "console/soft/extended_format.hpp"
#include "digit_run_cases.hpp"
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

// The software format's quotient by a power of ten, rounded to single in
// one step, against the unit's division and rounding: of the generator's
// operands, and of values at a single's rounding points and their
// products by the power.
TEST(Soft_Extended, A_Quotient_To_Single_Matches_The_X87_Unit) {
  console::x87::Extended::Set_Mode();
  constexpr console::Powten_Table<Soft_Extended> Powers;
  test::Case_Generator Cases(32);
  for (int K = 0; K < 300000; ++K) {
    const int Power = 1 + static_cast<int>(Cases.Below(console::Max_Power));
    const test::Fields A = Cases.Below(2) != 0 ? Cases.Operand() : Cases.Single_Rounding_Point();
    const Soft_Extended P = Powers[Power];
    // At a rounding point, the product by the power too, which the
    // division brings back there.
    Soft_Extended X = Soft_Extended::From_Fields(A.Negative, A.Biased, A.Significand);
    if (Cases.Below(2) != 0) X = X * P;
    const volatile long double HX = test::X87_Value({X.Sign_Bit(), X.Biased_Exponent(), X.Significand()});
    const volatile long double HP = test::X87_Value({P.Sign_Bit(), P.Biased_Exponent(), P.Significand()});
    const volatile long double Quotient = HX / HP;
    ASSERT_TRUE(test::Same_Single(Quotient_To_Single(X, Powers.Divisor(Power)), static_cast<float>(Quotient)))
        << K;
  }
}

// The software format's step of a numeral's digits against the unit's
// product and sum.
TEST(Soft_Extended, A_Digit_Step_Matches_The_X87_Unit) {
  console::x87::Extended::Set_Mode();
  test::Case_Generator Cases(34);
  for (int K = 0; K < 300000; ++K) {
    const unsigned Base = 2 + Cases.Below(15), Digit = Cases.Below(Base);
    const test::Fields A =
        Cases.Below(2) != 0
            ? Cases.Operand()
            : test::Make_Fields(false, static_cast<long>(Cases.Below(14)) - 7, Cases.Bits() | test::Lead_Bit);
    const Soft_Extended U = Soft_Extended::From_Fields(A.Negative, A.Biased, A.Significand);
    const volatile long double HU = test::X87_Value(A);
    const volatile long double Product = HU * static_cast<long double>(Base);
    const volatile long double Sum = Product + static_cast<long double>(Digit);
    ASSERT_TRUE(test::Same_As_X87(Times_Plus(U, Base, Digit), Sum)) << K;
  }
}

// The software format's runs of digit steps against the unit's products
// and sums, step after step.
TEST(Soft_Extended, A_Run_Of_Digit_Steps_Matches_The_X87_Unit) {
  console::x87::Extended::Set_Mode();
  test::Digit_Run_Cases Cases(36);
  for (int K = 0; K < 40000; ++K) {
    const test::Fields Start = Cases.Start();
    const unsigned Base = Cases.Base();
    Soft_Extended::Digit_Run Run(Soft_Extended::From_Fields(Start.Negative, Start.Biased, Start.Significand));
    volatile long double Want = test::X87_Value(Start);
    for (unsigned Length = Cases.Length(); Length > 0; --Length) {
      const test::Digit_Step S = Cases.Step(Base);
      test::Step_Both(Run, Want, S);
      ASSERT_TRUE(test::Same_As_X87(Run.Value(), Want)) << K;
    }
  }
}

}  // namespace
