// Runs of digit steps for checking the format's Digit_Run: a positive
// normal start, weighted toward the hard cases (a last place near the
// digits', significands of all ones or a lone leading bit, exponents at
// the top of the range), and steps in every base with every digit, and
// products by the powers of ten below 2^32, by ten in its own step and by
// other factors.
#pragma once

#include <cstdint>

#include "extended_cases.hpp"

namespace test {

// One step of a run: Times(Factor) when Digit is -1, Times_Ten() when it
// is -2, else Times_Plus(Base, Digit).
struct Digit_Step {
  unsigned Base;
  int Digit;
  std::uint32_t Factor;
};

class Digit_Run_Cases {
 public:
  explicit Digit_Run_Cases(std::uint64_t Seed) : Cases_(Seed) {}

  // A positive normal start.
  Fields Start() {
    const std::uint64_t Bits = Cases_.Bits() | Lead_Bit;
    switch (Cases_.Below(5)) {
      case 0:  // a last place from 2^-9 to 2^6
        return Make_Fields(false, static_cast<long>(Cases_.Below(16)) - 9, Bits);
      case 1:  // all ones or a lone leading bit, plus a little
        return Make_Fields(
            false, static_cast<long>(Cases_.Below(40)) - 20,
            Cases_.Below(2) != 0 ? ~std::uint64_t{0} - (Bits & 0xFF) : Lead_Bit | (Bits & 0xFF));
      case 2:  // at the top of the range, where a few steps overflow
        return Make_Fields(false, 16383 - 63 - static_cast<long>(Cases_.Below(12)), Bits);
      default: {  // any positive normal value
        Fields F = Cases_.Operand();
        return F.Biased == 0 || F.Biased == 0x7FFF ? Make_Fields(false, 0, Bits)
                                                   : Fields{false, F.Biased, F.Significand};
      }
    }
  }

  // Steps of one base, as a numeral takes them, with now and then a
  // product by a power of ten or another factor.
  Digit_Step Step(unsigned Base) {
    switch (Cases_.Below(8)) {
      case 0: {
        std::uint32_t Power = 10;
        for (unsigned K = Cases_.Below(9); K > 0; --K) Power *= 10;
        return {Base, -1, Power};
      }
      case 1: return {Base, -1, 2 + static_cast<std::uint32_t>(Cases_.Bits() % 0xFFFFFFFEu)};
      case 2: return {Base, static_cast<int>(Base) - 1, 0};
      case 3: return {Base, -2, 10};
      default: return {Base, static_cast<int>(Cases_.Below(Base)), 0};
    }
  }

  unsigned Base() { return 2 + Cases_.Below(15); }
  unsigned Length() { return 1 + Cases_.Below(40); }

 private:
  Case_Generator Cases_;
};

}  // namespace test
