// The x87 unit beside the software format: an operand's fields as a long
// double, and whether a software result has the unit's bits.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/soft/extended_format.hpp"
#include "console/x87/extended_format.hpp"
#include "digit_run_cases.hpp"
#include "extended_cases.hpp"

namespace test {

inline long double X87_Value(const test::Fields& F) {
  unsigned char Bytes[sizeof(long double)] = {};
  const std::uint16_t Sign_Exponent = static_cast<std::uint16_t>((F.Negative ? 0x8000u : 0u) | F.Biased);
  std::memcpy(Bytes, &F.Significand, 8);
  std::memcpy(Bytes + 8, &Sign_Exponent, 2);
  long double V;
  std::memcpy(&V, Bytes, sizeof V);
  return V;
}

// The same bits, or both NaN.
inline bool Same_As_X87(console::soft::Extended S, long double H) {
  if (std::isnan(H)) return S.Is_Nan();
  unsigned char Bytes[sizeof(long double)];
  std::memcpy(Bytes, &H, sizeof H);
  std::uint64_t Significand;
  std::uint16_t Sign_Exponent;
  std::memcpy(&Significand, Bytes, 8);
  std::memcpy(&Sign_Exponent, Bytes + 8, 2);
  return S.Significand() == Significand &&
         (static_cast<unsigned>(S.Sign_Bit()) << 15 | S.Biased_Exponent()) == Sign_Exponent;
}

// One step of a run in the software format, and the same step on the x87
// unit, its product and sum each rounded once.
inline void Step_Both(console::soft::Extended::Digit_Run& Run, volatile long double& Want,
                      const Digit_Step& S) {
  if (S.Digit == -2) {
    Run.Times_Ten();
    Want = Want * 10.0L;
  } else if (S.Digit < 0) {
    Run.Times(S.Factor);
    Want = Want * static_cast<long double>(S.Factor);
  } else {
    Run.Times_Plus(S.Base, static_cast<unsigned>(S.Digit));
    const volatile long double Product = Want * static_cast<long double>(S.Base);
    Want = Product + static_cast<long double>(S.Digit);
  }
}

}  // namespace test
