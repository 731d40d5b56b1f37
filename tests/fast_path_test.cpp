// The fast paths' own contract, each read from a block that holds the
// whole text (a figure read before it filled the block): the forms the
// first path takes, those it hands to the second (Marked), which takes
// them or declines, and those it declines for the general steps. Where a
// path takes a figure, the value is the general steps', in the extended
// format and in single precision, and the record is left as they leave it.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <ostream>
#include <random>
#include <string>

#include "console/extended.hpp"
#include "console/get_number.hpp"
#include "reading/fast_real.hpp"
#include "reading/literal.hpp"
#include "reading/load.hpp"
#include "reading/marked_real.hpp"
#include "reading/scan.hpp"
#include "streams.hpp"
#include "suite_helpers.hpp"
#include "values.hpp"

namespace {

using namespace console;

enum class Path { Plain, Marked, Marked_Declined, Long, Long_Declined, Declined };

struct Fast_Case {
  const char* Text;
  Path Taken_By;
};

// A figure of the digits 1 to 9 and 0 over and over, Whole of them before
// the point and Fraction after it (no point for none), then Rest; kept
// for the run.
const char* Long_Figure(int Whole, int Fraction, const char* Rest) {
  static std::deque<std::string> Kept;
  std::string Text;
  for (int K = 1; K <= Whole + Fraction; ++K) {
    if (K == Whole + 1) Text += '.';
    Text += static_cast<char>('0' + K % 10);
  }
  Kept.push_back(Text + Rest);
  return Kept.back().c_str();
}

// A case shows as its text and the path that must take it.
void PrintTo(const Fast_Case& C, std::ostream* Stream) {
  static const char* const Paths[] = {
      "the first path", "the second path",           "declined by the second path",
      "the long path",  "declined by the long path", "declined"};
  *Stream << '"' << test::Shown(C.Text) << "\", " << Paths[static_cast<int>(C.Taken_By)];
}

class Fast_Path : public ::testing::TestWithParam<Fast_Case> {};

// A record with the text in its block, after a first figure.
struct Filled {
  explicit Filled(const std::string& Text) : In("0 " + Text) {
    float First = 0;
    Get(&In.File, First);
  }
  test::Input In;
};

TEST_P(Fast_Path, Takes_Hands_On_Or_Declines) {
  const Fast_Case& C = GetParam();
  Filled Fast(C.Text), Steps(C.Text);
  const unsigned char* const Before = Fast.In.File.Next_Byte;
  Scaled Value;
  Set_Extended_Mode();
  const Fast_Result Plain = Get_Plain_Real(Fast.In.File, Value);
  static const Fast_Result First_Result[] = {Fast_Result::Taken,    Fast_Result::Marked,
                                             Fast_Result::Marked,   Fast_Result::Taken,
                                             Fast_Result::Declined, Fast_Result::Declined};
  EXPECT_EQ(Plain, First_Result[static_cast<int>(C.Taken_By)]);
  const bool Taken =
      Plain == Fast_Result::Taken || (Plain == Fast_Result::Marked && Get_Marked_Real(Fast.In.File, Value));
  EXPECT_EQ(Taken, C.Taken_By == Path::Plain || C.Taken_By == Path::Marked || C.Taken_By == Path::Long);
  if (!Taken) {
    EXPECT_EQ(Fast.In.File.Next_Byte, Before);  // nothing changed
    return;
  }
  Filled Loaded(C.Text);
  Literal Lit;
  Load_Real(Loaded.In.File, Lit);
  int Pos = 1;
  const Extended Scanned = Scan_Real(Lit, Pos);
  EXPECT_TRUE(test::Same_Extended(Value_Of(Value), Scanned));
  float Wanted = 0;
  detail::Get_By_The_Steps(&Steps.In.File, Wanted);
  EXPECT_EQ(test::Bits_Of(Value_Of(Value).To_Single()), test::Bits_Of(Wanted));
  EXPECT_EQ(Fast.In.File.Col, Steps.In.File.Col);
  EXPECT_EQ(Fast.In.File.Line, Steps.In.File.Line);
  EXPECT_EQ(Fast.In.Rest(), Steps.In.Rest());
}

constexpr auto Fast_Case_Name = test::Case_Name<Fast_Case, &Fast_Case::Text>;

INSTANTIATE_TEST_SUITE_P(
    Forms, Fast_Path,
    ::testing::Values(
        // Taken by the first path.
        Fast_Case{"12.5 ", Path::Plain}, Fast_Case{"\n\t -.5\n", Path::Plain}, Fast_Case{"5. ", Path::Plain},
        Fast_Case{"+1.25E-2\t", Path::Plain}, Fast_Case{"1e0030 ", Path::Plain},
        Fast_Case{"1234567890123456789 ", Path::Plain}, Fast_Case{"0.100000000000000000 ", Path::Plain},
        // A whole part ending in zeros, which the scan holds back, before
        // a large negative exponent.
        Fast_Case{"1000e-25 ", Path::Plain}, Fast_Case{"120000e-30 ", Path::Plain},
        Fast_Case{"7000000000000000000e-4950 ", Path::Plain},
        // Underscores and based whole numbers: the second path.
        Fast_Case{"1_000.2_5 ", Path::Marked}, Fast_Case{"16#A# ", Path::Marked},
        Fast_Case{"2:1_01: ", Path::Marked}, Fast_Case{"-1_6#f# ", Path::Marked},
        // Handed on by the second path: a point or an exponent in a based
        // literal, a bad base or digit, a double or trailing underscore,
        // an underscore in the exponent, mismatched marks.
        Fast_Case{"16#A.8# ", Path::Marked_Declined}, Fast_Case{"16#A#e1 ", Path::Marked_Declined},
        Fast_Case{"17#1# ", Path::Marked_Declined}, Fast_Case{"2#2# ", Path::Marked_Declined},
        Fast_Case{"1__2 ", Path::Marked_Declined}, Fast_Case{"1_ ", Path::Marked_Declined},
        Fast_Case{"1e1_0 ", Path::Marked_Declined}, Fast_Case{"16#A: ", Path::Marked_Declined},
        // A base of 1, no digit between the marks, a letter after an
        // underscore in a decimal run (no digit there); a base of 20
        // digits, 2^64 + 16, past the whole number's 19 (where it wraps to
        // 16).
        Fast_Case{"1#0# ", Path::Marked_Declined}, Fast_Case{"16## ", Path::Marked_Declined},
        Fast_Case{"1_a ", Path::Marked_Declined}, Fast_Case{"1_e5 ", Path::Marked_Declined},
        Fast_Case{"1_8446744073709551632#F# ", Path::Marked_Declined},
        // Based whole numbers at the limit of exact steps, the same in every
        // base: the last below it taken, 2^64 + 3 handed on.
        Fast_Case{"10#1152921504606846975# ", Path::Marked},
        Fast_Case{"2#1000000000000000000000000000000000000000000000000000000000000011# ",
                  Path::Marked_Declined},
        Fast_Case{"3#11112220022122120101211020120210210212001# ", Path::Marked_Declined},
        Fast_Case{"7#45012021522523134134605# ", Path::Marked_Declined},
        Fast_Case{"10#18446744073709551619# ", Path::Marked_Declined},
        Fast_Case{"13#219505A9511A867B76# ", Path::Marked_Declined},
        // More than 19 digits: the long path, by the scan's steps. The 20th
        // digit on the whole number or rounded; zeros after the point held
        // back across the 19th digit, and applied by a scaling of more than
        // 10^22 to a whole number that 10^22 makes inexact; leading zeros;
        // 200 digits, and one more handed on; the long path's own refusals.
        Fast_Case{"12345678901234567890 ", Path::Long}, Fast_Case{"10000000000000000001 ", Path::Long},
        Fast_Case{"-123456789012.34567890123456\n", Path::Long},
        Fast_Case{"1.00000000000000000000000000000005 ", Path::Long},
        Fast_Case{"99999.0000000000000000000000000000001e-3 ", Path::Long},
        Fast_Case{"1.000000000000000000000000000 ", Path::Long},
        Fast_Case{"0000000000000000000000000.5 ", Path::Long},
        Fast_Case{"0.000000000000000000000000000000000012345 ", Path::Long},
        Fast_Case{"1234567890123456789012e-30 ", Path::Long},
        Fast_Case{Long_Figure(200, 0, "e-190 "), Path::Long},
        Fast_Case{Long_Figure(201, 0, "e-190 "), Path::Long_Declined},
        Fast_Case{Long_Figure(10, 190, " "), Path::Long},
        Fast_Case{Long_Figure(10, 191, " "), Path::Long_Declined},
        Fast_Case{Long_Figure(19, 181, " "), Path::Long},
        Fast_Case{Long_Figure(19, 182, " "), Path::Long_Declined},
        Fast_Case{Long_Figure(20, 1, "\t"), Path::Long},
        Fast_Case{"123456789012345678901_2 ", Path::Long_Declined},
        Fast_Case{"123456789012345678901e12345 ", Path::Long_Declined},
        Fast_Case{"123456789012345678901.5", Path::Long_Declined},
        // Declined: a form feed, a CR, the block's end, a 5-digit exponent,
        // another character after the figure.
        Fast_Case{"\f1 ", Path::Declined}, Fast_Case{"1.5\r\n", Path::Declined},
        Fast_Case{"12.5", Path::Declined}, Fast_Case{"1e12345 ", Path::Declined},
        Fast_Case{"12x ", Path::Declined}, Fast_Case{"1.2.3 ", Path::Declined}),
    Fast_Case_Name);

// Random figures of 15 to 205 digits, with runs of zeros, the point
// anywhere or nowhere, leading zeros and an exponent that keeps most of
// them in the single range.
std::string Random_Long_Figures(std::mt19937_64& Random, int Count) {
  std::string Text;
  for (int K = 0; K < Count; ++K) {
    const int Digits = 15 + static_cast<int>(Random() % 191);
    const int Point = static_cast<int>(Random() % static_cast<std::uint64_t>(Digits + 2)) - 1;
    if (Random() % 4 == 0) Text += '-';
    for (int D = 0; D < Digits; ++D) {
      if (D == Point) Text += '.';
      const bool Zero = Random() % 3 == 0 || (D > 0 && Text.back() == '0' && Random() % 4 != 0);
      Text += static_cast<char>('0' + (Zero ? 0 : 1 + Random() % 9));
    }
    const int Scale = (Point < 0 ? Digits : Point) - static_cast<int>(Random() % 60) + 30;
    if (Random() % 8 != 0) Text += "e" + std::to_string(-Scale);
    Text += Random() % 5 == 0 ? "\n" : " ";
  }
  return Text;
}

// Long figures read from the block, read after read, against the general
// steps alone over the same bytes: the same value bits or the same error,
// and the record left the same.
TEST(Fast_Path, Long_Figures_Read_As_The_General_Steps_Read_Them) {
  std::mt19937_64 Random(41);
  const std::string Text = Random_Long_Figures(Random, 4000) + "0\n";
  test::Input Fast(Text), Steps(Text);
  for (int Read = 0; Read < 4000; ++Read) {
    float Got = 0, Wanted = 0;
    std::string Got_Error, Wanted_Error;
    try {
      Get(&Fast.File, Got);
    } catch (const Exception_Occurrence& E) {
      Got_Error = test::Message_Of(E);
    }
    try {
      detail::Get_By_The_Steps(&Steps.File, Wanted);
    } catch (const Exception_Occurrence& E) {
      Wanted_Error = test::Message_Of(E);
    }
    ASSERT_EQ(Got_Error, Wanted_Error) << "read " << Read;
    ASSERT_EQ(test::Bits_Of(Got), test::Bits_Of(Wanted)) << "read " << Read;
    ASSERT_EQ(Fast.File.Next_Byte - Fast.File.Block->Bytes, Steps.File.Next_Byte - Steps.File.Block->Bytes);
    ASSERT_EQ(Fast.File.Col, Steps.File.Col);
    ASSERT_EQ(Fast.File.Line, Steps.File.Line);
  }
}

}  // namespace
