// The fast paths of the real Get: a figure in the forms people type, read
// straight from the bytes already in the input block by one reader, made
// for the forms each path allows. The first path takes plain figures,
// inline in Get; the second (marked_real.cpp), out of line, also takes
// underscores and based whole numbers. Both follow the rules of the load
// (load.hpp) and of the real scan (scan_real.cpp) for the forms they take,
// and must give their bits: tests/fast_path_test.cpp holds their contract,
// and the fast_real fuzz target checks them against the general steps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/extended.hpp"
#include "console/text_file.hpp"
#include "literal.hpp"
#include "long_real.hpp"
#include "scale_decimal.hpp"

namespace console {

// The forms a fast path allows: decimal digits only, or digits with single
// underscores between them and based whole numbers too.
enum class Numeral_Form { Plain, Marked };

// What a fast path did with a figure: took it, or declined it; and, from
// the plain path only, that its digits stopped at an underscore or a base
// mark, where the marked path may take it.
enum class Fast_Result { Taken, Declined, Marked };

namespace fast_detail {

// The most decimal digits a 64-bit whole number always holds exactly:
// 10^19 - 1 < 2^64, so nineteen digits fit the whole number, and the scan
// takes them exactly.
inline constexpr int Max_Exact_Digits = 19;
inline constexpr int Max_Exponent_Digits = 4;
// A based whole number below 2^64 has at most 64 digits but for its
// leading zeros.
inline constexpr int Max_Based_Digits = 64;
// A sign, the digits with an underscore between each two, a point, an
// exponent mark and sign and its digits; or a sign, the base, two marks
// and the based digits with their underscores: never the overlong literal
// of the load.
static_assert(1 + 2 * Max_Exact_Digits - 1 + 1 + 2 + Max_Exponent_Digits <= Literal::Max_Length);
static_assert(1 + 2 * Max_Exact_Digits - 1 + 2 + 2 * Max_Based_Digits - 1 <= Literal::Max_Length);

// 10^0 .. 10^19 as whole numbers.
inline constexpr std::uint64_t Whole_Powten[Max_Exact_Digits + 1] = {1ull,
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

// An underscore that the load and the scan take within a numeral: one
// right after a digit of the run, with a digit of the run after it.
template <bool (*Is_Numeral_Digit)(int) noexcept>
inline bool Is_Inner_Underscore(const unsigned char* P, const unsigned char* First,
                                const unsigned char* End) noexcept {
  return *P == '_' && P != First && P + 1 != End && Is_Numeral_Digit(P[1]);
}

// The end of the bytes to look at for at most N more digits.
inline const unsigned char* Stop_After(const unsigned char* P, const unsigned char* End,
                                       std::ptrdiff_t N) noexcept {
  return End - P > N ? P + N : End;
}

// Where a run of digits may go: in the plain form at most Budget more
// digits, where a further digit hands the figure to the long path; in
// the marked form, whose underscores are not digits, to the end of the
// block, and past nineteen digits the caller gives the figure up.
template <Numeral_Form Form>
inline const unsigned char* Digit_Stop(const unsigned char* P, const unsigned char* End,
                                       std::ptrdiff_t Budget) noexcept {
  return Form == Numeral_Form::Plain ? Stop_After(P, End, Budget) : End;
}

// A run of decimal digits up to Stop, in the marked form with single
// underscores between them, appended to Whole, ten times Whole plus the
// digit each; the count of digits. Past nineteen digits Whole wraps.
template <Numeral_Form Form>
inline std::ptrdiff_t Append_Digits(const unsigned char*& P, const unsigned char* Stop,
                                    const unsigned char* End, std::uint64_t& Whole) noexcept {
  const unsigned char* const First = P;
  std::ptrdiff_t Underscores = 0;
  for (; P != Stop; ++P) {
    unsigned D = *P - unsigned{'0'};
    if (D > 9) {
      if (Form == Numeral_Form::Plain || !Is_Inner_Underscore<Is_Digit>(P, First, End)) break;
      ++Underscores;
      D = *++P - unsigned{'0'};
    }
    Whole = Whole * 10 + D;
  }
  return (P - First) - Underscores;
}

// The zeros at the fraction's end, underscores among them passed over,
// which the scan holds back until a nonzero digit follows: none follows,
// so they never count.
template <Numeral_Form Form>
inline std::int32_t Count_Saved_Zeroes(const unsigned char* First, const unsigned char* Last) noexcept {
  std::int32_t Saved_Zeroes = 0;
  for (; Last != First && (Last[-1] == '0' || (Form == Numeral_Form::Marked && Last[-1] == '_')); --Last)
    Saved_Zeroes += Last[-1] == '0' ? 1 : 0;
  return Saved_Zeroes;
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
  int Digits = 0;
  std::int32_t Value = 0;
  for (; P != End && Is_Digit(*P); ++P) {
    if (++Digits > Max_Exponent_Digits) return false;
    Value = Value * 10 + (*P - '0');
  }
  Exponent = Negative ? -Value : Value;
  return Digits != 0;
}

// A figure's value as the scan builds it, a whole number times a power of
// ten; how many zeros after the point the scan holds back at its end; and
// whether its digits went past a point.
struct Figure {
  std::uint64_t Whole = 0;
  std::int32_t Scale = 0;
  std::int32_t Num_Saved_Zeroes = 0;
  bool After_Point = false;
};

// The rest of a decimal figure after its digits before the point
// (Integer_Digits of them, in Figure's whole number): the point and the
// digits after it, then an optional exponent. False for no digits, more
// than 19 or a longer exponent. The fraction's held-back zeros leave the
// whole number, and each digit after the point that stays is a tenth.
template <Numeral_Form Form>
inline bool Take_Decimal(const unsigned char*& P, const unsigned char* End, std::ptrdiff_t Integer_Digits,
                         Figure& F) noexcept {
  std::ptrdiff_t Fraction_Digits = 0;
  if (P != End && *P == '.') {
    const unsigned char* const Fraction_Start = ++P;
    F.After_Point = true;
    Fraction_Digits =
        Append_Digits<Form>(P, Digit_Stop<Form>(P, End, Max_Exact_Digits - Integer_Digits), End, F.Whole);
    F.Num_Saved_Zeroes = Count_Saved_Zeroes<Form>(Fraction_Start, P);
  }
  const std::ptrdiff_t Digits = Integer_Digits + Fraction_Digits;
  if (Digits == 0 || Digits > Max_Exact_Digits) return false;
  if (F.Num_Saved_Zeroes != 0) F.Whole /= Whole_Powten[F.Num_Saved_Zeroes];
  F.Scale = -static_cast<std::int32_t>(Fraction_Digits - F.Num_Saved_Zeroes);

  std::int32_t Exponent = 0;
  if (P != End && Is_Exponent_Mark(*P) && !Take_Exponent(P, End, Exponent)) return false;
  F.Scale += Exponent;
  return true;
}

// The digits of a based whole number after its opening mark, up to and
// past the closing mark, which must be the opening one: Whole becomes
// their value in Base. False where the scan would not take them exactly
// or the load would not take them whole: a digit not below the base, a
// bad underscore, a point, no closing mark, a step past the exact whole
// number, more than 64 digits.
inline bool Take_Based_Digits(const unsigned char*& P, const unsigned char* End, unsigned Base,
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

// The rest of a based figure after its base (Figure's whole number,
// written in Base_Digits digits), from the opening mark: the base is 2 to
// 16, and there is no point and no exponent.
inline bool Take_Based(const unsigned char*& P, const unsigned char* End, std::ptrdiff_t Base_Digits,
                       Figure& F) noexcept {
  const std::uint64_t Base = F.Whole;
  if (Base_Digits == 0 || Base_Digits > Max_Exact_Digits || Base < 2 || Base > 16) return false;
  return Take_Based_Digits(P, End, static_cast<unsigned>(Base), F.Whole);
}

// A figure taken from Start up to P: the record left as the load, scan
// and end-of-field check leave it, with the skip's Line and Col.
inline void Leave_After(Text_File& File, const unsigned char* Start, const unsigned char* P, Count Line,
                        Count Col) noexcept {
  Count_Up(Col, static_cast<Count>(P - Start));
  File.Next_Byte = P;
  File.Line = Line;
  File.Col = Col;
}

// The reader of both fast paths; see Get_Plain_Real and Get_Marked_Real.
// Always inline, and so is Get_Plain_Real: left to its heuristics, the
// compiler keeps the plain instance a call of its own, which every plain
// figure would pay for.
template <Numeral_Form Form>
[[gnu::always_inline]] inline Fast_Result Get_Fast_Real(Text_File& File, Scaled& Value) noexcept {
  const unsigned char* P = File.Next_Byte;
  const unsigned char* const End = File.End_Byte;
  Count Line = File.Line, Col = File.Col;
  if (!Skip(P, End, Line, Col)) return Fast_Result::Declined;

  const unsigned char* const Start = P;
  const bool Negative = *P == '-';
  if (*P == '+' || *P == '-') ++P;
  Figure F;
  const std::ptrdiff_t Integer_Digits =
      Append_Digits<Form>(P, Digit_Stop<Form>(P, End, Max_Exact_Digits), End, F.Whole);
  const bool Based = Form == Numeral_Form::Marked && P != End && Is_Base_Mark(*P);
  if (!(Based ? Take_Based(P, End, Integer_Digits, F) : Take_Decimal<Form>(P, End, Integer_Digits, F)) ||
      P == End)
    return Fast_Result::Declined;
  if (!Is_Field_End(*P)) {
    if constexpr (Form == Numeral_Form::Plain) {
      // A digit right after a run: the run stopped at its 19th digit.
      if (Is_Digit(*P)) {
        const Long_Start From{Start, F.Whole, F.Scale,       F.Num_Saved_Zeroes,
                              Line,  Col,     F.After_Point, Negative};
        return Get_Long_Real(File, From, P, Value) ? Fast_Result::Taken : Fast_Result::Declined;
      }
      if (Is_Numeral_Mark(*P)) return Fast_Result::Marked;
    }
    return Fast_Result::Declined;
  }

  // A marked whole number may be Not_Whole itself: it has its Uval.
  const Extended Uval = Form == Numeral_Form::Marked ? Extended::From_Unsigned(F.Whole) : Extended();
  Value = {Uval, F.Scale, Negative, F.Whole};
  Leave_After(File, Start, P, Line, Col);
  return Fast_Result::Taken;
}

}  // namespace fast_detail

// The first fast path takes exactly these texts, all within
// [Next_Byte, End_Byte):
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
// scan's value before its last step in Value (Value_Of gives the value
// itself, before the single-precision test) and returns Taken. On
// anything else (an underscore, a based literal, a form feed, a carriage
// return, the end of the block, a longer exponent, any other character
// after the figure) it changes nothing and returns Declined, and the
// specified steps read the figure; or Marked, where the figure stopped at
// an underscore or a base mark, and the second fast path
// (marked_real.hpp) tries it first. A figure of more than 19 digits it
// hands to the long path (long_real.hpp), which takes it or declines it
// as the first path would.
//
// The caller sets the extended format's mode (Set_Extended_Mode) first.
// Inline: the value stays in the arithmetic unit up to the
// single-precision test, and its scaling is one step with the rounding to
// single (Single_Of in get_number.cpp).
[[gnu::always_inline]] inline Fast_Result Get_Plain_Real(Text_File& File, Scaled& Value) noexcept {
  return fast_detail::Get_Fast_Real<Numeral_Form::Plain>(File, Value);
}

}  // namespace console
