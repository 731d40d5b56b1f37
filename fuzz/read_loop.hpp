// The loop both reader targets run: reads one after another from the
// fuzzer's bytes, each checked against the reference's load (where the
// literal starts and where the input is left) and against the target's
// own oracle for the literal's outcome.
#pragma once

#include <cstdint>
#include <string>

#include "console/errors.hpp"
#include "console/get_number.hpp"
#include "harness.hpp"
#include "reference.hpp"

namespace harness {

// What one read did.
template <typename Item>
struct Outcome {
  bool Read = false;           // it returned a value
  console::Error_Kind Kind{};  // else the error it raised
  Item Value{};
};

// Each input makes at most this many reads, so that the time limit stands
// for one read's cost rather than for the length of the input.
inline constexpr int Max_Reads = 64;

// The first byte chooses a regular file (bit 0) or a pipe; the rest is
// standard input. Load is the reference loader; Check_Literal(Text,
// Outcome) checks a read whose literal the loader found.
template <typename Item, typename Loader, typename Literal_Oracle>
void Check_Reads(const std::uint8_t* Data, std::size_t Size, Loader Load, Literal_Oracle Check_Literal) {
  if (Size == 0) return;
  const bool Regular = (Data[0] & 1) != 0;
  Memory_Input In(Data + 1, Size - 1, Regular);
  const std::string S = reference::Logical(Data + 1, Size - 1);

  std::size_t Pos = 0;
  for (int Reads = 0; Reads < Max_Reads; ++Reads) {
    const reference::Load L = Load(S, Pos, Regular);
    const std::string Text = S.substr(L.Start, L.End - L.Start);
    Outcome<Item> O;
    try {
      Timed([&] { console::Get(&In.File, O.Value); });
      O.Read = true;
    } catch (const console::Exception_Occurrence& E) {
      O.Kind = E.Id;
    }
    if (L.End_Of_Input) {
      if (O.Read || O.Kind != console::Error_Kind::END_ERROR) Fail("end of input", Text);
      if (In.Peek() != console::End_Of_Input) Fail("input left after END_ERROR", Text);
      return;
    }
    if (!O.Read && O.Kind != console::Error_Kind::DATA_ERROR) Fail("error other than DATA_ERROR", Text);
    if (Text.size() > reference::Max_Literal) {
      if (O.Read) Fail("literal longer than the buffer, yet read", Text.substr(0, 300));
    } else {
      Check_Literal(Text, O);
    }
    const int Want = L.End < S.size() ? static_cast<unsigned char>(S[L.End]) : console::End_Of_Input;
    if (In.Peek() != Want) Fail("next unread character", Text);
    if (L.End == L.Start) return;  // nothing consumed: every later read fails the same way
    Pos = L.End;
  }
}

}  // namespace harness
