#include "dialogue.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/errors.hpp"
#include "console/text_file.hpp"
#include "streams.hpp"
#include "values.hpp"

namespace {

using namespace console;
using namespace rainfall;

struct Ended {
  std::string Out;
  Error_Kind Id;
  std::string Message;
};

Ended Run_From(const Dialogue_Start& Start, const std::string& Input) {
  test::Input In(Input);
  test::Output Out;
  Current_Input = &In.File;
  Current_Output = &Out.File;
  Ended E{"", Error_Kind::PROGRAM_ERROR, "returned"};
  try {
    skytally(Start);
  } catch (const Exception_Occurrence& O) {
    E.Id = O.Id;
    E.Message = test::Message_Of(O);
  }
  Current_Input = nullptr;
  Current_Output = nullptr;
  E.Out = Out.Bytes();
  return E;
}

std::string Prompt(const char* Year, int Month) {
  return std::string("Enter the precipitation for year: ") + Year +
         " the month number:  " + std::to_string(Month) + "\n";
}

// The total is a single-precision sum, rounded after every figure: 2^24
// plus eleven 1s stays 2^24. A machine that kept the sum at a wider
// precision between figures would print 16777228.000.
TEST(Dialogue, Total_Is_Rounded_To_Single_After_Each_Figure) {
  const Ended E = Run_From({}, "1\n16777216 1 1 1 1 1 1 1 1 1 1 1\n");
  const std::string Results =
      "The total number of months is          12\n"
      "The total rain fall is 16777216.000\n"
      "The average rainfall per month is: 1398101.375\n";
  ASSERT_GE(E.Out.size(), Results.size());
  EXPECT_EQ(E.Out.substr(E.Out.size() - Results.size()), Results);
}

// A counter that would pass 2147483647 ends the run right after the
// figure that would make it do so; nothing wraps around.
TEST(Dialogue, Year_Counter_Stops_At_The_Top_Of_Its_Range) {
  std::string Want = "For how many years to collect rain data?\nWe are on the  2147483647year\n";
  for (int M = 1; M <= 12; ++M) Want += Prompt(" 2147483647", M);
  std::string Figures;
  for (int M = 1; M <= 13; ++M) Figures += "1 ";
  const Ended E = Run_From({2147483647, 0}, "2147483647\n" + Figures);
  EXPECT_EQ(E.Out, Want);
  EXPECT_EQ(E.Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_EQ(E.Message, "Year: more than 2147483647 years");
}

TEST(Dialogue, Month_Count_Stops_At_The_Top_Of_Its_Range) {
  const std::string Want = "For how many years to collect rain data?\nWe are on the           1year\n" +
                           Prompt(" 1", 1) + Prompt(" 1", 2) + Prompt(" 1", 3);
  const Ended E = Run_From({1, 2147483647 - 2}, "1\n1 2 3 4 5 6 7 8 9 10 11 12\n");
  EXPECT_EQ(E.Out, Want);
  EXPECT_EQ(E.Id, Error_Kind::CONSTRAINT_ERROR);
  EXPECT_EQ(E.Message, "Month_Count: more than 2147483647 figures");
}

}  // namespace
