/*
 * Checks how numbers are laid out as text and how the fields reach a stream. Each test puts fields
 * to a Counting_Output, which keeps the bytes and the separate writes, and compares these with the
 * file's column and line counters. Refused calls run inside test::Raised, which hands back the
 * error so that its kind can be checked.
 */
#include "console/put_number.hpp"

#include <gtest/gtest.h>

#include "console/errors.hpp"
#include "console/put_text.hpp"
#include "linux/linux_streams.hpp"
#include "suite_helpers.hpp"

namespace {

using namespace console;

TEST(Put_Number, Whole_Number_Layouts) {
  test::Counting_Output Out;
  Put(&Out.File, 12, 0, 10);
  Put(&Out.File, -1, 0, 10);
  Put(&Out.File, 12345, 3, 10);
  Put(&Out.File, 255, 0, 16);
  // The sign and the base marks count toward the width: -16#FF# has 7 characters, so a width of 8
  // adds one blank.
  Put(&Out.File, -255, 8, 16);
  Put(&Out.File, 7, Default_Width, Default_Base);
  EXPECT_EQ(Out.Bytes(), "12-11234516#FF# -16#FF#          7");
  EXPECT_EQ(Out.Writes().size(), 6u);
  // The six fields take 2 + 2 + 5 + 6 + 8 + 11 = 34 columns.
  EXPECT_EQ(Out.File.Col, 1 + 34);
}

TEST(Put_Number, Field_Ranges_Are_Checked) {
  test::Counting_Output Out;
  EXPECT_EQ(test::Raised([&] { Put(&Out.File, 1, 256, 10); }).Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_EQ(test::Raised([&] { Put(&Out.File, 1, -1, 10); }).Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_EQ(test::Raised([&] { Put(&Out.File, 1, 0, 1); }).Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_EQ(test::Raised([&] { Put(&Out.File, 1, 0, 17); }).Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_EQ(test::Raised([&] { Put(&Out.File, 1.0f, 256, 0, 0); }).Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_EQ(test::Raised([&] { Put(&Out.File, 1.0f, 0, -1, 0); }).Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_EQ(test::Raised([&] { Put(&Out.File, 1.0f, 0, 0, 300); }).Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_TRUE(Out.Writes().empty());
  // The highest width and base accepted, one below the refused 256 and 17.
  Put(&Out.File, 1, 255, 16);
  EXPECT_EQ(Out.Bytes().size(), 255u);
}

TEST(Put_Number, Real_Field_Is_One_Write) {
  test::Counting_Output Out;
  // Five places before the point hold three blanks and 78, and an exponent field of 0 leaves the
  // exponent out.
  Put(&Out.File, 78.0f, 5, 3, 0);
  Put(&Out.File, 45.5f);
  EXPECT_EQ(Out.Bytes(), "   78.000 4.55000E+01");
  EXPECT_EQ(Out.Writes().size(), 2u);
}

TEST(Put_Number, Bounded_Lines_Keep_A_Field_Whole) {
  // On lines of 10 columns: the text before the field, the field's width,
  // what reaches the stream, and the column after it.
  struct Case {
    const char* Before;
    int Width;
    const char* Bytes;
    Count Col;
    Count Line;
  };
  const Case Cases[] = {
      {"123456", 4, "123456  42", 11, 1},     // ends in the last column: stays on the line
      {"1234567", 4, "1234567\n  42", 5, 2},  // would end past it: a line end first
      {"", 10, "        42", 11, 1},          // a whole line's width from column 1
  };
  for (const Case& C : Cases) {
    test::Counting_Output Out;
    Out.File.Line_Length = 10;
    Put(&Out.File, C.Before);
    Put(&Out.File, 42, C.Width, 10);
    EXPECT_EQ(Out.Bytes(), C.Bytes) << C.Before;
    EXPECT_EQ(Out.File.Col, C.Col) << C.Before;
    EXPECT_EQ(Out.File.Line, C.Line) << C.Before;
  }
  test::Counting_Output Out;
  Out.File.Line_Length = 10;
  // A field of 11 fits on no line of 10, so a line end first would not help and the call fails
  // before any write.
  const auto E = test::Raised([&] { Put(&Out.File, 1, 11, 10); });
  EXPECT_EQ(E.Id, Error_Kind::LAYOUT_ERROR);
  EXPECT_TRUE(Out.Writes().empty());
}

}  // namespace
