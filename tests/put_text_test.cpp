/*
 * Checks what the text output calls send to the platform and how they move the record's column and
 * line counters. A test makes its calls on an output record of its own, then compares the bytes
 * received, in several cases also the separate writes that carried them, with Col and Line. Both
 * counters start at 1 and name the position the next character will take, so expected values are
 * one more than what has been put. The last tests cover the failing paths: a null file, a record
 * opened for input, and a stream that refuses its data.
 */
#include "console/put_text.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/errors.hpp"
#include "console/put_number.hpp"
#include "linux/linux_streams.hpp"
#include "streams.hpp"
#include "suite_helpers.hpp"
#include "values.hpp"

namespace {

using namespace console;

TEST(Put_Text, Counters_Follow_The_Year_Line) {
  test::Counting_Output Out;
  Put(&Out.File, "We are on the ");
  // The text has 14 characters, its last blank included, so the next one goes to column 15.
  EXPECT_EQ(Out.File.Col, 15);
  // The 1 stands right-justified in a field of 11, ten blanks and the digit, which takes the
  // column from 15 to 26.
  Put(&Out.File, 1, 11, 10);
  EXPECT_EQ(Out.File.Col, 26);
  Put_Line(&Out.File, "year");
  EXPECT_EQ(Out.File.Col, 1);
  EXPECT_EQ(Out.File.Line, 2);
  EXPECT_EQ(Out.Bytes(), "We are on the           1year\n");
  // One platform write per Put, per number field and per short line.
  EXPECT_EQ(Out.Writes().size(), 3u);
}

// The column and line counters stop at the top of their range: a text
// that reaches the top or would pass it, and a line end at the top.
TEST(Put_Text, Counters_Stop_At_The_Top) {
  struct Case {
    Count Col;
    const char* Text;
    Count Want_Col;
  };
  // Three characters from Count_Last - 4 end just below the top, and from Count_Last - 3 exactly
  // on it. From Count_Last - 2 they would come to Count_Last + 1, so the counter is held at the
  // top instead of overflowing.
  for (const Case& C : {Case{Count_Last - 4, "abc", Count_Last - 1}, Case{Count_Last - 3, "abc", Count_Last},
                        Case{Count_Last - 2, "abc", Count_Last}, Case{Count_Last, "a", Count_Last}}) {
    test::Counting_Output Out;
    Out.File.Col = C.Col;
    Put(&Out.File, C.Text);
    EXPECT_EQ(Out.File.Col, C.Want_Col) << C.Col;
  }
  // A line end at the top leaves Line where it is but still takes Col back to 1.
  test::Counting_Output Out;
  Out.File.Line = Count_Last;
  Put_Line(&Out.File, "year");
  New_Line(&Out.File, 2);
  EXPECT_EQ(Out.File.Line, Count_Last);
  EXPECT_EQ(Out.File.Col, 1);
}

TEST(Put_Text, Empty_Texts) {
  test::Counting_Output Out;
  // Nothing to put means no platform write at all, whereas an empty Put_Line still owes its line
  // end and makes one.
  Put(&Out.File, "");
  EXPECT_EQ(Out.File.Col, 1);
  EXPECT_TRUE(Out.Writes().empty());
  Put_Line(&Out.File, "");
  ASSERT_EQ(Out.Writes().size(), 1u);
  EXPECT_EQ(Out.Writes()[0], "\n");
}

TEST(Put_Text, Control_Characters_Do_Not_Move_The_Line) {
  test::Counting_Output Out;
  Put(&Out.File, "a\nb");
  // The line feed inside the text counts as a column like any other character: 1 + 3 = 4. Only
  // Put_Line and New_Line advance Line.
  EXPECT_EQ(Out.File.Col, 4);
  EXPECT_EQ(Out.File.Line, 1);
  EXPECT_EQ(Out.Bytes(), "a\nb");
}

// A text and a line text, which is written from where it stands.
void Put_Line_Both_Ways(Text_File& File, const std::string& Text, bool As_Line_Text) {
  if (As_Line_Text) {
    Line_Text Line;
    Line.Assign(Text);
    Put_Line(&File, Line);
  } else {
    Put_Line(&File, Text);
  }
}

TEST(Put_Text, Long_Lines_Go_Out_In_Two_Writes) {
  // The lengths lie on both sides of 512, the longest text that goes out together with its line
  // end in a single write.
  for (const std::size_t Length : {511u, 512u, 513u, 600u, 5000u}) {
    for (const bool As_Line_Text : {false, true}) {
      test::Counting_Output Out;
      std::string Text;
      for (std::size_t K = 0; K < Length; ++K) Text.push_back(static_cast<char>('a' + K % 26));
      Put_Line_Both_Ways(Out.File, Text, As_Line_Text);
      EXPECT_EQ(Out.Bytes(), Text + "\n") << Length;
      EXPECT_EQ(Out.File.Line, 2);
      EXPECT_EQ(Out.File.Col, 1);
      if (Length <= 512) {
        EXPECT_EQ(Out.Writes().size(), 1u) << Length;
      } else {
        ASSERT_EQ(Out.Writes().size(), 2u) << Length;
        // The front part goes first, and the last 512 characters follow with the line end, 513
        // bytes. For a length of 513 the first write is a single byte; for 5000 it is 4488.
        EXPECT_EQ(Out.Writes()[0].size(), Length - 512);
        EXPECT_EQ(Out.Writes()[1].size(), 513u);
      }
    }
  }
}

// Each edit of a line text keeps its line end after it, the text growing
// and shrinking as a month prompt's does.
TEST(Put_Text, A_Line_Text_Goes_Out_As_Edited) {
  test::Counting_Output Out;
  Line_Text Line;
  // A line text that was never assigned is an empty line and already has its line end.
  Put_Line(&Out.File, Line);
  Line.Assign("For how many");
  Put_Line(&Out.File, Line);
  Line.Replace_After(Line.Length(), " years");
  Put_Line(&Out.File, Line);
  const std::size_t Keep = Line.Length();
  // The images grow from two characters to three and shrink again, each replacing what follows the
  // 18 characters kept. A 0 left over from " 10" would show after " 1".
  for (const char* Image : {" 9", " 10", " 1", ""}) {
    Line.Replace_After(Keep, Image);
    EXPECT_EQ(Line.Text(), std::string("For how many years") + Image);
    Put_Line(&Out.File, Line);
  }
  const std::vector<std::string> Want{"\n",
                                      "For how many\n",
                                      "For how many years\n",
                                      "For how many years 9\n",
                                      "For how many years 10\n",
                                      "For how many years 1\n",
                                      "For how many years\n"};
  EXPECT_EQ(Out.Writes(), Want);
  EXPECT_EQ(Out.File.Line, 8);
}

// The line's text is copied in pieces whose sizes depend on its length.
TEST(Put_Text, Every_Short_Line_Goes_Out_Whole_In_One_Write) {
  for (std::size_t Length = 0; Length <= 70; ++Length) {
    test::Counting_Output Out;
    std::string Text;
    // Each length its own letters, so no byte left by the line before can pass.
    for (std::size_t K = 0; K < Length; ++K) Text.push_back(static_cast<char>('A' + (K + Length) % 26));
    Put_Line(&Out.File, Text);
    ASSERT_EQ(Out.Writes().size(), 1u) << Length;
    EXPECT_EQ(Out.Writes()[0], Text + "\n") << Length;
  }
}

// Lines of a checked stream, one write each, counted as Put_Line counts
// them; a year's prompts stay apart from the lines around them.
TEST(Put_Text, A_Checked_Stream_Writes_Each_Ended_Line_In_One_Write) {
  test::Counting_Output Out;
  Put(&Out.File, "x");
  Put_Line(&Out.File, "year");
  const Checked_Output Checked(&Out.File);
  // The text brings its own line end, which Put_Ended_Line counts but does not add.
  Checked.Put_Ended_Line("a b\n");
  Checked.Put_Ended_Line("\n");
  Checked.Put_Ended_Line(std::string(512, 'c') + "\n");
  Put(&Out.File, "y");
  const std::vector<std::string> Want = {"x", "year\n", "a b\n", "\n", std::string(512, 'c') + "\n", "y"};
  EXPECT_EQ(Out.Writes(), Want);
  // Four line ends have gone out, those of "year" and of the three checked lines; the final "y"
  // then moves Col to 2.
  EXPECT_EQ(Out.File.Line, 5);
  EXPECT_EQ(Out.File.Col, 2);
}

TEST(Put_Text, New_Line) {
  test::Counting_Output Out;
  Put(&Out.File, "x");
  New_Line(&Out.File, 3);
  EXPECT_EQ(Out.Bytes(), "x\n\n\n");
  EXPECT_EQ(Out.Writes().size(), 4u);  // one single-byte write per line end
  EXPECT_EQ(Out.File.Line, 4);
  EXPECT_EQ(Out.File.Col, 1);

  // Col must be away from 1 here, so that a refused New_Line that had already reset the column
  // would be noticed.
  Put(&Out.File, "y");
  const auto E = test::Raised([&] { New_Line(&Out.File, 0); });
  EXPECT_EQ(E.Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_EQ(Out.Bytes(), "x\n\n\ny");
  EXPECT_EQ(Out.File.Col, 2);
  EXPECT_EQ(test::Raised([&] { New_Line(&Out.File, -7); }).Id, Error_Kind::CONSTRAINT_ERROR);
}

TEST(Put_Text, Status_And_Mode_Checks) {
  const auto Closed = test::Raised([] { Put(File_Type{nullptr}, "x"); });
  EXPECT_EQ(Closed.Id, Error_Kind::STATUS_ERROR);
  EXPECT_EQ(test::Message_Of(Closed), "file not open");

  Text_File In;
  Open_System_File(In, stdin, File_Mode::In_File);
  // The unary plus turns each lambda into a plain function pointer, which gives the list the one
  // element type that the loop needs. The checked stream is refused as soon as it is constructed,
  // before any line is put.
  for (auto* Op : {+[](File_Type F) { Put(F, "x"); }, +[](File_Type F) { Put_Line(F, "x"); },
                   +[](File_Type F) { New_Line(F, 1); }, +[](File_Type F) { Put(F, 5); },
                   +[](File_Type F) { Put(F, 1.5f); }, +[](File_Type F) { Checked_Output Checked(F); }}) {
    const auto Wrong_Mode = test::Raised([&] { Op(&In); });
    EXPECT_EQ(Wrong_Mode.Id, Error_Kind::MODE_ERROR);
    EXPECT_EQ(test::Message_Of(Wrong_Mode), "file not writable");
    EXPECT_EQ(test::Raised([&] { Op(nullptr); }).Id, Error_Kind::STATUS_ERROR);
  }
}

// Every mode but In_File may be written.
TEST(Put_Text, Every_Output_Mode_Is_Written) {
  for (const File_Mode Mode : {File_Mode::Out_File, File_Mode::Append_File, File_Mode::Inout_File}) {
    SCOPED_TRACE(static_cast<int>(Mode));
    test::Output Out;
    Out.File.Mode = Mode;
    Put(&Out.File, "x");
    Put_Line(&Out.File, "y");
    // Without a width the number fills a field of 11, hence the ten blanks before the 5.
    Put(&Out.File, 5);
    Put(&Out.File, 1.5f, 2, 1, 0);
    New_Line(&Out.File, 1);
    EXPECT_EQ(Out.Bytes(), "xy\n          5 1.5\n");
  }
}

TEST(Put_Text, A_Refused_Block_Is_A_Device_Error_With_The_Platform_Text) {
  test::Full_Output Full;
  Text_File& Out = Full.File;

  // All calls share one record, so a counter moved by a failed call would also spoil the checks of
  // those after it. The text of 700 characters is long enough to need two writes.
  for (auto* Op : {+[](Text_File& F) { Put(&F, "abc"); }, +[](Text_File& F) { Put_Line(&F, "abc"); },
                   +[](Text_File& F) { Put(&F, 42); }, +[](Text_File& F) { Put(&F, 4.5f, 5, 3, 0); },
                   +[](Text_File& F) { Put_Line(&F, std::string(700, 'z')); },
                   +[](Text_File& F) {
                     Line_Text Line;
                     Line.Assign("abc");
                     Put_Line(&F, Line);
                   },
                   +[](Text_File& F) { Checked_Output(&F).Put_Ended_Line("abc\n"); }}) {
    const auto E = test::Raised([&] { Op(Out); });
    EXPECT_EQ(E.Id, Error_Kind::DEVICE_ERROR);
    EXPECT_EQ(test::Message_Of(E), "No space left on device");
    EXPECT_EQ(Out.Col, 1);
    EXPECT_EQ(Out.Line, 1);
  }
  // A line end refused in New_Line is reported with a message of its own, not with the platform's
  // text.
  const auto Line_End = test::Raised([&] { New_Line(&Out, 1); });
  EXPECT_EQ(Line_End.Id, Error_Kind::DEVICE_ERROR);
  EXPECT_EQ(test::Message_Of(Line_End), "Putc: line end not written");
}

}  // namespace
