#include "plain_real.hpp"

#include <cstdint>

#include "literal.hpp"
#include "scale_decimal.hpp"

namespace console {

namespace {

constexpr int Max_Significant = 19;  // 10^19 - 1 < 2^64
constexpr int Max_Exponent_Digits = 4;

constexpr std::uint64_t Power_Of_Ten[Max_Significant + 1] = {1ull,
                                                             10ull,
                                                             100ull,
                                                             1000ull,
                                                             10000ull,
                                                             100000ull,
                                                             1000000ull,
                                                             10000000ull,
                                                             100000000ull,
                                                             1000000000ull,
                                                             10000000000ull,
                                                             100000000000ull,
                                                             1000000000000ull,
                                                             10000000000000ull,
                                                             100000000000000ull,
                                                             1000000000000000ull,
                                                             10000000000000000ull,
                                                             100000000000000000ull,
                                                             1000000000000000000ull,
                                                             10000000000000000000ull};

// The figure's digits as the scan takes them: a whole number of the
// significant digits, and the power of ten that the fraction's digits
// give. A zero after the point waits until a nonzero digit follows, so
// trailing zeros never count; every step stays a whole number below
// 10^19, where the scan's own steps are exact.
struct Digits {
  std::uint64_t Whole = 0;
  int Count = 0;          // digits in Whole
  int Waiting_Zeros = 0;  // after the point, not yet in Whole
  std::int32_t Scale = 0;

  // False when the digits no longer fit.
  bool Take(unsigned D, bool After_Point) noexcept {
    if (After_Point && D == 0) {
      ++Waiting_Zeros;
      return true;
    }
    const int Shift = 1 + Waiting_Zeros;
    if (After_Point) Scale -= Shift;
    Waiting_Zeros = 0;
    if (Whole == 0) {
      Whole = D;
      Count = D == 0 ? 0 : 1;
      return true;
    }
    Count += Shift;
    Whole = Whole * Power_Of_Ten[Count > Max_Significant ? 0 : Shift] + D;
    return Count <= Max_Significant;
  }
};

bool Is_Field_End(unsigned char C) noexcept { return C == ' ' || C == '\t' || C == '\n'; }

// Blanks, tabs and line feeds, counted as the skip of the load counts
// them; false at the end of the block.
bool Skip(const unsigned char*& P, const unsigned char* End, Count& Line, Count& Col) noexcept {
  for (; P != End; ++P) {
    if (*P == ' ' || *P == '\t') {
      Count_Up(Col);
    } else if (*P == '\n') {
      Count_Up(Line);
      Col = 1;
    } else {
      return true;
    }
  }
  return false;
}

// A run of digits into the figure's digits; false when they no longer fit.
inline bool Take_Digits(const unsigned char*& P, const unsigned char* End, Digits& Figure, bool After_Point,
                        bool& Any) noexcept {
  for (; P != End; ++P) {
    const unsigned D = *P - unsigned{'0'};
    if (D > 9) break;
    if (!Figure.Take(D, After_Point)) return false;
    Any = true;
  }
  return true;
}

// An exponent of 1 to 4 digits after its mark and sign; false when the
// text is no such exponent.
bool Take_Exponent(const unsigned char*& P, const unsigned char* End, std::int32_t& Exponent) noexcept {
  ++P;
  bool Negative = false;
  if (P != End && (*P == '+' || *P == '-')) {
    Negative = *P == '-';
    ++P;
  }
  int Count = 0;
  std::int32_t Value = 0;
  for (; P != End && Is_Digit(*P); ++P) {
    if (++Count > Max_Exponent_Digits) return false;
    Value = Value * 10 + (*P - '0');
  }
  Exponent = Negative ? -Value : Value;
  return Count != 0;
}

}  // namespace

bool Get_Plain_Real(Text_File& File, Extended& Value) noexcept {
  const unsigned char* P = File.Next_Byte;
  const unsigned char* const End = File.End_Byte;
  Count Line = File.Line, Col = File.Col;
  if (!Skip(P, End, Line, Col)) return false;

  const unsigned char* const Start = P;
  const bool Negative = *P == '-';
  if (*P == '+' || *P == '-') ++P;
  Digits Figure;
  bool Any_Digit = false;
  if (!Take_Digits(P, End, Figure, false, Any_Digit)) return false;
  if (P != End && *P == '.') {
    ++P;
    bool Any_Fraction_Digit = false;
    if (!Take_Digits(P, End, Figure, true, Any_Fraction_Digit)) return false;
    Any_Digit = Any_Digit || Any_Fraction_Digit;
  }
  if (!Any_Digit) return false;
  std::int32_t Exponent = 0;
  if (P != End && (*P == 'e' || *P == 'E') && !Take_Exponent(P, End, Exponent)) return false;
  if (P == End || !Is_Field_End(*P) || P - Start > Literal::Max_Length) return false;

  Set_Extended_Mode();
  const Extended Magnitude = Scale_Decimal(Extended::From_Unsigned(Figure.Whole), Figure.Scale + Exponent);
  Value = Negative ? -Magnitude : Magnitude;
  Count_Up(Col, static_cast<Count>(P - Start));
  File.Next_Byte = P;
  File.Line = Line;
  File.Col = Col;
  return true;
}

}  // namespace console
