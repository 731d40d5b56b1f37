// The real Get over arbitrary input, read after read. A text that is no
// accepted form is rejected. Every accepted literal must give the bits of
// the reference, which takes the scan's steps in the extended format
// emulated with MPFR and rounds once to single; where that value is an
// infinity or a NaN the read must fail. The next unread character is where
// the loading rules leave it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "read_loop.hpp"
#include "reference.hpp"
#include "values.hpp"

namespace {

void Check(const std::uint8_t* Data, std::size_t Size) {
  harness::Check_Reads<float>(Data, Size, reference::Load_Real,
                              [](const std::string& Text, const harness::Outcome<float>& O) {
                                const auto Expected = reference::Real_Value(Text);
                                if (!Expected) {
                                  if (O.Read) harness::Fail("no accepted form, yet read", Text);
                                  return;
                                }
                                if (!std::isfinite(*Expected)) {
                                  if (O.Read) harness::Fail("not finite in single precision, yet read", Text);
                                } else if (!O.Read) {
                                  harness::Fail("literal rejected", Text);
                                } else if (test::Bits_Of(O.Value) != test::Bits_Of(*Expected)) {
                                  harness::Fail("wrong bits", Text);
                                }
                              });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
