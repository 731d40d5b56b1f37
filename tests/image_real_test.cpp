/*
 * Checks the text of a float laid out by Fore, Aft and Exp. Hand-written cases run through one
 * parameterized test, while two sweeps compare the dialogue's layout with exact arithmetic. The
 * expected texts round the float's exact binary value, with ties going away from zero, and let a
 * number outgrow its field rather than lose digits. A last group measures the widest layouts
 * against the buffer size.
 */
#include "console/image_real.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "console/errors.hpp"
#include "exact_image.hpp"
#include "suite_helpers.hpp"
#include "values.hpp"

namespace {

std::string Image(float V, int Fore, int Aft, int Exp) {
  char Buf[console::Real_Buffer_Size];
  return {Buf, console::Set_Image_Real(V, Buf, Fore, Aft, Exp)};
}

constexpr float Inf = std::numeric_limits<float>::infinity();

struct Case {
  float Value;
  // Fore is the least width before the point, sign included. Aft is the number of digits after it,
  // at least one. Exp is the least width of the exponent with its sign, and 0 leaves the exponent
  // out: 45.5 with 2/5/3 gives " 4.55000E+01".
  int Fore, Aft, Exp;
  const char* Expected;
};

// A case shows as its value (exactly, in hexadecimal) and its layout.
void PrintTo(const Case& C, std::ostream* Stream) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "%a with %d/%d/%d", static_cast<double>(C.Value), C.Fore, C.Aft, C.Exp);
  *Stream << Text;
}

class Real_Image_Table : public ::testing::TestWithParam<Case> {};
constexpr auto Case_Name = test::Case_Name<Case, &Case::Expected>;

TEST_P(Real_Image_Table, Layout) {
  const Case& C = GetParam();
  // The nearest float counts, not the decimal literal: 0.9995f lies just below 0.9995 and gives
  // 0.999, while 999.9995f is stored as 999.99951171875 and gives 1000.000.
  EXPECT_EQ(Image(C.Value, C.Fore, C.Aft, C.Exp), C.Expected) << "value " << C.Value;
}

// The dialogue's layout: Fore 5, Aft 3, Exp 0.
INSTANTIATE_TEST_SUITE_P(
    Dialogue_Layout, Real_Image_Table,
    ::testing::Values(Case{0.0f, 5, 3, 0, "    0.000"}, Case{-0.0f, 5, 3, 0, "   -0.000"},
                      Case{45.5f, 5, 3, 0, "   45.500"}, Case{3.7916666f, 5, 3, 0, "    3.792"},
                      Case{-0.0004f, 5, 3, 0, "   -0.000"}, Case{0.0625f, 5, 3, 0, "    0.063"},
                      Case{2.5625f, 5, 3, 0, "    2.563"}, Case{0.9995f, 5, 3, 0, "    0.999"},
                      Case{9.9996f, 5, 3, 0, "   10.000"}, Case{-9.9996f, 5, 3, 0, "  -10.000"},
                      Case{999.9995f, 5, 3, 0, " 1000.000"}, Case{-1234.5678f, 5, 3, 0, "-1234.568"},
                      Case{-12345.678f, 5, 3, 0, "-12345.678"}, Case{123456.789f, 5, 3, 0, "123456.789"},
                      Case{99999.9995f, 5, 3, 0, "100000.000"}, Case{1.0e10f, 5, 3, 0, "10000000000.000"},
                      Case{1.0e19f, 5, 3, 0, "9999999980506447870.000"},
                      Case{3.4028235e38f, 5, 3, 0, "340282346638528860000000000000000000000.000"},
                      Case{Inf, 5, 3, 0, "+Inf*****"}, Case{-Inf, 5, 3, 0, "-Inf*****"},
                      Case{std::numeric_limits<float>::quiet_NaN(), 5, 3, 0, "NaN******"},
                      // Between 10^15 and 10^18 the route goes through the 18-digit scaling;
                      // from 10^18 on only 18 digits are computed.
                      Case{1.0e15f, 5, 3, 0, "999999986991104.000"},
                      Case{9.99999984e17f, 5, 3, 0, "999999984306749440.000"},
                      Case{test::Float_Of(0x5D5E0B6C), 5, 3, 0, "1000000053026226180.000"},
                      Case{16777216.0f, 5, 3, 0, "16777216.000"}, Case{1398101.375f, 5, 3, 0, "1398101.375"}),
    Case_Name);

