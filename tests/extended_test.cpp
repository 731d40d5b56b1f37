// The contract of the extended format, for the software format, which
// every build has.
#include "console/soft/extended_format.hpp"
#include "extended_contract.hpp"

INSTANTIATE_TYPED_TEST_SUITE_P(Soft, Extended_Contract, console::soft::Extended);

#include <cstdint>
#include <string>

#include "digit_run_cases.hpp"
#include "extended_cases.hpp"
#include "soft_fields.hpp"
#include "values.hpp"

namespace {

using console::soft::Extended;

// At the bottom of the normal range: a product that rounds up out of the
// subnormal range is the smallest normal, with its exponent field (as the
// x87 unit gives it), and one that is exact stays subnormal.
TEST(Soft_Extended, A_Result_Rounded_Up_Out_Of_The_Subnormal_Range_Is_The_Smallest_Normal) {
  const Extended Smallest_Normal = Extended::From_Fields(false, 1, std::uint64_t{1} << 63);
  struct Row {
    std::uint64_t Factor;  // of 2^-1: 1 - 2^-64, 1 - 2^-63
    const char* Product;
  };
  for (const Row R :
       {Row{~std::uint64_t{0}, "+0001:8000000000000000"}, Row{~std::uint64_t{1}, "+0000:7fffffffffffffff"}}) {
    const Extended Factor = Extended::From_Fields(false, 0x3FFE, R.Factor);
    EXPECT_EQ(test::Show(Smallest_Normal * Factor), R.Product) << test::Show(Factor);
    EXPECT_EQ(test::Show(Factor * Smallest_Normal), R.Product) << test::Show(Factor);
  }
}

Extended Of(const test::Fields& F) { return Extended::From_Fields(F.Negative, F.Biased, F.Significand); }

// The quotient by a power of ten rounded to single in one step gives the
// bits of the division and then the rounding, for every kind of dividend
// and every power: the whole numbers of the fast paths, with as many
// digits as they take, products that come back to a single's rounding
// point, and the generator's hard cases; each of them and its negation, by
// the power and by its negation, whose sign the quotient takes too.
TEST(Soft_Extended, A_Quotient_To_Single_Is_The_Division_And_Then_The_Rounding) {
  constexpr console::Powten_Table<Extended> Powers;
  Extended::Divisor Negated[console::Max_Power + 1];
  for (int Power = 0; Power <= console::Max_Power; ++Power)
    Negated[Power] = Extended::Divisor(-Powers[Power]);
  test::Case_Generator Cases(31);
  for (int K = 0; K < 300000; ++K) {
    const int Power = 1 + static_cast<int>(Cases.Below(console::Max_Power));
    std::uint64_t Whole = Cases.Bits();
    for (unsigned Digits = Cases.Below(21); Digits < 20; ++Digits) Whole /= 10;
    for (const Extended X : {Extended::From_Unsigned(Whole),
                             Of(Cases.Single_Rounding_Point()) * Powers[Power], Of(Cases.Operand())}) {
      for (const Extended A : {X, -X}) {
        for (const bool Negative : {false, true}) {
          const Extended::Divisor& B = Negative ? Negated[Power] : Powers.Divisor(Power);
          ASSERT_TRUE(test::Same_Single(Quotient_To_Single(A, B), (A / B).To_Single()))
              << test::Show(A) << " / " << (Negative ? "-" : "") << "10^" << Power;
        }
      }
    }
  }
}

// The step of a numeral's digits gives the bits of the product rounded
// and then the sum, for every base and digit: of the generator's operands,
// and of values whose product has its last place from 2^-7 to 2^6, where
// the step sums by itself or leaves the digit out.
TEST(Soft_Extended, A_Digit_Step_Is_The_Product_And_Then_The_Sum) {
  test::Case_Generator Cases(33);
  for (int K = 0; K < 300000; ++K) {
    const unsigned Base = 2 + Cases.Below(15), Digit = Cases.Below(Base);
    const test::Fields Near =
        test::Make_Fields(false, static_cast<long>(Cases.Below(14)) - 7, Cases.Bits() | test::Lead_Bit);
    for (const Extended U : {Of(Near), Of(Cases.Operand())}) {
      const Extended Two_Steps =
          U * Extended::From_Unsigned(Base) + Extended::From_Integer(static_cast<int>(Digit));
      ASSERT_TRUE(test::Same_Fields(Times_Plus(U, Base, Digit), Two_Steps))
          << test::Show(U) << " * " << Base << " + " << Digit;
    }
  }
}

// A run of digit steps gives, step after step, the bits of the general
// products and sums: in every base, with every digit, from the starts of
// digit_run_cases.hpp, up to an overflow and on past it. Once the run says
// that it takes no more digits, the product alone gives the bits of the
// product and the sum, for every digit.
TEST(Soft_Extended, A_Run_Of_Digit_Steps_Is_The_Products_And_Then_The_Sums) {
  // Significands whose product by the base lies next to a power of two,
  // where the rounding carries out of the 64 bits; at a last place of 1,
  // where the digit counts, and at the top of the range.
  for (unsigned Base = 2; Base <= 16; ++Base) {
    for (unsigned Power = 0; (1u << Power) < Base; ++Power) {
      const std::uint64_t Next = console::wide::Quotient_In_Words(std::uint64_t{1} << Power, 0, Base);
      for (std::uint64_t M = Next - 2; M != Next + 3; ++M) {
        for (const long E : {0L, 16383L - 63}) {
          const Extended U = Of(test::Make_Fields(false, E, M | test::Lead_Bit));
          for (const unsigned Digit : {0u, Base - 1}) {
            Extended::Digit_Run Run(U);
            Run.Times_Plus(Base, Digit);
            ASSERT_TRUE(test::Same_Fields(Run.Value(),
                                          U * Extended::From_Unsigned(Base) + Extended::From_Unsigned(Digit)))
                << test::Show(U) << " * " << Base << " + " << Digit;
          }
        }
      }
    }
  }
  test::Digit_Run_Cases Cases(35);
  for (int K = 0; K < 40000; ++K) {
    const test::Fields Start = Cases.Start();
    const unsigned Base = Cases.Base();
    Extended Want = Of(Start);
    Extended::Digit_Run Run(Want);
    for (unsigned Length = Cases.Length(); Length > 0; --Length) {
      const test::Digit_Step S = Cases.Step(Base);
      const Extended Before = Want;
      if (!Run.Takes_Digits()) {
        Extended::Digit_Run Product = Run;
        Product.Times(Base);
        const Extended Sum = Want * Extended::From_Unsigned(Base) + Extended::From_Unsigned(Base - 1);
        ASSERT_TRUE(test::Same_Fields(Product.Value(), Sum))
            << test::Show(Want) << " * " << Base << " + " << Base - 1 << ", the digit left out";
      }
      if (S.Digit == -2) {
        Run.Times_Ten();
        Want = Want * Extended::From_Unsigned(S.Factor);
      } else if (S.Digit < 0) {
        Run.Times(S.Factor);
        Want = Want * Extended::From_Unsigned(S.Factor);
      } else {
        Run.Times_Plus(S.Base, static_cast<unsigned>(S.Digit));
        Want =
            Want * Extended::From_Unsigned(S.Base) + Extended::From_Unsigned(static_cast<unsigned>(S.Digit));
      }
      ASSERT_TRUE(test::Same_Fields(Run.Value(), Want))
          << test::Show(Before) << (S.Digit < 0 ? " * " : " step ") << (S.Digit < 0 ? S.Factor : S.Base)
          << (S.Digit < 0 ? "" : " + " + std::to_string(S.Digit)) << ", from " << test::Show(Of(Start));
    }
  }
}

}  // namespace
