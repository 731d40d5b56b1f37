#include "console/get_number.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "console/errors.hpp"
#include "streams.hpp"
#include "suite_helpers.hpp"
#include "test_platform.hpp"
#include "values.hpp"

namespace {

using namespace console;

// How a read ends: with a value, or with the error of one place of check.
enum class Outcome {
  // The one outcome without an error. The tables state the unread text for the others too, since a
  // failed read keeps what it has consumed.
  Value,
  Conversion,
  Out_Of_Range,
  Base_Outside,
  Digit_Not_Below,
  // Differs from Conversion: the scan accepted the text up to its stop, but that text is no
  // complete number of the wanted type, as with 12E, 16## or, for a whole number, 1e-5.
  End_Of_Field,
  // For a well-formed real that rounds beyond the largest float, as 1e39 does. A value too small
  // is no error and becomes zero.
  Single_Precision,
  No_Value,
  Too_Long,
  End_Of_Input
};

// Real changes the wording of the conversion, base and digit errors, which both kinds of read can
// meet. The other texts ignore it. The result is compared with the raised message in full, so a
// change of wording in the reader has to be repeated here.
const char* Place_Message(Outcome O, bool Real) {
  switch (O) {
    case Outcome::Conversion:
      return Real ? "real conversion: not a valid real number"
                  : "whole-number conversion: not a valid whole number";
    case Outcome::Out_Of_Range: return "whole-number conversion: outside -2147483648 .. 2147483647";
    case Outcome::Base_Outside:
      return Real ? "real conversion: base outside 2 .. 16" : "whole-number conversion: base outside 2 .. 16";
    case Outcome::Digit_Not_Below:
      return Real ? "real conversion: digit not below its base"
                  : "whole-number conversion: digit not below its base";
    case Outcome::End_Of_Field: return "end-of-field check: literal not used up";
    case Outcome::Single_Precision: return "single-precision test: beyond the single-precision range";
    case Outcome::No_Value: return "single-precision test: no value (zero digits times an overflowing power)";
    case Outcome::Too_Long: return "literal buffer: longer than 255 characters";
    case Outcome::End_Of_Input: return "skip: input ended before a number";
    // Listing Value instead of adding a default lets a compiler that checks switches point out a
    // new outcome that has no message yet.
    case Outcome::Value: break;
  }
  return "";
}

// Reads Input and checks the outcome and what is left unread. Before, if
// any, is read first from the same record: a figure that leaves the case
// in the block already, where the real Get's fast path may take it.
template <typename Item>
void Check_Read(const std::string& Input, Outcome Expected, Item Expected_Value, const std::string& Left,
                bool Regular = false, const std::string& Before = {}) {
  // Known at compile time, so that the bit comparison is compiled for float alone.
  constexpr bool Real = std::is_same_v<Item, float>;
  // The cut at 60 characters keeps a failure readable: one real case is over five million
  // characters long.
  SCOPED_TRACE("input \"" + Before + Input.substr(0, 60) + "\"");
  test::Input In(Before + Input, Regular);
  Item Value{};
  // Outside the try block, so that an error in this first figure fails the test and is not taken
  // for the outcome of the case.
  if (!Before.empty()) Get(&In.File, Value);
  try {
    Get(&In.File, Value);
    // If a value came where an error was due, the check ends here, and the unread text is not
    // compared.
    ASSERT_EQ(Expected, Outcome::Value) << "read gave " << Value;
    // Reals must agree in every bit. An ordinary comparison would take -0.0 for 0.0 and miss a
    // lost sign, as in the case -1e-46, which must give negative zero.
    if constexpr (Real) {
      EXPECT_EQ(test::Bits_Of(Value), test::Bits_Of(Expected_Value))
          << std::hexfloat << Value << " wanted " << Expected_Value;
    } else {
      EXPECT_EQ(Value, Expected_Value);
    }
  } catch (const Exception_Occurrence& E) {
    ASSERT_NE(Expected, Outcome::Value) << "raised " << Full_Name(E.Id);
    // Running out of input before a number starts has its own kind; a literal with something wrong
    // in it is a data error, whatever the check that found it.
    EXPECT_EQ(E.Id, Expected == Outcome::End_Of_Input ? Error_Kind::END_ERROR : Error_Kind::DATA_ERROR);
    EXPECT_EQ(test::Message_Of(E), Place_Message(Expected, Real));
  }
  // Reached after a value and after an expected error alike. For 1__0 the error comes at the
  // second underscore, and _0 must still be there for the next read.
  EXPECT_EQ(In.Rest(), Left);
}

// Value is not looked at when Result is an error; such rows hold 0. Left is the exact remainder of
// Input, line feed included.
struct Whole_Case {
  const char* Input;
  Outcome Result;
  std::int32_t Value;
  const char* Left;
};

void PrintTo(const Whole_Case& C, std::ostream* Stream) { *Stream << '"' << test::Shown(C.Input) << '"'; }

// The table cases are registered as Literals/Whole_Get and Edges/Whole_Get, the plain TESTs below
// as Whole_Get, so a test filter needs wildcards on both sides to select them together.
class Whole_Get : public ::testing::TestWithParam<Whole_Case> {};
// GoogleTest wants the names within one instantiation to be unique, so a row repeated in a table
// is a mistake.
constexpr auto Whole_Case_Name = test::Case_Name<Whole_Case, &Whole_Case::Input>;

TEST_P(Whole_Get, Reads_And_Leaves) {
  const auto& C = GetParam();
  Check_Read<std::int32_t>(C.Input, C.Result, C.Value, C.Left);
}

// Short names that keep the table rows compact.
constexpr auto V = Outcome::Value;
constexpr auto Bad = Outcome::Conversion;
constexpr auto Field_End = Outcome::End_Of_Field;
// Range is used in the real tables and Outside in the whole-number ones; they stand for different
// checks with different messages.
constexpr auto Range = Outcome::Single_Precision;
constexpr auto Outside = Outcome::Out_Of_Range;
constexpr auto Base = Outcome::Base_Outside;
constexpr auto Digit = Outcome::Digit_Not_Below;
constexpr auto No_Value = Outcome::No_Value;
constexpr auto Long = Outcome::Too_Long;
constexpr auto End = Outcome::End_Of_Input;

// A read stops at the first character that cannot continue the literal: 12.5 gives 12 and leaves
// .5, and 16#F#G gives 15 and leaves G. The exponent scales by the literal's own base, so 16#F#E2
// is 15 * 256 = 3840, and a zero stays 0 even under E999999999999. The sign matters for the range:
// -2#1#E31 is -2147483648 and fits, while 2#1#E31 is outside.
INSTANTIATE_TEST_SUITE_P(
    Literals, Whole_Get,
    ::testing::Values(
        Whole_Case{"42\n", V, 42, "\n"}, Whole_Case{"  \t 42 17\n", V, 42, " 17\n"},
        Whole_Case{"\n\n  7\n", V, 7, "\n"}, Whole_Case{"+5\n", V, 5, "\n"}, Whole_Case{"-5\n", V, -5, "\n"},
        Whole_Case{"-0\n", V, 0, "\n"}, Whole_Case{"007\n", V, 7, "\n"}, Whole_Case{"1_000\n", V, 1000, "\n"},
        Whole_Case{"1__0\n", Bad, 0, "_0\n"}, Whole_Case{"1_\n", Bad, 0, "\n"},
        Whole_Case{"12abc\n", V, 12, "abc\n"}, Whole_Case{"abc\n", Bad, 0, "abc\n"},
        Whole_Case{"-\n", Bad, 0, "\n"}, Whole_Case{"+ 5\n", Bad, 0, " 5\n"},
        Whole_Case{"12.5\n", V, 12, ".5\n"}, Whole_Case{".5\n", Bad, 0, ".5\n"},
        Whole_Case{"1e5\n", V, 100000, "\n"}, Whole_Case{"1E+5\n", V, 100000, "\n"},
        Whole_Case{"1e-5\n", Field_End, 0, "\n"}, Whole_Case{"12E\n", Field_End, 0, "\n"},
        Whole_Case{"12E+\n", Field_End, 0, "\n"}, Whole_Case{"2E9\n", V, 2000000000, "\n"},
        Whole_Case{"3E9\n", Outside, 0, "\n"}, Whole_Case{"1E10\n", Outside, 0, "\n"},
        Whole_Case{"0E999999999999\n", V, 0, "\n"}, Whole_Case{"16#FF#\n", V, 255, "\n"},
        Whole_Case{"16:ff:\n", V, 255, "\n"}, Whole_Case{"1_6#F_F#\n", V, 255, "\n"},
        Whole_Case{"+16#FF#\n", V, 255, "\n"}, Whole_Case{"16#FF:\n", Bad, 0, ":\n"},
        Whole_Case{"16#F#E2\n", V, 3840, "\n"}, Whole_Case{"-16#FF#\n", V, -255, "\n"},
        Whole_Case{"1e2147483648\n", Outside, 0, "\n"}, Whole_Case{"0e2147483648\n", V, 0, "\n"},
        Whole_Case{"2#102#\n", Digit, 0, "\n"}, Whole_Case{"1#0#\n", Base, 0, "\n"},
        Whole_Case{"17#0#\n", Base, 0, "\n"}, Whole_Case{"16##\n", Field_End, 0, "\n"},
        Whole_Case{"16#\n", Field_End, 0, "\n"}, Whole_Case{"16#F#G\n", V, 15, "G\n"},
        Whole_Case{"2147483647\n", V, 2147483647, "\n"}, Whole_Case{"2147483648\n", Outside, 0, "\n"},
        Whole_Case{"4294967296\n", Outside, 0, "\n"}, Whole_Case{"99999999999\n", Outside, 0, "\n"},
        Whole_Case{"-2147483648\n", V, INT32_MIN, "\n"}, Whole_Case{"-2#1#E31\n", V, INT32_MIN, "\n"},
        Whole_Case{"-2147483649\n", Outside, 0, "\n"}, Whole_Case{"2#1#E31\n", Outside, 0, "\n"},
        Whole_Case{"2#1#E30\n", V, 1073741824, "\n"}, Whole_Case{"42", V, 42, ""}, Whole_Case{"", End, 0, ""},
        Whole_Case{" \n\n", End, 0, ""}, Whole_Case{"12\r\n", V, 12, "\n"},
        Whole_Case{"\f42\n", Bad, 0, "\f42\n"}, Whole_Case{"0x10\n", V, 0, "x10\n"}),
    Whole_Case_Name);

// 4294967295 is 2^32 - 1, which fits 32 bits but passes 2147483647; 2#1#E32 would wrap to 0 in 32
// bits, so the overflow must be noticed while scaling. A base too large for 32 bits, as in
// 99999999999999999999#1#, is a bad base, not a number out of range. The place of an underscore
// decides the error: 16#F_# fails the conversion with its closing mark consumed, whereas 16#_F#
// ends right after the first mark and leaves _F# unread.
INSTANTIATE_TEST_SUITE_P(
    Edges, Whole_Get,
    ::testing::Values(
        // The accumulator is 32 bits wide: values that fit it but not the
        // result, and ones that pass it only through the exponent.
        Whole_Case{"4294967295\n", Outside, 0, "\n"}, Whole_Case{"16#FFFFFFFF#\n", Outside, 0, "\n"},
        Whole_Case{"-16#80000000#\n", V, INT32_MIN, "\n"}, Whole_Case{"16#7FFFFFFF#\n", V, 2147483647, "\n"},
        Whole_Case{"2#1#E32\n", Outside, 0, "\n"}, Whole_Case{"1E2147483647\n", Outside, 0, "\n"},
        Whole_Case{"1e0_5\n", V, 100000, "\n"}, Whole_Case{"1e1__0\n", Bad, 0, "_0\n"},
        Whole_Case{"214748364_7\n", V, 2147483647, "\n"},
        Whole_Case{"000000000000000000000000000042\n", V, 42, "\n"},
        Whole_Case{"99999999999999999999#1#\n", Base, 0, "\n"}, Whole_Case{"16#f#e1\n", V, 240, "\n"},
        Whole_Case{"16#F#\n", V, 15, "\n"}, Whole_Case{"16#F_#\n", Bad, 0, "\n"},
        Whole_Case{"16#_F#\n", Field_End, 0, "_F#\n"}, Whole_Case{"8#78#\n", Digit, 0, "\n"},
        // A bad digit is the fault even when the exponent would also pass the range.
        Whole_Case{"2#1012#E40\n", Digit, 0, "\n"}, Whole_Case{"8#79#E20\n", Digit, 0, "\n"},
        Whole_Case{"10:99:\n", V, 99, "\n"}, Whole_Case{"16:F#\n", Bad, 0, "#\n"},
        Whole_Case{"5e\t\n", Field_End, 0, "\t\n"},
        // A carriage return alone is an ordinary character, not a blank.
        Whole_Case{"12\r5\n", V, 12, "\r5\n"}, Whole_Case{"\r5\n", Bad, 0, "\r5\n"},
        Whole_Case{"12\rX", V, 12, "\rX"}, Whole_Case{"7\r", V, 7, "\r"}, Whole_Case{"\r\n\r\n 8", V, 8, ""},
        Whole_Case{"-", Bad, 0, ""}, Whole_Case{"\x80\n", Bad, 0, "\x80\n"},
        Whole_Case{"1\xff", V, 1, "\xff"}),
    Whole_Case_Name);

// A literal of 255 characters fills the buffer and reads as it stands; a
// longer one is rejected, and every character of it is still consumed.
TEST(Whole_Get, Literals_Longer_Than_The_Buffer_Are_Rejected) {
  // 253 zeros and two digits make exactly 255 characters.
  Check_Read<std::int32_t>(std::string(253, '0') + "10\n", V, 10, "\n");
  // Also 255 characters, so the length is accepted and the range check is the one that fails.
  Check_Read<std::int32_t>("1" + std::string(254, '0') + "\n", Outside, 0, "\n");
  // One character more, 256: rejected, although its value would be just 10.
  Check_Read<std::int32_t>(std::string(254, '0') + "10\n", Long, 0, "\n");
  Check_Read<std::int32_t>(std::string(300, '0') + "5 7\n", Long, 0, " 7\n");
  // Here the opening mark sits near the start of the buffer and survives, so the closing mark, far
  // past the limit, still matches and is consumed.
  Check_Read<std::int32_t>("16#" + std::string(300, 'F') + "#\n", Long, 0, "\n");
  // The opening mark overwritten in the last position: the closing one no
  // longer matches it and stays unread.
  Check_Read<std::int32_t>(std::string(260, '0') + "16#FF#\n", Long, 0, "#\n");
}

TEST(Whole_Get, Form_Feed_Is_A_Page_Mark_Only_In_A_Regular_File) {
  // The first form feed leads to page 2 and the second to page 3, where the line is 1 and the two
  // digits move the column from 1 to 3. The blank after them stays unread and does not count.
  test::Input In("\f\n\f42 \n", true);
  std::int32_t Value = 0;
  Get(&In.File, Value);
  EXPECT_EQ(Value, 42);
  EXPECT_EQ(In.File.Page, 3);
  EXPECT_EQ(In.File.Line, 1);
  EXPECT_EQ(In.File.Col, 3);
  // The table above has the same input in a record that is not regular, where the form feed is a
  // conversion error and stays unread.
  Check_Read<std::int32_t>("\f42\n", V, 42, "\n", true);
}

TEST(Get_Counters, Follow_Every_Consumed_Character) {
  test::Input In("\n\n  7  x\n 12 3.5 4.25");
  std::int32_t Whole = 0;
  Get(&In.File, Whole);
  EXPECT_EQ(Whole, 7);
  EXPECT_EQ(In.File.Line, 3);
  EXPECT_EQ(In.File.Col, 4);
  EXPECT_THROW(Get(&In.File, Whole), Exception_Occurrence);  // "x": nothing but the blanks consumed
  // The two blanks skipped before the x count although the read failed, so the column goes from 4
  // to 6, the place of the x.
  EXPECT_EQ(In.File.Col, 6);
  EXPECT_EQ(In.Rest(), "x\n 12 3.5 4.25");
}

TEST(Get_Sequence, One_Line_Answers_Several_Reads) {
  test::Input In("12 3.5 4.25\n12.5 x");
  std::int32_t Whole = 0;
  float Real = 0;
  Get(&In.File, Whole);
  EXPECT_EQ(Whole, 12);
  Get(&In.File, Real);
  EXPECT_EQ(Real, 3.5f);
  Get(&In.File, Real);
  EXPECT_EQ(Real, 4.25f);
  Get(&In.File, Whole);
  EXPECT_EQ(Whole, 12);
  // The whole-number read took 12 from 12.5 and stopped at the point, so this read starts at .5,
  // which is a valid real.
  Get(&In.File, Real);
  EXPECT_EQ(Real, 0.5f);
  EXPECT_THROW(Get(&In.File, Real), Exception_Occurrence);
  EXPECT_EQ(In.Rest(), "x");
}

TEST(Get_Sequence, End_Of_Input_Is_Final) {
  test::Input In("42");
  std::int32_t Whole = 0;
  Get(&In.File, Whole);
  EXPECT_EQ(Whole, 42);
  // Asking again after the end must give the same error, not an old value or another kind of
  // failure.
  for (int K = 0; K < 3; ++K) {
    try {
      Get(&In.File, Whole);
      ADD_FAILURE() << "read past the end";
    } catch (const Exception_Occurrence& E) {
      EXPECT_EQ(E.Id, Error_Kind::END_ERROR);
    }
  }
}

TEST(Get_Status, Closed_Records_And_Each_Mode) {
  std::int32_t Whole = 0;
  float Real = 0;
  try {
    // A null file counts as one that is not open and is reported before any reading.
    Get(File_Type{nullptr}, Whole);
    ADD_FAILURE();
  } catch (const Exception_Occurrence& E) {
    EXPECT_EQ(E.Id, Error_Kind::STATUS_ERROR);
    EXPECT_EQ(test::Message_Of(E), "file not open");
  }
  // In_File and Inout_File may be read; the output modes may not.
  for (const File_Mode Mode :
       {File_Mode::In_File, File_Mode::Inout_File, File_Mode::Out_File, File_Mode::Append_File}) {
    SCOPED_TRACE(static_cast<int>(Mode));
    test::Input In("4 2.5\n");
    // Changed after the record is filled, so that the mode is the one thing that differs between
    // the passes.
    In.File.Mode = Mode;
    const bool Readable = Mode == File_Mode::In_File || Mode == File_Mode::Inout_File;
    try {
      // In an output mode this call already throws, so the real Get runs just for the readable
      // modes.
      Get(&In.File, Whole);
      Get(&In.File, Real);
      EXPECT_TRUE(Readable);
      EXPECT_EQ(Whole, 4);
      EXPECT_EQ(Real, 2.5f);
    } catch (const Exception_Occurrence& E) {
      EXPECT_FALSE(Readable);
      EXPECT_EQ(E.Id, Error_Kind::MODE_ERROR);
      EXPECT_EQ(test::Message_Of(E), "file not readable");
    }
  }
}

// A stream checked once makes the checks of every read, with their
// reports; the figures then read from it as the real Get reads them.
TEST(Get_Status, A_Checked_Stream_Makes_The_Same_Checks_Once) {
  try {
    const Checked_Input In(File_Type{nullptr});
    ADD_FAILURE();
  } catch (const Exception_Occurrence& E) {
    EXPECT_EQ(E.Id, Error_Kind::STATUS_ERROR);
    EXPECT_EQ(test::Message_Of(E), "file not open");
  }
  for (const File_Mode Mode :
       {File_Mode::In_File, File_Mode::Inout_File, File_Mode::Out_File, File_Mode::Append_File}) {
    SCOPED_TRACE(static_cast<int>(Mode));
    test::Input Source("2.5 16#A# 1_0.5\n");
    Source.File.Mode = Mode;
    const bool Readable = Mode == File_Mode::In_File || Mode == File_Mode::Inout_File;
    try {
      const Checked_Input In(&Source.File);
      float Plain = 0, Based = 0, Marked = 0;
      In.Get(Plain);
      In.Get(Based);
      In.Get(Marked);
      EXPECT_TRUE(Readable);
      EXPECT_EQ(Plain, 2.5f);
      EXPECT_EQ(Based, 10.0f);
      EXPECT_EQ(Marked, 10.5f);
    } catch (const Exception_Occurrence& E) {
      EXPECT_FALSE(Readable);
      EXPECT_EQ(E.Id, Error_Kind::MODE_ERROR);
      EXPECT_EQ(test::Message_Of(E), "file not readable");
    }
  }
}

TEST(Get_Device, A_Read_Error_Is_A_Device_Error) {
  std::FILE* Failing = test::Stream_That_Fails_Reads();
  // Stops the test here, as the passes below cannot run without the stream.
  ASSERT_NE(Failing, nullptr);
  static Input_Block Block;
  // A stream that fails every read, and a readable record opened without
  // a block to read into.
  for (Input_Block* Given : {&Block, static_cast<Input_Block*>(nullptr)}) {
    // The cast on the null pointer is needed: the braces must hold elements of one type for the
    // loop's list to be deduced.
    Text_File In;
    // The pass without a block uses Inout_File, a mode that the test above shows to be readable,
    // so the error comes from the missing block and not from the mode.
    Open_System_File(In, Failing, Given != nullptr ? File_Mode::In_File : File_Mode::Inout_File, Given);
    std::int32_t Whole = 0;
    try {
      Get(&In, Whole);
      ADD_FAILURE();
    } catch (const Exception_Occurrence& E) {
      EXPECT_EQ(E.Id, Error_Kind::DEVICE_ERROR);
      // With a block the message is the system's own text for EBADF, taken from strerror because
      // it differs between platforms; without one it is a fixed text.
      EXPECT_EQ(test::Message_Of(E),
                Given != nullptr ? std::string(std::strerror(EBADF)) : "character source: read failed");
    }
  }
  // Closed after the loop because both records are opened on this one stream.
  std::fclose(Failing);
}

// As in Whole_Case, Value counts only when Result is a value. It is compared by bits, so a row
// must write -0.0f where the sign is to be kept.
struct Real_Case {
  const char* Input;
  Outcome Result;
  float Value;
  const char* Left;
};

void PrintTo(const Real_Case& C, std::ostream* Stream) { *Stream << '"' << test::Shown(C.Input) << '"'; }

class Real_Get : public ::testing::TestWithParam<Real_Case> {};
constexpr auto Real_Case_Name = test::Case_Name<Real_Case, &Real_Case::Input>;

// Each case in both positions: as the first read of a record, whose block
// is still empty, so that the general steps read it; and after a figure,
// with the case in the block, where the fast paths take the forms they
// know and hand the rest on.
TEST_P(Real_Get, Reads_And_Leaves) {
  const auto& C = GetParam();
  Check_Read<float>(C.Input, C.Result, C.Value, C.Left);
  // The figure 0 is read first and the case follows in the same block. Value, message and unread
  // text must equal those of the call above, so a fast path that gives up must not have consumed
  // anything the general steps need.
  Check_Read<float>(C.Input, C.Result, C.Value, C.Left, false, "0 ");
}

// Equals 2^128 - 2^104; the next step up, 2^128, is no longer a finite float.
constexpr float Max_Single = std::numeric_limits<float>::max();

// A closing mark that does not match is consumed here: 16#F.8: leaves just the line feed, while
// the whole-number Get leaves the colon of 16#FF: unread. An underscore before the point spoils
// the literal (12_.5), but right after the point the literal simply ends: 5._5 gives 5 and leaves
// _5. 8#7.7#E1 is 7.875 * 8 = 63. 16777217 is 2^24 + 1, halfway between two floats, and goes to
// the even one, 16777216.
INSTANTIATE_TEST_SUITE_P(
    Literals, Real_Get,
    ::testing::Values(Real_Case{"3.5\n", V, 3.5f, "\n"}, Real_Case{"3\n", V, 3.0f, "\n"},
                      Real_Case{".5\n", V, 0.5f, "\n"}, Real_Case{"-.5\n", V, -0.5f, "\n"},
                      Real_Case{"+.5\n", V, 0.5f, "\n"}, Real_Case{"5.\n", V, 5.0f, "\n"},
                      Real_Case{"5.e3\n", V, 5000.0f, "\n"}, Real_Case{"1.e5\n", V, 100000.0f, "\n"},
                      Real_Case{"1e5\n", V, 100000.0f, "\n"}, Real_Case{"0.5e+1\n", V, 5.0f, "\n"},
                      Real_Case{"12E-3\n", V, 0.012f, "\n"}, Real_Case{"1e\n", Field_End, 0, "\n"},
                      Real_Case{"1e+\n", Field_End, 0, "\n"}, Real_Case{"1e-\n", Field_End, 0, "\n"},
                      Real_Case{"1e5.5\n", V, 100000.0f, ".5\n"}, Real_Case{"1.5.5\n", V, 1.5f, ".5\n"},
                      Real_Case{"5..\n", V, 5.0f, ".\n"}, Real_Case{".\n", Bad, 0, "\n"},
                      Real_Case{"-\n", Bad, 0, "\n"}, Real_Case{"..5\n", Bad, 0, ".5\n"},
                      Real_Case{".e5\n", Bad, 0, "e5\n"}, Real_Case{"1__2\n", Bad, 0, "_2\n"},
                      Real_Case{"12_.5\n", Bad, 0, ".5\n"}, Real_Case{"5._5\n", V, 5.0f, "_5\n"},
                      Real_Case{"5.5_\n", Bad, 0, "\n"}, Real_Case{"12e5_\n", Bad, 0, "\n"},
                      Real_Case{"1_000.5\n", V, 1000.5f, "\n"}, Real_Case{"1.2_3\n", V, 1.23f, "\n"},
                      Real_Case{"1.50000\n", V, 1.5f, "\n"}, Real_Case{"0.1\n", V, 0.1f, "\n"},
                      Real_Case{"16777217\n", V, 16777216.0f, "\n"}, Real_Case{"16#F.8#\n", V, 15.5f, "\n"},
                      Real_Case{"16#.8#\n", V, 0.5f, "\n"}, Real_Case{"16#F.#\n", V, 15.0f, "\n"},
                      Real_Case{"2#1.1#\n", V, 1.5f, "\n"}, Real_Case{"2#1#E-2\n", V, 0.25f, "\n"},
                      Real_Case{"8#7.7#E1\n", V, 63.0f, "\n"}, Real_Case{"10#1.5#E1\n", V, 15.0f, "\n"},
                      Real_Case{"16#F.8:\n", Bad, 0, "\n"}, Real_Case{"16:F.8#\n", Bad, 0, "\n"},
                      Real_Case{"16#.#\n", Bad, 0, "\n"}, Real_Case{"1#1#\n", Base, 0, "\n"},
                      Real_Case{"17#1#\n", Base, 0, "\n"}, Real_Case{"2#2#\n", Digit, 0, "\n"},
                      Real_Case{"16#_1#\n", Field_End, 0, "_1#\n"},
                      Real_Case{"3.4028235e38\n", V, Max_Single, "\n"}, Real_Case{"3.5e38\n", Range, 0, "\n"},
                      Real_Case{"1e39\n", Range, 0, "\n"}, Real_Case{"-1e39\n", Range, 0, "\n"},
                      Real_Case{"1e400\n", Range, 0, "\n"}, Real_Case{"1e-40\n", V, 1e-40f, "\n"},
                      Real_Case{"1e-46\n", V, 0.0f, "\n"}, Real_Case{"1e-400\n", V, 0.0f, "\n"},
                      Real_Case{"-0\n", V, -0.0f, "\n"}, Real_Case{"-0.0\n", V, -0.0f, "\n"},
                      Real_Case{"2.5", V, 2.5f, ""}, Real_Case{" \n", End, 0, ""}),
    Real_Case_Name);

INSTANTIATE_TEST_SUITE_P(
    Edges, Real_Get,
    ::testing::Values(
        // Rounded first to the extended format, then to single: a literal just
        // above a single-precision tie lands on the tie and goes to even.
        Real_Case{"16777217.0000000000001\n", V, 16777216.0f, "\n"},
        Real_Case{"16777217.000001\n", V, 16777218.0f, "\n"},
        // The threshold of overflow: 2^128 - 2^103 and above give infinity.
        Real_Case{"16#FFFFFF7FFFFFFFFF#E16\n", V, Max_Single, "\n"},
        Real_Case{"16#FFFFFF8#E25\n", Range, 0, "\n"}, Real_Case{"3.4028235677e38\n", V, Max_Single, "\n"},
        Real_Case{"3.4028235678e38\n", Range, 0, "\n"},
        // Half the smallest subnormal and below become zero of the same sign.
        Real_Case{"-1e-46\n", V, -0.0f, "\n"}, Real_Case{"1.5e-45\n", V, 1e-45f, "\n"},
        Real_Case{"7.006492321624085e-46\n", V, 0.0f, "\n"}, Real_Case{"7.0065e-46\n", V, 1e-45f, "\n"},
        // Scaling stops once the value is settled, whatever the exponent.
        Real_Case{"1e-2147483639\n", V, 0.0f, "\n"}, Real_Case{"1e2147483639\n", Range, 0, "\n"},
        // Past 214748363 further exponent digits are ignored, never wrapped.
        Real_Case{"1e2147483648\n", Range, 0, "\n"}, Real_Case{"1e-2147483648\n", V, 0.0f, "\n"},
        // Below 10^-22 the scale is divided out in exact steps, 10^22 and
        // then 10^17: a multiplication by a rounded 10^-22 gives 0x1.4dabb4p-69.
        Real_Case{"2208047674569048128e-39\n", V, 0x1.4dabb6p-69f, "\n"},
        Real_Case{"1e99999999999999\n", Range, 0, "\n"}, Real_Case{"0e2147483647\n", V, 0.0f, "\n"},
        Real_Case{"0.000000000000000000000000000001e-2147483639\n", V, 0.0f, "\n"},
        Real_Case{"2#1#E-149\n", V, 1e-45f, "\n"}, Real_Case{"2#1#E-2147483648\n", V, 0.0f, "\n"},
        Real_Case{"2#1#E127\n", V, 1.70141183e38f, "\n"}, Real_Case{"2#1#E128\n", Range, 0, "\n"},
        // All-zero digits times an overflowing power give NaN.
        Real_Case{"16#0#E99999\n", No_Value, 0, "\n"}, Real_Case{"16#0#E9\n", V, 0.0f, "\n"},
        Real_Case{"16#0.00001#\n", V, 1.0f / 1048576.0f, "\n"}, Real_Case{"0.000001\n", V, 1e-6f, "\n"},
        Real_Case{"1.000000000000000000000000001\n", V, 1.0f, "\n"},
        // More than 19 digits, which the long path reads on from the block,
        // or hands on: an underscore, a carriage return, a 5-digit exponent.
        Real_Case{"12345678901234567890.5\n", V, 0x1.56a954p+63f, "\n"},
        Real_Case{"-98765432109876543210e-30\n", V, -0x1.b25ffep-34f, "\n"},
        Real_Case{"123456789012345678901_2\n", V, 0x1.0bb448p+70f, "\n"},
        Real_Case{"1.5555555555555555555555\r\n", V, 0x1.8e38e4p+0f, "\n"},
        Real_Case{"123456789012345678901e12345\n", Range, 0, "\n"},
        Real_Case{"000000000000000000000000000000.5\n", V, 0.5f, "\n"},
        Real_Case{"1_2.3_4e1_0\n", V, 1.234e11f, "\n"}, Real_Case{"5.e\n", Field_End, 0, "\n"},
        Real_Case{"16#F#e-1\n", V, 0.9375f, "\n"}, Real_Case{"16#F\n", Bad, 0, "\n"},
        Real_Case{"16#F._8#\n", Bad, 0, "_8#\n"}, Real_Case{"16#F.8.8#\n", Bad, 0, ".8#\n"},
        Real_Case{"16#\n", Field_End, 0, "\n"}, Real_Case{"1.5\r\n", V, 1.5f, "\n"},
        Real_Case{"\f1.5\n", Bad, 0, "\f1.5\n"}, Real_Case{"+-1\n", Bad, 0, "-1\n"},
        // Zeros after the point held back, then applied to the value by the
        // steps of the decimal scaling: just below the midpoint between the
        // largest single and 2^128, 10^56 applied as one power made by
        // squaring would round it past the midpoint, beyond the range.
        Real_Case{"340282356779733661619092651384433016832."
                  "000000000000000000000000000000000000000000000000000000001\n",
                  V, Max_Single, "\n"},
        // Scaled by 10^-40 in steps of 10^22, then 10^18: steps of 10^23
        // round the quotient to the other side of a single-precision tie,
        // to 0x1.cbe852p-73.
        Real_Case{"1902132905996240088e-40\n", V, 0x1.cbe854p-73f, "\n"},
        // Digits that end in zeros, scaled past 10^22 in two steps.
        Real_Case{"1000e-25\n", V, 1e-22f, "\n"}, Real_Case{"12300e30\n", V, 1.23e34f, "\n"},
        Real_Case{"1.2300e-30\n", V, 1.23e-30f, "\n"}, Real_Case{"4500.0e-27\n", V, 4.5e-24f, "\n"},
        Real_Case{"2.50e+25\n", V, 2.5e25f, "\n"}, Real_Case{"-1_0.0_0e-2_5\n", V, -1e-24f, "\n"},
        // Exponents of four digits and more.
        Real_Case{"1e0001\n", V, 10.0f, "\n"}, Real_Case{"1e00001\n", V, 10.0f, "\n"},
        Real_Case{"7e-000000000000000000001\n", V, 0.7f, "\n"}, Real_Case{"3e+0_1\n", V, 30.0f, "\n"},
        // Underscores and based whole numbers, which the second fast path takes
        // from the block, at its limits.
        Real_Case{"16#FFFF_FFFF_FFFF_FFFF#\n", V, 18446744073709551615.0f, "\n"},
        Real_Case{"16#1_0000_0000_0000_0000#\n", V, 18446744073709551616.0f, "\n"},
        Real_Case{"2:1010: 1\n", V, 10.0f, " 1\n"}, Real_Case{"-1_6#a_B#\n", V, -171.0f, "\n"},
        Real_Case{"16#A#e1\n", V, 160.0f, "\n"}, Real_Case{"16#A#_\n", V, 10.0f, "_\n"},
        Real_Case{"1_2_3_4_5_6_7_8_9_0_1_2_3_4_5_6_7_8_9.5\n", V, 1234567890123456789.5f, "\n"}),
    Real_Case_Name);

TEST(Real_Get, Literals_Longer_Than_The_Buffer_Are_Rejected) {
  Check_Read<float>(std::string(251, '0') + "12.5\n", V, 12.5f, "\n");
  Check_Read<float>(std::string(252, '0') + "12.5\n", Long, 0, "\n");
  Check_Read<float>("1" + std::string(298, '0') + ".5\n", Long, 0, "\n");
  Check_Read<float>("0." + std::string(400, '0') + "1 2\n", Long, 0, " 2\n");
  Check_Read<float>("1." + std::string(5000000, '0') + "e-2147483639\n", Long, 0, "\n");
  // 101 digits before the point and 155 after, 257 characters, read from a
  // filled block: the long path counts both runs against its 200 digits and
  // hands the figure on, and the load rejects it instead of reading it as
  // another value.
  Check_Read<float>(std::string(100, '0') + "1." + std::string(155, '5') + "\n", Long, 0, "\n", false, "0 ");
}

}  // namespace
