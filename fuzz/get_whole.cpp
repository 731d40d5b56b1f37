// The whole-number Get over arbitrary input. The first byte chooses a
// regular file (bit 0) or a pipe; the rest is standard input. Every read
// is checked against the reference: accepted exactly when the literal's
// exact value lies in the 32-bit range, that value, and the next unread
// character where the loading rules leave it.
#include <cstdint>
#include <string>

#include "console/errors.hpp"
#include "console/get_number.hpp"
#include "harness.hpp"
#include "reference.hpp"

namespace {

constexpr int Max_Reads = 64;

void Check(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return;
  const bool Regular = (Data[0] & 1) != 0;
  harness::Memory_Input In(Data + 1, Size - 1, Regular);
  const std::string S = reference::Logical(Data + 1, Size - 1);

  // Each input makes at most Max_Reads reads, so that the time limit
  // stands for one read's cost rather than for the length of the input.
  std::size_t Pos = 0;
  for (int Reads = 0; Reads < Max_Reads; ++Reads) {
    const reference::Load L = reference::Load_Whole(S, Pos, Regular);
    const std::string Text = reference::Buffered(S.substr(L.Start, L.End - L.Start));
    std::int32_t Value = 0;
    bool Read = false;
    console::Error_Kind Kind{};
    try {
      console::Get(&In.File, Value);
      Read = true;
    } catch (const console::Exception_Occurrence& E) {
      Kind = E.Id;
    }
    if (L.End_Of_Input) {
      if (Read || Kind != console::Error_Kind::END_ERROR) harness::Fail("end of input", Text);
      if (In.Peek() != console::End_Of_Input) harness::Fail("input left after END_ERROR", Text);
      return;
    }
    const auto Expected = reference::Whole_Value(Text);
    if (Expected) {
      if (!Read) harness::Fail("literal rejected", Text);
      if (Value != *Expected) harness::Fail("wrong value", Text + " gave " + std::to_string(Value));
    } else if (Read || Kind != console::Error_Kind::DATA_ERROR) {
      harness::Fail("literal not rejected with DATA_ERROR", Text);
    }
    const int Next = In.Peek();
    const int Want = L.End < S.size() ? static_cast<unsigned char>(S[L.End]) : console::End_Of_Input;
    if (Next != Want) harness::Fail("next unread character", Text);
    if (L.End == L.Start) return;  // nothing consumed: every later read fails the same way
    Pos = L.End;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
