// A value times a power of ten, in the steps that the real scan takes: a
// step shared by the scan and the fast path of the real Get.
#pragma once

#include <cstdint>

#include "console/extended.hpp"

namespace console {

// Once a value is zero or infinite, further scaling cannot change it.
inline bool Settled(Extended V) noexcept { return V.Is_Zero() || V.Is_Inf(); }

// Uval times 10^S, applied in exact steps of at most 10^22. Inline: most
// literals need one step or none.
inline Extended Scale_Decimal(Extended Uval, std::int32_t S) noexcept {
  if (S == 0) return Uval;
  if (S > 0) {
    while (S > Max_Power && !Settled(Uval)) {
      Uval = Uval * Powten[Max_Power];
      S -= Max_Power;
    }
    if (S <= Max_Power) Uval = Uval * Powten[S];
  } else if (S < 0) {
    while (S < -Max_Power && !Settled(Uval)) {
      Uval = Uval / Powten.Divisor(Max_Power);
      S += Max_Power;
    }
    if (S >= -Max_Power) Uval = Uval / Powten.Divisor(-S);
  }
  return Uval;
}

// A value as the scan has it before its last step, a whole number and the
// power of ten it is scaled by, and its sign: what the fast paths give.
// Where a fast path read a whole number below 2^64, Whole is that number,
// for the steps that take a whole number's short way (single_quotient.hpp),
// and the plain path leaves Uval unset: the format's number is made only
// where a step needs it. Otherwise Whole is Not_Whole, above every number
// those steps take, and Uval is the number in the format.
inline constexpr std::uint64_t Not_Whole = ~std::uint64_t{0};
struct Scaled {
  Extended Uval;
  std::int32_t Scale = 0;
  bool Negative = false;
  std::uint64_t Whole = Not_Whole;
};

// The number before the scaling, in the format.
inline Extended Unscaled(const Scaled& V) noexcept {
  return V.Whole != Not_Whole ? Extended::From_Unsigned(V.Whole) : V.Uval;
}

// The scan's last step: the scaling, then the sign.
inline Extended Value_Of(const Scaled& V) noexcept {
  const Extended Magnitude = Scale_Decimal(Unscaled(V), V.Scale);
  return V.Negative ? -Magnitude : Magnitude;
}

}  // namespace console
