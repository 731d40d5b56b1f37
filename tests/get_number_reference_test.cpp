#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "console/errors.hpp"
#include "console/get_number.hpp"
#include "reference.hpp"
#include "streams.hpp"
#include "values.hpp"

namespace {

using namespace console;

// Random literals of every accepted shape: long mantissas, scales far
// beyond 10^22, every base. Each must give the bits of the reference, which
// takes the scan's steps in the extended format emulated with MPFR, or
// fail where that value is not finite in single precision.
std::string Random_Literal(std::mt19937_64& Random) {
  auto Pick = [&](unsigned N) { return static_cast<unsigned>(Random() % N); };
  const char* const Extended_Digits = "0123456789abcdef";
  std::string L = Pick(4) == 0 ? "-" : (Pick(8) == 0 ? "+" : "");
  const unsigned Base = Pick(3) == 0 ? 2 + Pick(15) : 10;
  const bool Based = Base != 10 || Pick(10) == 0;
  const unsigned Digits = 1 + Pick(Pick(4) == 0 ? 60 : 20);
  const unsigned Point = Pick(Digits + 1);
  std::string Mantissa;
  for (unsigned D = 0; D < Digits; ++D) {
    if (D == Point) Mantissa += '.';
    // Runs of zeros, which the scan saves up, are common.
    Mantissa += Pick(3) == 0 ? '0' : Extended_Digits[Pick(Base)];
    if (D + 1 < Digits && D + 1 != Point && Pick(12) == 0) Mantissa += '_';
  }
  if (Point == Digits) Mantissa += Based ? "" : ".0";
  L += Based ? std::to_string(Base) + "#" + Mantissa + "#" : Mantissa;
  if (Pick(3) != 0) {
    const int Span = Pick(5) == 0 ? 5000 : (Based ? 140 : 70);
    L += "e" + std::to_string(static_cast<int>(Pick(2 * static_cast<unsigned>(Span) + 1)) - Span);
  }
  return L;
}

TEST(Real_Get, Random_Literals_Match_The_Extended_Reference) {
  std::mt19937_64 Random(7);
  std::vector<std::string> Literals;
  std::string Input;
  for (int K = 0; K < 100000; ++K) {
    Literals.push_back(Random_Literal(Random));
    Input += Literals.back() + (K % 7 == 0 ? "\n" : " ");
  }
  test::Input In(Input);
  for (const std::string& Literal : Literals) {
    const auto Reference = reference::Real_Value(Literal);
    if (!Reference.has_value()) FAIL() << "no accepted form: " << Literal;
    float Value = 0;
    if (!std::isfinite(*Reference)) {
      ASSERT_THROW(Get(&In.File, Value), Exception_Occurrence) << Literal;
      continue;
    }
    ASSERT_NO_THROW(Get(&In.File, Value)) << Literal;
    ASSERT_EQ(test::Bits_Of(Value), test::Bits_Of(*Reference)) << Literal;
  }
  // Each read took its literal and nothing after it.
  EXPECT_EQ(In.Rest(), " ");
}

// Where the digits stop fitting a 64-bit whole number, the scan leaves the
// exact integer for the extended format: on either side of 2^64.
TEST(Real_Get, The_Top_Of_The_Exact_Whole_Range_Matches_The_Extended_Reference) {
  for (const char* Literal : {"18446744073709551615", "18446744073709551616", "18446744073709551619",
                              "184467440737095516160", "1844674407370955161.6", "1844674407370955160.9"}) {
    test::Input In(std::string(Literal) + "\n");
    float Value = 0;
    Get(&In.File, Value);
    const auto Reference = reference::Real_Value(Literal);
    if (!Reference.has_value()) FAIL() << "no accepted form: " << Literal;
    EXPECT_EQ(test::Bits_Of(Value), test::Bits_Of(*Reference)) << Literal;
    EXPECT_EQ(In.Rest(), "\n") << Literal;
  }
}

}  // namespace
