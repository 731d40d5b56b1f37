// The divisions by a precomputed reciprocal against the ordinary division:
// a two-word dividend over a divisor with its top bit set must give the
// same quotient and remainder, and a value of the software format over a
// divisor made of any finite nonzero value the same bits as the ordinary
// quotient.
//
// Bytes 0-7 the divisor (its top bit set), 8-15 the high word (reduced
// below the divisor), 16-23 the low word; then two values of the format,
// ten bytes each (two of sign and exponent, eight of significand).
#include <cstdint>
#include <cstring>
#include <string>

#include "console/soft/extended_format.hpp"
#include "console/soft/invariant_divisor.hpp"
#include "division_cases.hpp"
#include "harness.hpp"
#include "soft_fields.hpp"

namespace {

using Soft_Extended = console::soft::Extended;

std::uint64_t Word_At(const std::uint8_t* Data) {
  std::uint64_t W;
  std::memcpy(&W, Data, sizeof W);
  return W;
}

Soft_Extended Value_At(const std::uint8_t* Data) {
  std::uint16_t Sign_Exponent;
  std::memcpy(&Sign_Exponent, Data, sizeof Sign_Exponent);
  return Soft_Extended::From_Fields((Sign_Exponent & 0x8000u) != 0,
                                    static_cast<std::uint16_t>(Sign_Exponent & 0x7FFFu), Word_At(Data + 2));
}

void Check_Words(const std::uint8_t* Data) {
  test::Division_Case C;
  C.Divisor = Word_At(Data) | std::uint64_t{1} << 63;
  C.High = Word_At(Data + 8) % C.Divisor;
  C.Low = Word_At(Data + 16);
  const auto Got = console::soft::Invariant_Divisor<std::uint64_t>(C.Divisor).Divide(C.High, C.Low);
  const test::Word_Quotient Want = test::Ordinary_Division(C);
  if (Got.Quotient != Want.Quotient || Got.Remainder != Want.Remainder) {
    harness::Fail("division of two words",
                  std::to_string(C.High) + ":" + std::to_string(C.Low) + " / " + std::to_string(C.Divisor));
  }
}

void Check_Format(const std::uint8_t* Data) {
  const Soft_Extended X = Value_At(Data), Y = Value_At(Data + 10);
  // A divisor is made of a finite value that is not zero, whatever its
  // exponent field says of a zero significand.
  if (Y.Is_Nan() || Y.Is_Inf() || Y.Significand() == 0) return;
  const Soft_Extended Got = X / Soft_Extended::Divisor(Y), Want = X / Y;
  if (!test::Same_Fields(Got, Want)) {
    harness::Fail("quotient over a divisor", test::Show(X) + " / " + test::Show(Y) + ": " + test::Show(Got));
  }
}

void Check(const std::uint8_t* Data, std::size_t Size) {
  if (Size >= 24) Check_Words(Data);
  if (Size >= 44) Check_Format(Data + 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
