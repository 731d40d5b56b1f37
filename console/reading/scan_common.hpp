// Steps that the whole-number scan and the real scan share.
#pragma once

#include <cstdint>

#include "console/errors.hpp"
#include "literal.hpp"

namespace console {

enum class Scan_Kind : std::uint8_t { Whole_Number, Real };

class Scanner {
 public:
  Scanner(const Literal& Lit, Scan_Kind Kind) noexcept : Lit_(Lit), Kind_(Kind) {}

  int Pos = 1;
  bool Minus = false;

  bool At_End() const noexcept { return Pos > Lit_.Stop; }
  // At_End at the given position.
  bool Past(int P) const noexcept { return P > Lit_.Stop; }
  char Current() const noexcept { return Lit_.Buf[Pos]; }
  char At(int P) const noexcept { return Lit_.Buf[P]; }

  // Why a scan rejects its text.
  enum class Fault : std::uint8_t { Syntax, Range, Base, Digit };

  // Every rejection of a scan ends here, with what went wrong.
  [[noreturn]] void Bad_Value(Fault Why = Fault::Syntax) const {
    const bool Whole = Kind_ == Scan_Kind::Whole_Number;
    switch (Why) {
      case Fault::Range:
        Raise(Error_Kind::DATA_ERROR, "whole-number conversion: outside -2147483648 .. 2147483647");
      case Fault::Base:
        Raise(Error_Kind::DATA_ERROR, Whole ? "whole-number conversion: base outside 2 .. 16"
                                            : "real conversion: base outside 2 .. 16");
      case Fault::Digit:
        Raise(Error_Kind::DATA_ERROR, Whole ? "whole-number conversion: digit not below its base"
                                            : "real conversion: digit not below its base");
      case Fault::Syntax: break;
    }
    Raise(Error_Kind::DATA_ERROR, Whole ? "whole-number conversion: not a valid whole number"
                                        : "real conversion: not a valid real number");
  }

  // An optional sign, which must be followed by something.
  void Scan_Sign() {
    if (At_End()) Bad_Value();
    if (Current() == '+' || Current() == '-') {
      Minus = Current() == '-';
      ++Pos;
      if (At_End()) Bad_Value();
    }
  }

  // At an underscore inside a numeral: it must stand between two digits.
  void Scan_Underscore(bool Based) {
    ++Pos;
    if (At_End()) Bad_Value();
    const char C = Current();
    if (Based ? !Is_Extended_Digit(C) : !Is_Digit(C)) Bad_Value();
  }

  // An optional exponent; 0 and no move when there is none.
  std::int32_t Scan_Exponent() {
    if (At_End() || !Is_Exponent_Mark(Current()) || Past(Pos + 1)) return 0;
    int P = Pos + 1;
    bool Negative = false;
    if (At(P) == '+') {
      ++P;
      if (Past(P)) return 0;
    } else if (At(P) == '-') {
      if (Kind_ == Scan_Kind::Whole_Number) return 0;
      Negative = true;
      ++P;
      if (Past(P)) return 0;
    }
    if (!Is_Digit(At(P))) return 0;

    std::int32_t Value = 0;
    Pos = P;
    while (!At_End()) {
      const char C = Current();
      if (Is_Digit(C)) {
        // The value stops growing near the top of the 32-bit range.
        if (Value <= 214748363) Value = Value * 10 + (C - '0');
        ++Pos;
      } else if (C == '_') {
        Scan_Underscore(false);
      } else {
        break;
      }
    }
    return Negative ? -Value : Value;
  }

 private:
  const Literal& Lit_;
  const Scan_Kind Kind_;
};

}  // namespace console
