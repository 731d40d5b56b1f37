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
using fast_detail::Whole_Powten;

constexpr std::ptrdiff_t Max_Long_Digits = 200;
// The largest power of ten below 2^32.
constexpr std::int32_t Max_Short_Power = 9;
static_assert(Whole_Powten[Max_Short_Power] < (std::uint64_t{1} << 32) &&
              Whole_Powten[Max_Short_Power + 1] >= (std::uint64_t{1} << 32));
// A sign, the digits, a point, an exponent mark and sign and its digits:
// never the overlong literal of the load.
static_assert(1 + Max_Long_Digits + 1 + 2 + Max_Exponent_Digits <= Literal::Max_Length);

// Many zeros held back, applied in the scaling's own steps. Out of line:
// such runs of zeros are rare. The run's value, of at most 200 digits, is
// below 10^201, far within the format's range, and so is its scaling.
Extended::Digit_Run Scaled_Run(Extended::Digit_Run Run, std::ptrdiff_t Zeros) noexcept {
  return Extended::Digit_Run(Scale_Decimal(Run.Value(), static_cast<std::int32_t>(Zeros)));
}

// The zeros held back, applied to the run's value before a nonzero digit:
// up to 10^9 in one product, which is the scaling's one product by
// Powten(Zeros), the same exact value rounded once; more in the scaling's
// own steps.
inline Extended::Digit_Run Applied_Zeroes(Extended::Digit_Run Run, std::ptrdiff_t Zeros) noexcept {
  if (Zeros > Max_Short_Power) return Scaled_Run(Run, Zeros);
  Run.Times(static_cast<std::uint32_t>(Whole_Powten[Zeros]));
  return Run;
}

// A digit that is a step of its own: after the point a nonzero one, the
// zeros being held back; before it any.
template <bool After_Point>
inline bool Is_Step_Digit(unsigned char C) noexcept {
  return After_Point ? C - unsigned{'1'} <= 8 : C - unsigned{'0'} <= 9;
}

// The digits from P up to Stop once the run's value takes no more digits:
// each digit's step is the product by ten alone. After the point, a run
// of zeros is held back, and applied when a nonzero digit follows (a lone
// zero, the most common, by the product by ten, Applied_Zeroes' product by
// 10^1); the zeros that end the digits are left in Zeros.
template <bool After_Point>
[[gnu::always_inline]] inline const unsigned char* Step_Products(const unsigned char* P,
                                                                 const unsigned char* Stop,
                                                                 Extended::Digit_Run& Run,
                                                                 std::int32_t& Zeros) noexcept {
  for (;;) {
    for (; P != Stop && Is_Step_Digit<After_Point>(*P); ++P) Run.Times_Ten();
    if (!After_Point) return P;
    const unsigned char* const Zeros_Start = P;
    while (P != Stop && *P == '0') ++P;
    if (P == Stop || !Is_Digit(*P)) {
      Zeros = static_cast<std::int32_t>(P - Zeros_Start);
      return P;
    }
    if (P - Zeros_Start == 1) {
      Run.Times_Ten();
    } else {
      Run = Applied_Zeroes(Run, P - Zeros_Start);
    }
  }
}

// The digits past the value's last exact step, once it is not zero, up to
// Stop, as one run of steps on the value: before the point each digit is
// a step; after it, as in the scan's steps, a zero is held back and a
// nonzero digit applies the zeros held back, then steps. Each digit after
// the point takes one off the scale less the zeros held back, which it
// gives back once they are applied: so the scale is counted at the end.
template <bool After_Point>
[[gnu::always_inline]] inline const unsigned char* Step_Rounded_Digits(const unsigned char* P,
                                                                       const unsigned char* Stop,
                                                                       Real_Digits& Digits) noexcept {
  const unsigned char* const First = P;
  Extended::Digit_Run Run(Digits.Uval);
  std::int32_t Zeros = Digits.Num_Saved_Zeroes;
  for (; P != Stop && Is_Digit(*P); ++P) {
    const unsigned D = *P - unsigned{'0'};
    if (After_Point && D == 0) {
      ++Zeros;
      continue;
    }
    if (Zeros != 0) {
      Run = Applied_Zeroes(Run, Zeros);
      Zeros = 0;
    }
    if (!Run.Takes_Digits()) {
      P = Step_Products<After_Point>(P, Stop, Run, Zeros);
      break;
    }
    Run.Times_Plus(10, D);
  }
  Digits.Uval = Run.Value();
  if (After_Point) {
    Digits.Scale -= static_cast<std::int32_t>(P - First) + Digits.Num_Saved_Zeroes - Zeros;
    Digits.Num_Saved_Zeroes = Zeros;
  }
  return P;
}

// A run of digits up to Stop, each a step of the scan's; where they end.
// While the value is the exact whole number, or zero, the scan's own
// steps; from there, a run of rounded steps. Always inline: as a call of
// its own, the digits' state goes through memory at every digit.
[[gnu::always_inline]] inline const unsigned char* Step_Real_Digits(const unsigned char* P,
                                                                    const unsigned char* Stop,
                                                                    Real_Digits& Digits) noexcept {
  for (; P != Stop && Is_Digit(*P); ++P) {
    if (!Digits.Whole_Valid && !Digits.Uval.Is_Zero())
      return Digits.After_Point != 0 ? Step_Rounded_Digits<true>(P, Stop, Digits)
                                     : Step_Rounded_Digits<false>(P, Stop, Digits);
    Digits.Decimal_Digit(*P - '0');
  }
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
