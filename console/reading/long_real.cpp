#include "long_real.hpp"

#include <cstddef>
#include <cstdint>

#include "fast_real.hpp"
#include "literal.hpp"
#include "real_digits.hpp"
#include "scale_decimal.hpp"

namespace console {

namespace {

using fast_detail::Is_Field_End;
using fast_detail::Leave_After;
using fast_detail::Max_Exact_Digits;
using fast_detail::Max_Exponent_Digits;
using fast_detail::Stop_After;
using fast_detail::Take_Exponent;

constexpr std::ptrdiff_t Max_Long_Digits = 200;
// A sign, the digits, a point, an exponent mark and sign and its digits:
// never the overlong literal of the load.
static_assert(1 + Max_Long_Digits + 1 + 2 + Max_Exponent_Digits <= Literal::Max_Length);

// A run of digits up to Stop, each a step of the scan's; where they end.
// Always inline: as a call of its own, the digits' state goes through
// memory at every digit.
[[gnu::always_inline]] inline const unsigned char* Step_Real_Digits(const unsigned char* P,
                                                                    const unsigned char* Stop,
                                                                    Real_Digits& Digits) noexcept {
  for (; P != Stop && Is_Digit(*P); ++P) Digits.Decimal_Digit(*P - '0');
  return P;
}

// The scan's state after the first 19 digits. On the whole number they are
// exact, and so is every step of the scan over them: the zeros after the
// point that the scan has applied by then give the same value, and those
// it still holds back, the zeros that end the first 19 digits after the
// point, the first path has taken out of the whole number.
Real_Digits After_First_Digits(const Long_Start& From) noexcept {
  Real_Digits Digits;
  Digits.Whole = From.Whole;
  Digits.Scale = From.Scale;
  Digits.Num_Saved_Zeroes = From.Num_Saved_Zeroes;
  Digits.After_Point = From.After_Point ? 1 : 0;
  return Digits;
}

}  // namespace

bool Get_Long_Real(Text_File& File, const Long_Start& From, const unsigned char* P, Scaled& Value) noexcept {
  const unsigned char* const End = File.End_Byte;
  // Past the first 19, at most Max_Long_Digits - 19 more; one more than
  // that is already too many.
  std::ptrdiff_t Budget = Max_Long_Digits - Max_Exact_Digits + 1;
  Real_Digits Digits = After_First_Digits(From);
  const unsigned char* Run_Start = P;
  P = Step_Real_Digits(P, Stop_After(P, End, Budget), Digits);
  if (!From.After_Point) {
    Digits.After_Point = 1;
    if (P != End && *P == '.') {
      Budget -= P - Run_Start;
      Run_Start = ++P;
      P = Step_Real_Digits(P, Stop_After(P, End, Budget), Digits);
    }
  }
  if (P - Run_Start == Budget) return false;
  Digits.Carry_Back();

  std::int32_t Exponent = 0;
  if (P != End && Is_Exponent_Mark(*P) && !Take_Exponent(P, End, Exponent)) return false;
  if (P == End || !Is_Field_End(*P)) return false;

  Value = {Digits.Uval, Digits.Scale + Exponent, From.Negative};
  Leave_After(File, From.Start, P, From.Line, From.Col);
  return true;
}

}  // namespace console