// Infinities and NaN are filled with stars to the width of the whole layout: 2/5/3 needs 2 + 1 + 5
// + 1 + 3 = 12 characters, so "+Inf" gets eight stars. In a narrower layout the bare word stays
// whole. For the carry, 99.5 is 9.95E+1; rounded to one decimal it becomes 10.0, which is written
// 1.0E+2.
INSTANTIATE_TEST_SUITE_P(
    Other_Layouts, Real_Image_Table,
    ::testing::Values(Case{45.5f, 2, 5, 3, " 4.55000E+01"}, Case{0.0f, 2, 5, 3, " 0.00000E+00"},
                      Case{-0.0004f, 2, 5, 3, "-4.00000E-04"}, Case{Inf, 2, 5, 3, "+Inf********"},
                      Case{0.0625f, 2, 0, 0, " 0.1"},
                      // Aft 0 still shows one digit; a zero exponent field keeps one digit.
                      Case{0.0f, 1, 0, 1, "0.0E+0"}, Case{1.5f, 0, 0, 1, "1.5E+0"},
                      Case{-1.5f, 0, 0, 2, "-1.5E+0"}, Case{1.0e-38f, 1, 2, 4, "1.00E-038"},
                      Case{1.0e-45f, 3, 3, 2, "  1.401E-45"}, Case{-3.4028235e38f, 1, 1, 1, "-3.4E+38"},
                      // More digits than the 18 that are computed: zeros stand for the rest.
                      Case{1.0f / 3.0f, 1, 20, 2, "3.33333343267440796000E-1"},
                      Case{1.0f / 3.0f, 1, 25, 0, "0.3333333432674407960000000"}, Case{2.5f, 1, 0, 0, "2.5"},
                      Case{0.05f, 1, 1, 0, "0.1"}, Case{-0.04f, 0, 1, 0, "-0.0"},
                      Case{-123.0f, 0, 1, 0, "-123.0"}, Case{123.0f, 0, 1, 0, "123.0"},
                      Case{7.0f, 0, 0, 0, "7.0"}, Case{9.5f, 1, 0, 2, "9.5E+0"},
                      Case{9.96f, 1, 1, 2, "1.0E+1"},
                      // X + 1/2 landing exactly on 10^S carries into the exponent.
                      Case{99.5f, 1, 0, 2, "1.0E+2"}, Case{99500.0f, 2, 0, 3, " 1.0E+05"},
                      // Aft 17 is the last with every digit computed; from Aft 18 on, 18
                      // digits and then zeros.
                      Case{1.0f / 3.0f, 2, 17, 3, " 3.33333343267440796E-01"},
                      Case{1.0f / 3.0f, 2, 18, 3, " 3.333333432674407960E-01"}, Case{NAN, 0, 0, 0, "NaN"},
                      Case{Inf, 0, 0, 0, "+Inf"}, Case{-Inf, 0, 0, 1, "-Inf"}, Case{NAN, 1, 1, 1, "NaN**"}),
    Case_Name);

TEST(Real_Image, Largest_Layout_Fits_The_Buffer) {
  // The sum is 255 before the point, the point, 255 after it, then "E" and a sign, and 254
  // exponent digits: 767 characters.
  EXPECT_EQ(Image(-3.4028235e38f, 255, 255, 255).size(), 255u + 1 + 255 + 2 + 254);
  EXPECT_EQ(Image(-3.4028235e38f, 255, 255, 0).size(), 255u + 1 + 255);
  // The stars must reach the last byte of the buffer, so a smaller Real_Buffer_Size would let this
  // layout write past its end.
  EXPECT_EQ(Image(Inf, 255, 255, 255).size(), console::Real_Buffer_Size);
  EXPECT_EQ(Image(1.0e-45f, 255, 255, 0).size(), 255u + 1 + 255);
}

// The dialogue's layout in exact integer arithmetic: floor(|V| * 1000 + 1/2).
std::string Exact_5_3_0(float V) { return test::Exact_Fixed(V, 5, 3); }

TEST(Real_Image, Dialogue_Layout_Matches_Exact_Rounding_Below_1e18) {
  // The fixed seed makes every run draw the same values, so a failure can be repeated.
  std::mt19937 Random(20261220);
  std::uniform_int_distribution<std::uint32_t> Bits;
  for (int K = 0; K < 400000; ++K) {
    const float V = test::Float_Of(Bits(Random));
    // The negated comparison also skips NaN, which a plain >= would let through. The literal
    // 1.0e18f is stored as 999999984306749440, so that value is skipped here too; the table above
    // covers it.
    if (!(std::fabs(V) < 1.0e18f)) continue;
    ASSERT_EQ(Image(V, 5, 3, 0), Exact_5_3_0(V)) << "bits " << std::hexfloat << V;
  }
}

TEST(Real_Image, Ties_Round_Away_From_Zero) {
  // Every odd multiple of 1/16 is a tie at 3 decimals; check a sweep of them.
  for (int K = 1; K < 200000; K += 2) {
    // K stays below 2^24, so both the conversion and the division by 16 are exact. One sixteenth
    // is 62.5 thousandths, so an odd K always leaves half a thousandth: K = 1 gives 0.0625, which
    // rounds to 0.063.
    const float V = static_cast<float>(K) / 16.0f;
    ASSERT_EQ(Image(V, 5, 3, 0), Exact_5_3_0(V)) << V;
    ASSERT_EQ(Image(-V, 5, 3, 0), Exact_5_3_0(-V)) << -V;
  }
  // This is 2^20 - 1/16. From 2^20 on, neighbouring floats are at least 1/8 apart, and 1/8 is
  // exactly 125 thousandths, so no further ties exist. Here .9375 is 937.5 thousandths and becomes
  // .938.
  const float Largest_Tie = 1048575.9375f;  // below 2^20
  EXPECT_EQ(Image(Largest_Tie, 5, 3, 0), "1048575.938");
}

}  // namespace
