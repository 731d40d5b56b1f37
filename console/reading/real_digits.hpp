// The value of a real literal's digits as the real scan builds it, one
// digit at a time: the steps that the scan (scan_real.cpp) and the fast
// path's long figures (long_real.cpp) share, so that both give the same
// bits by the same steps.
#pragma once

#include <cstdint>

#include "console/extended.hpp"
#include "literal.hpp"
#include "scale_decimal.hpp"

namespace console {

// Base raised to a whole power N by repeated squaring, every step rounded
// to the extended format; a negative power gives the reciprocal.
inline Extended Power_Of_Base(Extended Base, std::int32_t N) noexcept {
  const bool Negative = N < 0;
  Extended Result = Powten[0];
  Extended Factor = Base;
  for (;;) {
    if (N % 2 != 0) Result = Result * Factor;
    N /= 2;
    if (N == 0) break;
    Factor = Factor * Factor;
  }
  return Negative ? Powten[0] / Result : Result;
}

struct Real_Digits {
  Extended Uval;
  std::uint64_t Whole = 0;
  bool Whole_Valid = true;  // Uval is Whole, or will be once carried back
  std::int32_t Scale = 0;
  int After_Point = 0;
  std::int32_t Num_Saved_Zeroes = 0;

  // While Uval is the whole number Whole and Whole * Base + D stays below
  // 2^64 (Exact_Whole_Limit), the step Uval * Base + D is exact in the
  // extended format: it is taken on the integer, and the value is carried
  // back when the digits end or an inexact step comes. The fast paths of
  // the real Get (fast_real.hpp) take decimal figures of at most 19 digits
  // on a whole number, which is exact, based ones within this limit, and
  // longer ones by these steps (long_real.cpp), and must give these bits.

  void Carry_Back() noexcept {
    if (Whole_Valid) Uval = Extended::From_Unsigned(Whole);
  }

  void Next_Digit(int D, unsigned Base) noexcept {
    if (Whole_Valid && Whole <= Exact_Whole_Limit) {
      Whole = Whole * Base + static_cast<std::uint64_t>(D);
      return;
    }
    Carry_Back();
    Whole_Valid = false;
    Uval = Times_Plus(Uval, Base, static_cast<unsigned>(D));
  }

  // Zero digits after the point are saved, held back until a non-zero
  // digit follows, so trailing zeros never touch the value; true for a
  // zero saved.
  bool Save_Zero(int D) noexcept {
    if (D != 0 || After_Point != 1) return false;
    ++Num_Saved_Zeroes;
    return true;
  }

  // Before a non-zero digit, the zeros held back join the value: in the
  // steps of the decimal scaling in a decimal literal, times a power of
  // the base in a based one.
  template <bool Decimal>
  void Apply_Saved_Zeroes(unsigned Base) noexcept {
    Carry_Back();
    Whole_Valid = false;
    if constexpr (Decimal) {
      Uval = Scale_Decimal(Uval, Num_Saved_Zeroes);
    } else {
      Uval = Uval * Power_Of_Base(Extended::From_Unsigned(Base), Num_Saved_Zeroes);
    }
    Scale -= Num_Saved_Zeroes;
    Num_Saved_Zeroes = 0;
  }

  // One decimal digit: a zero after the point is held back; any other
  // digit first applies the zeros held back, then joins the value.
  void Decimal_Digit(int D) noexcept {
    if (Save_Zero(D)) return;
    if (Num_Saved_Zeroes > 0) Apply_Saved_Zeroes<true>(10);
    Next_Digit(D, 10);
    Scale -= After_Point;
  }
};

}  // namespace console
