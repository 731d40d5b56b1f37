// The divisions by a precomputed reciprocal against the ordinary division:
// on every operand of 8-bit words, over edge-weighted operands of the
// format's 64-bit words, and through the software format's quotients.
#include "console/soft/invariant_divisor.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "console/extended.hpp"
#include "console/soft/extended_format.hpp"
#include "division_cases.hpp"
#include "extended_cases.hpp"
#include "soft_fields.hpp"

namespace {

using console::soft::Invariant_Divisor;
using Soft_Extended = console::soft::Extended;

// Every divisor with its top bit set, every high word below it and every
// low word: the algorithm's corrections are all reached.
TEST(Invariant_Divisor, Every_Division_Of_8_Bit_Words) {
  for (unsigned D = 128; D < 256; ++D) {
    const Invariant_Divisor<std::uint8_t> Divisor(static_cast<std::uint8_t>(D));
    for (unsigned High = 0; High < D; ++High) {
      for (unsigned Low = 0; Low < 256; ++Low) {
        const auto Got = Divisor.Divide(static_cast<std::uint8_t>(High), static_cast<std::uint8_t>(Low));
        const unsigned Dividend = High * 256 + Low;
        ASSERT_EQ(Got.Quotient, Dividend / D) << Dividend << " / " << D;
        ASSERT_EQ(Got.Remainder, Dividend % D) << Dividend << " / " << D;
      }
    }
  }
}

TEST(Invariant_Divisor, Divisions_Of_64_Bit_Words_Match_The_Ordinary_Division) {
  test::Division_Case_Generator Cases(26);
  for (int K = 0; K < 2000000; ++K) {
    const test::Division_Case C = Cases.Next();
    const auto Got = Invariant_Divisor<std::uint64_t>(C.Divisor).Divide(C.High, C.Low);
    const test::Word_Quotient Want = test::Ordinary_Division(C);
    ASSERT_EQ(Got.Quotient, Want.Quotient) << C.High << ":" << C.Low << " / " << C.Divisor;
    ASSERT_EQ(Got.Remainder, Want.Remainder) << C.High << ":" << C.Low << " / " << C.Divisor;
  }
}

Soft_Extended Soft(const test::Fields& F) {
  return Soft_Extended::From_Fields(F.Negative, F.Biased, F.Significand);
}

// Any dividend (specials, subnormals, quotients beyond the range) over any
// finite nonzero divisor, subnormal ones included.
TEST(Invariant_Divisor, Quotients_Of_The_Software_Format_Are_The_Ordinary_Quotients) {
  test::Case_Generator Cases(27);
  for (int K = 0; K < 1000000; ++K) {
    const test::Fields A = Cases.Operand(), B = Cases.Partner(A);
    const Soft_Extended X = Soft(A), Y = Soft(B);
    if (Y.Is_Nan() || Y.Is_Inf() || Y.Significand() == 0) continue;
    ASSERT_TRUE(test::Same_Fields(X / Soft_Extended::Divisor(Y), X / Y)) << K;
  }
  constexpr console::Powten_Table<Soft_Extended> Powers;
  for (int K = 0; K < 200000; ++K) {
    const Soft_Extended X = Soft(Cases.Operand());
    const int P = static_cast<int>(Cases.Below(23));
    ASSERT_TRUE(test::Same_Fields(X / Powers.Divisor(P), X / Powers[P])) << K << " over 10^" << P;
  }
}

}  // namespace
