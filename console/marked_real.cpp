#include "marked_real.hpp"

#include <cstddef>
#include <cstdint>

#include "literal.hpp"
#include "plain_real.hpp"
#include "scale_decimal.hpp"

namespace console {

namespace {

using plain_detail::Is_Field_End;
using plain_detail::Leave_After;
using plain_detail::Max_Exponent_Digits;
using plain_detail::Max_Plain_Digits;
using plain_detail::Power_Of_Ten;
using plain_detail::Skip;
using plain_detail::Take_Exponent;

// A based whole number below 2^64 has at most 64 digits but for its
// leading zeros.
constexpr int Max_Based_Digits = 64;
// A sign, the digits with an underscore between each two, a point, an
// exponent mark and sign and its digits; or a sign, the base, two marks
// and the based digits with their underscores: never the overlong literal
// of the load.
static_assert(1 + 2 * Max_Plain_Digits - 1 + 1 + 2 + Max_Exponent_Digits <= Literal::Max_Length);
static_assert(1 + 2 * Max_Plain_Digits - 1 + 2 + 2 * Max_Based_Digits - 1 <= Literal::Max_Length);

// An underscore that the load and the scan take within a numeral: one
// right after a digit of the run, with a digit of the run after it.
template <bool (*Is_Numeral_Digit)(int) noexcept>
bool Is_Inner_Underscore(const unsigned char* P, const unsigned char* First,
                         const unsigned char* End) noexcept {
  return *P == '_' && P != First && P + 1 != End && Is_Numeral_Digit(P[1]);
}

// A run of decimal digits, single underscores between them, appended to
// Whole, ten times Whole plus the digit each; Underscores counts the
// underscores passed. Past nineteen digits Whole wraps; the caller counts
// the digits and gives the figure up.
const unsigned char* Take_Digits(const unsigned char* P, const unsigned char* End, std::uint64_t& Whole,
                                 std::ptrdiff_t& Underscores) noexcept {
  const unsigned char* const First = P;
  for (; P != End; ++P) {
    unsigned D = *P - unsigned{'0'};
    if (D > 9) {
      if (!Is_Inner_Underscore<Is_Digit>(P, First, End)) break;
      ++Underscores;
      D = *++P - unsigned{'0'};
    }
    Whole = Whole * 10 + D;
  }
  return P;
}

// The zeros at the fraction's end, underscores among them passed over,
// which the scan holds back until a nonzero digit follows: none follows,
// so they never count.
std::int32_t Trailing_Zeros(const unsigned char* First, const unsigned char* Last) noexcept {
  std::int32_t Zeros = 0;
  for (; Last != First && (Last[-1] == '0' || Last[-1] == '_'); --Last) Zeros += Last[-1] == '0' ? 1 : 0;
  return Zeros;
}

// The digits of a based whole number after its opening mark, up to and
// past the closing mark, which must be the opening one: Whole becomes
// their value in Base. False where the scan would not take them exactly
// or the load would not take them whole: a digit not below the base, a
// bad underscore, a point, no closing mark, a step past the exact whole
// number, more than 64 digits.
bool Take_Based_Digits(const unsigned char*& P, const unsigned char* End, unsigned Base,
                       std::uint64_t& Whole) noexcept {
  const unsigned char Mark = *P++;
  const unsigned char* const First = P;
  int Digits = 0;
  Whole = 0;
  for (; P != End && *P != Mark; ++P) {
    if (!Is_Extended_Digit(*P)) {
      if (!Is_Inner_Underscore<Is_Extended_Digit>(P, First, End)) return false;
      ++P;
    }
    const auto D = static_cast<unsigned>(Extended_Digit_Value(*P));
    if (D >= Base || Whole > Exact_Whole_Limit || ++Digits > Max_Based_Digits) return false;
    Whole = Whole * Base + D;
  }
  if (Digits == 0 || P == End) return false;
  ++P;
  return true;
}

// The rest of a decimal figure after its digits before the point (Whole,
// Integer_Digits of them): the point and the digits after it, then an
// optional exponent. False for more than 19 digits or a longer exponent.
bool Take_Decimal(const unsigned char*& P, const unsigned char* End, std::uint64_t Whole,
                  std::ptrdiff_t Integer_Digits, Extended& Magnitude) noexcept {
  std::ptrdiff_t Underscores = 0;
  const unsigned char* Fraction_Start = P;
  if (P != End && *P == '.') {
    Fraction_Start = ++P;
    P = Take_Digits(P, End, Whole, Underscores);
  }
  const unsigned char* const Fraction_End = P;
  const auto Fraction_Digits = (Fraction_End - Fraction_Start) - Underscores;
  if (Integer_Digits + Fraction_Digits == 0 || Integer_Digits + Fraction_Digits > Max_Plain_Digits)
    return false;

  // The whole number and the power of ten that the scan gives: the
  // fraction's trailing zeros leave the whole number, and each digit
  // after the point that stays is a tenth.
  const std::int32_t Num_Saved_Zeroes = Trailing_Zeros(Fraction_Start, Fraction_End);
  if (Num_Saved_Zeroes != 0) Whole /= Power_Of_Ten[Num_Saved_Zeroes];
  const auto Scale = -static_cast<std::int32_t>(Fraction_Digits - Num_Saved_Zeroes);

  std::int32_t Exponent = 0;
  if (P != End && Is_Exponent_Mark(*P) && !Take_Exponent(P, End, Exponent)) return false;
  Magnitude = Scale_Decimal(Extended::From_Unsigned(Whole), Scale + Exponent);
  return true;
}

// The rest of a based figure after its base (Base, written in
// Base_Digits digits), from the opening mark: the base is 2 to 16, and
// there is no point and no exponent.
bool Take_Based(const unsigned char*& P, const unsigned char* End, std::uint64_t Base,
                std::ptrdiff_t Base_Digits, Extended& Magnitude) noexcept {
  if (Base_Digits == 0 || Base_Digits > Max_Plain_Digits || Base < 2 || Base > 16) return false;
  std::uint64_t Whole = 0;
  if (!Take_Based_Digits(P, End, static_cast<unsigned>(Base), Whole)) return false;
  Magnitude = Extended::From_Unsigned(Whole);
  return true;
}

}  // namespace

bool Get_Marked_Real(Text_File& File, Extended& Value) noexcept {
  const unsigned char* P = File.Next_Byte;
  const unsigned char* const End = File.End_Byte;
  Count Line = File.Line, Col = File.Col;
  if (!Skip(P, End, Line, Col)) return false;

  const unsigned char* const Start = P;
  const bool Negative = *P == '-';
  if (*P == '+' || *P == '-') ++P;
  std::uint64_t Whole = 0;
  std::ptrdiff_t Underscores = 0;
  const unsigned char* const Integer_Start = P;
  P = Take_Digits(P, End, Whole, Underscores);
  const auto Integer_Digits = (P - Integer_Start) - Underscores;
  Extended Magnitude;
  if (!(P != End && Is_Base_Mark(*P) ? Take_Based(P, End, Whole, Integer_Digits, Magnitude)
                                     : Take_Decimal(P, End, Whole, Integer_Digits, Magnitude)))
    return false;
  if (P == End || !Is_Field_End(*P)) return false;

  Value = Negative ? -Magnitude : Magnitude;
  Leave_After(File, Start, P, Line, Col);
  return true;
}

}  // namespace console
