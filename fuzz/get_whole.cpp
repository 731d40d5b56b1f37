// The whole-number Get over arbitrary input, read after read: accepted
// exactly when the literal's value, evaluated in exact integer arithmetic,
// lies in -2147483648 .. 2147483647, returning that value, and leaving the
// next unread character where the loading rules leave it.
#include <cstdint>
#include <string>

#include "read_loop.hpp"
#include "reference.hpp"

namespace {

void Check(const std::uint8_t* Data, std::size_t Size) {
  harness::Check_Reads<std::int32_t>(Data, Size, reference::Load_Whole,
                                     [](const std::string& Text, const harness::Outcome<std::int32_t>& O) {
                                       const auto Expected = reference::Whole_Value(Text);
                                       if (Expected && !O.Read) harness::Fail("literal rejected", Text);
                                       if (Expected && O.Value != *Expected)
                                         harness::Fail("wrong value",
                                                       Text + " gave " + std::to_string(O.Value));
                                       if (!Expected && O.Read) harness::Fail("literal not rejected", Text);
                                     });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
