// A small quotient divided in single (reading/single_quotient.hpp) against
// the scan's last step in this build's extended format, rounded to single
// after it; and the figures at the edges of the small quotients through
// the real Get, against the general steps. campaigns/single_quotient_campaign
// checks every whole number below 2^24.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "console/extended.hpp"
#include "console/get_number.hpp"
#include "reading/scale_decimal.hpp"
#include "reading/single_quotient.hpp"
#include "streams.hpp"
#include "values.hpp"

namespace {

using namespace console;

// The scan's way: the whole number in the extended format, divided by
// 10^-Scale, then rounded to single.
float By_The_Steps(std::uint64_t Whole, std::int32_t Scale, bool Negative) {
  return Value_Of(Scaled{Extended::From_Unsigned(Whole), Scale, Negative}).To_Single();
}

// The whole number of each power whose quotient comes nearest a midpoint
// of singles, as the campaign found them.
constexpr std::uint64_t Nearest_A_Midpoint[Max_Single_Power + 1] = {0,    3,    9,      17,     159,   2807,
                                                                    9693, 7071, 106409, 887659, 177549};

// Every whole number below 2^18 and in the top 2^16 below 2^24, where
// the quotient's binade begins and ends, many at random between, and the
// nearest a midpoint; random ones of either sign.
TEST(Small_Quotient, Gives_The_Bits_Of_The_Extended_Quotient_Rounded_To_Single) {
  std::mt19937_64 Random(24);
  for (std::int32_t K = 1; K <= Max_Single_Power; ++K) {
    long Checked = 0, Mismatches = 0;
    const auto Check = [&](std::uint64_t N, bool Negative) {
      ++Checked;
      if (test::Bits_Of(Small_Quotient(N, -K, Negative)) != test::Bits_Of(By_The_Steps(N, -K, Negative))) {
        if (++Mismatches <= 5) ADD_FAILURE() << (Negative ? "-" : "") << N << " / 10^" << K;
      }
    };
    for (std::uint64_t N = 0; N < std::uint64_t{1} << 18; ++N) Check(N, false);
    for (std::uint64_t N = Small_Whole_Limit - (std::uint64_t{1} << 16); N < Small_Whole_Limit; ++N)
      Check(N, false);
    for (int R = 0; R < 1 << 18; ++R) Check(Random() % Small_Whole_Limit, Random() % 2 == 0);
    Check(Nearest_A_Midpoint[K], false);
    Check(Nearest_A_Midpoint[K], true);
    EXPECT_EQ(Mismatches, 0) << "of " << Checked << " quotients by 10^" << K;
  }
}

TEST(Small_Quotient, Takes_Wholes_Below_2_To_24_Over_10_To_1_Up_To_10) {
  EXPECT_TRUE(Is_Small_Quotient(0, -1));
  EXPECT_TRUE(Is_Small_Quotient(Small_Whole_Limit - 1, -1));
  EXPECT_TRUE(Is_Small_Quotient(Small_Whole_Limit - 1, -Max_Single_Power));
  EXPECT_FALSE(Is_Small_Quotient(Small_Whole_Limit, -1));
  EXPECT_FALSE(Is_Small_Quotient(Not_Whole, -1));
  EXPECT_FALSE(Is_Small_Quotient(1, -Max_Single_Power - 1));
  EXPECT_FALSE(Is_Small_Quotient(1, 0));
  EXPECT_FALSE(Is_Small_Quotient(1, 1));
}

// Figures on either side of each edge, read by the real Get and by the
// general steps alone: the same bits. Whole numbers of 2^24 - 1, 2^24 and
// 2^24 + 1 and up, where single holds them no more; 10^10 and 10^11;
// negative ones and zeros.
TEST(Small_Quotient, Figures_At_Its_Edges_Read_As_The_General_Steps_Read_Them) {
  const std::string Text =
      "1677721.5 1677721.6 1677721.7 1677722.3 3355443.1 3355443.3 1.6777215 1.6777217 16777217e-1 "
      "0.0016777215 0.0016777217 1677721.5e-9 1677721.7e-9 1677721.5e-10 1677721.7e-10 0.1 0.01e-9 0.01e-10 "
      "-1677721.5 -1677721.7 -0.0 0.000 -7.1e-10 12.5 .5 99.99\n";
  test::Input Fast(Text), Steps(Text);
  for (int Read = 0; Read < 26; ++Read) {
    float Got = 0, Wanted = 0;
    Get(&Fast.File, Got);
    detail::Get_By_The_Steps(&Steps.File, Wanted);
    EXPECT_EQ(test::Bits_Of(Got), test::Bits_Of(Wanted)) << "read " << Read;
  }
  EXPECT_EQ(Fast.Rest(), "\n");
}

}  // namespace
