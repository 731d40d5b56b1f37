// The real Get over arbitrary input. The first byte chooses a regular file
// (bit 0) or a pipe; the rest is standard input. Every read is checked
// against the reference: a text that is no accepted form is rejected; where
// the reference knows the value exactly (a decimal literal whose digits fit
// 64 bits with a final scale in -22 .. 22, equal bits to the correctly
// rounded extended value rounded once more to single; a literal in base 2,
// 4, 8 or 16 whose digits fit 64 bits), the bits must match, or the read
// must fail when that value is not finite in single precision; and the next
// unread character is where the loading rules leave it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/errors.hpp"
#include "console/get_number.hpp"
#include "harness.hpp"
#include "reference.hpp"

namespace {

std::uint32_t Bits(float V) {
  std::uint32_t B;
  std::memcpy(&B, &V, sizeof B);
  return B;
}

}  // namespace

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
    const reference::Load L = reference::Load_Real(S, Pos, Regular);
    const std::string Text = reference::Buffered(S.substr(L.Start, L.End - L.Start));
    float Value = 0;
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
    if (!Read && Kind != console::Error_Kind::DATA_ERROR) harness::Fail("error other than DATA_ERROR", Text);
    if (Read && !std::isfinite(Value)) harness::Fail("value not finite", Text);
    if (!reference::Is_Real_Literal(Text)) {
      if (Read) harness::Fail("no accepted form, yet read", Text);
    } else if (const auto Expected = reference::Real_Value(Text)) {
      if (!std::isfinite(*Expected)) {
        if (Read) harness::Fail("not finite in single precision, yet read", Text);
      } else if (!Read) {
        harness::Fail("literal rejected", Text);
      } else if (Bits(Value) != Bits(*Expected)) {
        harness::Fail("wrong bits", Text);
      }
    }
    const int Next = In.Peek();
    const int Want = L.End < S.size() ? static_cast<unsigned char>(S[L.End]) : console::End_Of_Input;
    if (Next != Want) harness::Fail("next unread character", Text);
    if (L.End == L.Start) return;
    Pos = L.End;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
