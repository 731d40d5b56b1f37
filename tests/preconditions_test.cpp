// The preconditions and invariants of the checked builds (debug,
// sanitizers, fuzzing): a broken one stops the program with its condition,
// reported as its kind. An invariant's row calls its step directly, with
// what no caller of the step's own operation can give. The build says whether
// it is a checked one, so that a checked build whose checks were compiled
// out fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "console/extended.hpp"
#include "console/line_text.hpp"
#include "console/soft/extended_format.hpp"
#include "console/soft/invariant_divisor.hpp"
#include "console/wide_unsigned.hpp"

namespace {

// The operands come through volatiles, so that the calls happen when the
// test runs.
volatile std::uint64_t Five = 5, Zero = 0, All_Ones = ~std::uint64_t{0};
volatile int Sixty_Four = 64;

// Rounded_Quotient rounding up a quotient of all ones, which no quotient
// of its operation's can be.
void Round_Up_All_Ones() {
  static_cast<void>(console::soft::detail::Rounded_Quotient({All_Ones, 0, 0}, Five != 0));
}

// A case is named for the call and what is broken in it.
struct Broken {
  const char* Name;
  const char* Condition;  // as the report gives it
  std::function<void()> Call;
  const char* Kind = "precondition";  // or "invariant"
};

// The report's line, as a pattern that matches its text alone (for the
// checked builds only).
[[maybe_unused]] std::string Report_Of(const char* Kind, const char* Condition) {
  std::string Pattern = std::string(Kind) + " failed: ";
  for (const char* C = Condition; *C != '\0'; ++C) {
    if (std::strchr("\\^$.|?*+()[]{}", *C) != nullptr) Pattern += '\\';
    Pattern += *C;
  }
  return Pattern;
}

using console::soft::Invariant_Divisor;
using Soft = console::soft::Extended;

[[maybe_unused]] const Broken Table[] = {
    // A dividend whose high word is not below the divisor: the quotient
    // would not fit 64 bits.
    {"Narrow_Quotient_Too_Wide", "High < D",
     [] { static_cast<void>(console::wide::Narrow_Quotient(Five, 0, Five)); }},
    {"Quotient_In_Words_Too_Wide", "High < D",
     [] { static_cast<void>(console::wide::Quotient_In_Words(Five, 0, Five)); }},
    {"Invariant_Divide_Too_Wide", "High < D_",
     [] { static_cast<void>(Invariant_Divisor<std::uint8_t>(0x80).Divide(0x80, 0)); }},
    // A divisor without its top bit has no reciprocal of one word.
    {"Invariant_Divisor_Without_Top_Bit", "(D >> (Bits<Word> - 1)) != 0",
     [] { static_cast<void>(Invariant_Divisor<std::uint64_t>(Five)); }},
    {"Soft_Divisor_Of_Zero", "Y.Biased_Exponent() != Max_Biased && Y.Significand() != 0",
     [] { static_cast<void>(Soft::Divisor(Soft::From_Unsigned(Zero))); }},
    {"Soft_From_Scaled_By_64", "N >= 0 && N <= 63",
     [] { static_cast<void>(Soft::From_Scaled(1, Sixty_Four)); }},
    {"Extended_From_Scaled_By_64", "N >= 0 && N <= 63",
     [] { static_cast<void>(console::Extended::From_Scaled(1, Sixty_Four)); }},
    {"Round_And_Pack_Of_Zero", "M != 0",
     [] { static_cast<void>(console::soft::detail::Round_And_Pack(false, 0, Zero, false)); }},
    {"Leading_Zeros_Of_Zero", "Wide != 0",
     [] { static_cast<void>(console::soft::detail::Leading_Zeros(Zero)); }},
    {"Round_Half_Even_Dropping_No_Bit", "Drop >= 1",
     [] {
       static_cast<void>(
           console::soft::detail::Round_Half_Even<std::uint64_t>(Five, static_cast<int>(Zero), false));
     }},
    {"Divide_64_Of_Zero", "X.M != 0 && (Y.M & Leading_Bit) != 0",
     [] {
       const console::soft::detail::Unpacked X{false, 0, Zero},
           Y{false, 0, console::soft::detail::Leading_Bit};
       static_cast<void>(console::soft::detail::Divide_64(X, Y, [](std::uint64_t, std::uint64_t) {
         return console::soft::Quotient_Remainder<std::uint64_t>{0, 0};
       }));
     }},
    {"Rounded_Quotient_Carrying_Out", "!Round_Up || Q.Quotient != ~std::uint64_t{0}", Round_Up_All_Ones,
     "invariant"},
    // A shift past the 128 bits.
    {"Words_Shift_Left_By_128", "N >= 0 && N <= 127",
     [] { static_cast<void>(console::wide::Words{1} << (Sixty_Four * 2)); }},
    {"Words_Shift_Right_By_128", "N >= 0 && N <= 127",
     [] { static_cast<void>(console::wide::Words{1} >> (Sixty_Four * 2)); }},
    // A digit of base 17.
    {"Times_Plus_In_Base_17", "Base >= 2 && Base <= 16 && Digit < Base",
     [] { static_cast<void>(Times_Plus(Soft::From_Unsigned(Five), static_cast<unsigned>(Five) + 12, 0)); }},
    {"Digit_Run_In_Base_17", "Base >= 2 && Base <= 16 && Digit < Base",
     [] { Soft::Digit_Run(Soft::From_Unsigned(Five)).Times_Plus(static_cast<unsigned>(Five) + 12, 0); }},
    // A run from zero, whose steps are not a positive normal value's, and a
    // product by 1, which does not reach 2^64.
    {"Digit_Run_Of_Zero", "!U.Sign_Bit() && U.Biased_Exponent() != 0 && U.Biased_Exponent() != Max_Biased",
     [] { static_cast<void>(Soft::Digit_Run(Soft::From_Unsigned(Zero))); }},
    {"Digit_Run_Times_One", "N >= 2",
     [] { Soft::Digit_Run(Soft::From_Unsigned(Five)).Times(static_cast<std::uint32_t>(Five) - 4); }},
    // A shift within a word by none.
    {"Words_Shift_Within_A_Word_By_0", "N >= 1 && N <= 63",
     [] {
       static_cast<void>(console::wide::Shifted_In_Words(console::wide::Words{1}, static_cast<int>(Zero)));
     }},
    {"Replace_After_Past_The_End", "Keep <= Length_",
     [] {
       console::Line_Text Line;
       Line.Assign("ab");
       Line.Replace_After(3, "c");
     }},
    // A text that views the line's own room, which the room's growth would
    // leave dangling.
    {"Replace_After_Its_Own_Text", "!Views_Room(Text)",
     [] {
       console::Line_Text Line;
       Line.Assign("ab");
       Line.Replace_After(Line.Length(), Line.Text());
     }},
    // "ab" leaves its room of three just its line end: a text as long as
    // the room would have its line end past the room.
    {"Replace_In_Room_As_Long_As_The_Room", "Keep + Text.size() < Room_Size_ && Keep <= Length_", [] {
       console::Line_Text Line;
       Line.Assign("ab");
       Line.Replace_In_Room(Line.Length(), "c");
     }}};

// Registered where the preconditions are checked, and in every checked
// build, where checks compiled out are a failure; elsewhere there is
// nothing to stop the program, and no test.
#if defined(SKYTALLY_CHECKED_BUILD) || defined(SKYTALLY_CHECKS)
void PrintTo(const Broken& B, std::ostream* Stream) { *Stream << '"' << B.Condition << '"'; }

class Preconditions_DeathTest : public ::testing::TestWithParam<Broken> {};

TEST_P(Preconditions_DeathTest, Stops_The_Program) {
#ifndef SKYTALLY_CHECKS
  FAIL() << "a checked build with its preconditions compiled out";
#else
  EXPECT_DEATH(GetParam().Call(), Report_Of(GetParam().Kind, GetParam().Condition));
#endif
}

INSTANTIATE_TEST_SUITE_P(Each, Preconditions_DeathTest, ::testing::ValuesIn(Table),
                         [](const ::testing::TestParamInfo<Broken>& Info) { return Info.param.Name; });
#endif

}  // namespace
