// The real Get against the general steps alone, read after read over the
// same bytes: the fast paths (plain figures, then underscores and based
// whole numbers) must give what the general steps give, the
// same value bits or the same error with the same message, and leave the
// record the same (the next unread character, Col, Line and Page). The
// first byte chooses a regular file (bit 0) or a pipe read in pieces, and
// text near a piece's end reaches the fast paths' bail-outs too. Then the
// same bytes once more, a step further in: wherever a fast path takes a
// figure, its value before the single-precision test is the general load
// and scan's, bit for bit in the extended format.
#include <cstdint>
#include <string>

#include "console/errors.hpp"
#include "console/extended.hpp"
#include "console/get_number.hpp"
#include "harness.hpp"
#include "read_loop.hpp"
#include "reading/fast_real.hpp"
#include "reading/load.hpp"
#include "reading/marked_real.hpp"
#include "reading/scan.hpp"
#include "values.hpp"

namespace {

struct Outcome {
  bool Read = false;
  std::uint32_t Bits = 0;
  console::Error_Kind Kind{};
  std::string Message;
};

template <typename Reader>
Outcome Read_With(Reader Read, console::Text_File& File) {
  Outcome O;
  float Value = 0;
  try {
    harness::Timed([&] { Read(&File, Value); });
    O.Read = true;
    O.Bits = test::Bits_Of(Value);
  } catch (const console::Exception_Occurrence& E) {
    O.Kind = E.Id;
    O.Message = test::Message_Of(E);
  }
  return O;
}

// Where a record stands. A read that fails and leaves its record where it
// stood has consumed nothing, and every later read would fail the same
// way: the loops stop there, so that an input's time goes to reads that
// differ.
struct Place {
  const unsigned char* Next;
  console::Count Line, Col, Page;
  bool operator==(const Place& O) const {
    return Next == O.Next && Line == O.Line && Col == O.Col && Page == O.Page;
  }
};

Place Place_Of(const console::Text_File& File) { return {File.Next_Byte, File.Line, File.Col, File.Page}; }

// The fast paths alone against the general load and scan, where one takes a
// figure; where it does not, both records read it by the general steps.
void Check_Extended(const std::uint8_t* Data, std::size_t Size, bool Regular) {
  harness::Memory_Input Fast(Data, Size, Regular), Steps(Data, Size, Regular);
  for (int Reads = 0; Reads < harness::Max_Reads; ++Reads) {
    const std::string Where = "read " + std::to_string(Reads);
    console::Scaled Fast_Value;
    console::Set_Extended_Mode();
    const console::Fast_Result Plain = console::Get_Plain_Real(Fast.File, Fast_Value);
    if (Plain == console::Fast_Result::Taken ||
        (Plain == console::Fast_Result::Marked && console::Get_Marked_Real(Fast.File, Fast_Value))) {
      try {
        console::Literal Lit;
        console::Load_Real(Steps.File, Lit);
        int Pos = 1;
        if (!test::Same_Extended(console::Value_Of(Fast_Value), console::Scan_Real(Lit, Pos)))
          harness::Fail("extended value", Where);
      } catch (const console::Exception_Occurrence& E) {
        harness::Fail("general steps refused a figure a fast path took", Where + ": " + test::Message_Of(E));
      }
      continue;
    }
    float Value = 0;
    bool Ended = false, Stuck = false;
    for (harness::Memory_Input* In : {&Fast, &Steps}) {
      const Place Before = Place_Of(In->File);
      try {
        console::detail::Get_By_The_Steps(&In->File, Value);
      } catch (const console::Exception_Occurrence& E) {
        Ended = E.Id == console::Error_Kind::END_ERROR;
        Stuck = Place_Of(In->File) == Before;
      }
    }
    if (Ended || Stuck) return;
  }
}

void Check(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return;
  const bool Regular = (Data[0] & 1) != 0;
  harness::Memory_Input Fast(Data + 1, Size - 1, Regular), Steps(Data + 1, Size - 1, Regular);
  for (int Reads = 0; Reads < harness::Max_Reads; ++Reads) {
    const Place Before = Place_Of(Steps.File);
    const Outcome A = Read_With([](console::File_Type F, float& V) { console::Get(F, V); }, Fast.File);
    const Outcome B = Read_With(console::detail::Get_By_The_Steps, Steps.File);
    const std::string Where = "read " + std::to_string(Reads);
    if (A.Read != B.Read || A.Bits != B.Bits) harness::Fail("value", Where);
    if (!A.Read && (A.Kind != B.Kind || A.Message != B.Message))
      harness::Fail("error", Where + ": " + B.Message);
    if (Fast.File.Col != Steps.File.Col || Fast.File.Line != Steps.File.Line ||
        Fast.File.Page != Steps.File.Page) {
      harness::Fail("counters", Where);
    }
    const int Next = Steps.Peek();
    if (Fast.Peek() != Next) harness::Fail("next unread character", Where);
    if (!A.Read && (A.Kind == console::Error_Kind::END_ERROR || Place_Of(Steps.File) == Before)) break;
  }
  Check_Extended(Data + 1, Size - 1, Regular);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
