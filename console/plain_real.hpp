// The fast path of the real Get: a figure in the form people type, read
// straight from the bytes already in the input block. It follows the rules
// of the load (load.hpp) and of the real scan (scan_real.cpp) for the
// forms it takes, and must give their bits: tests/fast_path_test.cpp holds
// its contract, and the fast_real fuzz target checks it against them.
#pragma once

#include <cstdint>

#include "console/extended.hpp"
#include "console/text_file.hpp"
#include "literal.hpp"
#include "scale_decimal.hpp"

namespace console {
// What the fast path did with a figure: took it, or declined it, and
// then whether its digits stopped at an underscore or a base mark, where
// the second fast path (marked_real.hpp) may take it.
enum class Plain_Result { Taken, Declined, Marked };

namespace plain_detail {

// 10^19 - 1 < 2^64: nineteen digits always fit the whole number, and the
// scan takes them exactly.
inline constexpr int Max_Plain_Digits = 19;
inline constexpr int Max_Exponent_Digits = 4;
// A sign, the digits, a point, an exponent mark and sign and its digits:
// never the overlong literal of the load.
static_assert(1 + Max_Plain_Digits + 1 + 2 + Max_Exponent_Digits <= Literal::Max_Length);

inline constexpr std::uint64_t Power_Of_Ten[Max_Plain_Digits + 1] = {1ull,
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

inline bool Is_Field_End(unsigned char C) noexcept { return Is_Blank(C) || C == '\n'; }

inline bool Is_Numeral_Mark(unsigned char C) noexcept { return C == '_' || Is_Base_Mark(C); }

// A figure taken from Start up to P: the record left as the load, scan
// and end-of-field check leave it, with the skip's Line and Col.
inline void Leave_After(Text_File& File, const unsigned char* Start, const unsigned char* P, Count Line,
                        Count Col) noexcept {
  Count_Up(Col, static_cast<Count>(P - Start));
  File.Next_Byte = P;
  File.Line = Line;
  File.Col = Col;
}

// Blanks, tabs and line feeds, counted as the skip of the load counts
// them, up to the first other character; false at the end of the block.
// Every character of a figure is above the blank, so that one test ends
// the skip.
inline bool Skip(const unsigned char*& P, const unsigned char* End, Count& Line, Count& Col) noexcept {
  for (; P != End; ++P) {
    const unsigned char C = *P;
    if (C > ' ') return true;
    if (C == '\n') {
      Count_Up(Line);
      Col = 1;
    } else if (Is_Blank(C)) {
      Count_Up(Col);
    } else {
      return true;
    }
  }
  return false;
}

// A run of decimal digits appended to Whole, ten times Whole plus the
// digit each. Past nineteen digits Whole wraps; the caller counts the
// digits and gives the figure up.
inline const unsigned char* Take_Digits(const unsigned char* P, const unsigned char* End,
                                        std::uint64_t& Whole) noexcept {
  for (; P != End; ++P) {
    const unsigned D = *P - unsigned{'0'};
    if (D > 9) break;
    Whole = Whole * 10 + D;
  }
  return P;
}

// The fraction's zeros at its end, which the scan holds back until a
// nonzero digit follows: none follows, so they never count.
inline const unsigned char* Without_Trailing_Zeros(const unsigned char* First,
                                                   const unsigned char* Last) noexcept {
  while (Last != First && Last[-1] == '0') --Last;
  return Last;
}

// An exponent of 1 to 4 digits after its mark and sign; false when the
// text is no such exponent.
inline bool Take_Exponent(const unsigned char*& P, const unsigned char* End,
                          std::int32_t& Exponent) noexcept {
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

}  // namespace plain_detail

// Takes exactly these texts, all within [Next_Byte, End_Byte):
//
//   ( blank | tab | line feed )*
//   [+-]? ( D+ ( "." D* )? | "." D+ ) ( [eE] [+-]? D{1,4} )?
//   then a blank, a tab or a line feed, which stays unread,
//
// where D is a decimal digit and the digits before and after the point
// are at most 19 in all, so that the figure is far shorter than the
// longest literal and its value is a whole number below 2^64 times a
// power of ten. Then it leaves the record as the specified load, scan and
// end-of-field check would (the same position, Col and Line), puts the
// scan's value in Value (before the single-precision test) and returns
// Taken. On anything else (an underscore, a based literal, a form feed, a
// carriage return, the end of the block, more digits, a longer exponent,
// any other character after the figure) it changes nothing and returns
// Declined, and the specified steps read the figure; or Marked, where the
// figure stopped at an underscore or a base mark, and the second fast
// path tries it first.
//
// The caller sets the extended format's mode (Set_Extended_Mode) first.
// Inline: the value stays in the arithmetic unit up to the
// single-precision test.
inline Plain_Result Get_Plain_Real(Text_File& File, Extended& Value) noexcept {
  using namespace plain_detail;
  const unsigned char* P = File.Next_Byte;
  const unsigned char* const End = File.End_Byte;
  Count Line = File.Line, Col = File.Col;
  if (!Skip(P, End, Line, Col)) return Plain_Result::Declined;

  // The sign, and the digits before and after the point.
  const unsigned char* const Start = P;
  const bool Negative = *P == '-';
  if (*P == '+' || *P == '-') ++P;
  std::uint64_t Whole = 0;
  const unsigned char* const Integer_Start = P;
  P = Take_Digits(P, End, Whole);
  const unsigned char* const Integer_End = P;
  const unsigned char* Fraction_Start = P;
  if (P != End && *P == '.') {
    Fraction_Start = ++P;
    P = Take_Digits(P, End, Whole);
  }
  const unsigned char* const Fraction_End = P;
  const auto Digit_Count = (Integer_End - Integer_Start) + (Fraction_End - Fraction_Start);
  if (Digit_Count == 0 || Digit_Count > Max_Plain_Digits) return Plain_Result::Declined;

  // The whole number and the power of ten that the scan gives: the
  // fraction's trailing zeros leave the whole number, and each digit
  // after the point that stays is a tenth.
  const unsigned char* const Fraction_Used = Without_Trailing_Zeros(Fraction_Start, Fraction_End);
  if (Fraction_Used != Fraction_End) Whole /= Power_Of_Ten[Fraction_End - Fraction_Used];
  const std::int32_t Scale = -static_cast<std::int32_t>(Fraction_Used - Fraction_Start);

  std::int32_t Exponent = 0;
  if (P != End && Is_Exponent_Mark(*P) && !Take_Exponent(P, End, Exponent)) return Plain_Result::Declined;
  if (P == End) return Plain_Result::Declined;
  if (!Is_Field_End(*P)) return Is_Numeral_Mark(*P) ? Plain_Result::Marked : Plain_Result::Declined;

  const Extended Magnitude = Scale_Decimal(Extended::From_Unsigned(Whole), Scale + Exponent);
  Value = Negative ? -Magnitude : Magnitude;
  Leave_After(File, Start, P, Line, Col);
  return Plain_Result::Taken;
}

}  // namespace console
