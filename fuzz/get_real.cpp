// The real Get over arbitrary input, read after read. A text that is no
// accepted form is rejected. Where the reference knows the value exactly
// (a decimal literal whose digits fit 64 bits with a final scale in
// -22 .. 22: the correctly rounded extended value rounded once more to
// single; a literal in base 2, 4, 8 or 16 whose digits fit 64 bits), the
// bits must match, or the read must fail when that value is not finite in
// single precision. Every value read is finite, and the next unread
// character is where the loading rules leave it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "read_loop.hpp"
#include "reference.hpp"

namespace {

std::uint32_t Bits(float V) {
  std::uint32_t B;
  std::memcpy(&B, &V, sizeof B);
  return B;
}

void Check(const std::uint8_t* Data, std::size_t Size) {
  harness::Check_Reads<float>(
      Data, Size, reference::Load_Real, [](const std::string& Text, const harness::Outcome<float>& O) {
        if (O.Read && !std::isfinite(O.Value)) harness::Fail("value not finite", Text);
        if (!reference::Is_Real_Literal(Text)) {
          if (O.Read) harness::Fail("no accepted form, yet read", Text);
          return;
        }
        const auto Expected = reference::Real_Value(Text);
        if (!Expected) return;
        if (!std::isfinite(*Expected)) {
          if (O.Read) harness::Fail("not finite in single precision, yet read", Text);
        } else if (!O.Read) {
          harness::Fail("literal rejected", Text);
        } else if (Bits(O.Value) != Bits(*Expected)) {
          harness::Fail("wrong bits", Text);
        }
      });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
