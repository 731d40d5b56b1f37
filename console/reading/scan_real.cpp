#include <cstdint>

#include "console/extended.hpp"
#include "real_digits.hpp"
#include "scale_decimal.hpp"
#include "scan.hpp"
#include "scan_common.hpp"

namespace console {

namespace {

// Scale plus an exponent, without wrap-around; only the low end can be
// passed, and there every value gives the same zero.
std::int32_t Add_Exponent(std::int32_t Scale, std::int32_t Expon) noexcept {
  const std::int64_t Sum = static_cast<std::int64_t>(Scale) + Expon;
  return Sum < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(Sum);
}

class Real_Scan {
 public:
  explicit Real_Scan(const Literal& Lit) noexcept : Scan_(Lit, Scan_Kind::Real) {}

  Extended Run(int& Pos) {
    Scan_.Scan_Sign();
    Scan_Leading_Digits();
    if (!Scan_.At_End() && Is_Base_Mark(Scan_.Current()) && !Scan_.Past(Scan_.Pos + 1)) {
      Scan_Based();
    } else {
      Scan_Decimal();
      Digits_.Uval = Scale_Decimal(Digits_.Uval, Digits_.Scale);
    }
    if (Bad_Base_) Scan_.Bad_Value(Base_Fault_);

    Pos = Scan_.Pos;
    return Scan_.Minus ? -Digits_.Uval : Digits_.Uval;
  }

 private:
  // The digits before the point or the base mark. A literal may also
  // start at a point, when a digit follows it.
  void Scan_Leading_Digits() {
    if (Is_Digit(Scan_.Current())) {
      Scanf();
    } else if (!(Scan_.Current() == '.' && !Scan_.Past(Scan_.Pos + 1) && Is_Digit(Scan_.At(Scan_.Pos + 1)))) {
      Scan_.Bad_Value();
    }
  }

  // A run of decimal digits, entered at a digit; single underscores may
  // stand between them.
  void Scanf() {
    for (;;) {
      const int D = Scan_.Current() - '0';
      ++Scan_.Pos;
      Digits_.Decimal_Digit(D);
      if (Scan_.At_End()) break;
      const char C = Scan_.Current();
      if (C == '_') {
        Scan_.Scan_Underscore(false);
      } else if (!Is_Digit(C)) {
        break;
      }
    }
    Digits_.Carry_Back();
  }

  void Scan_Decimal() {
    Digits_.After_Point = 1;
    if (!Scan_.At_End() && Scan_.Current() == '.') {
      ++Scan_.Pos;
      if (!Scan_.At_End() && Is_Digit(Scan_.Current())) Scanf();
    }
    Digits_.Scale = Add_Exponent(Digits_.Scale, Scan_.Scan_Exponent());
  }

  // The base out of range or a digit not below it: noted, and reported
  // once the text has been read through; the first reason is the one.
  void Set_Bad_Base(Scanner::Fault Why) noexcept {
    if (!Bad_Base_) Base_Fault_ = Why;
    Bad_Base_ = true;
  }

  // Base#digits# with an optional point among the digits, then an
  // optional exponent, which counts in powers of the base. The digits are
  // taken on the whole number, as the decimal digits are, while it is
  // exact.
  void Scan_Based() {
    const unsigned Base = Take_Base();
    Digits_.Whole = 0;
    Digits_.Whole_Valid = true;
    Digits_.Uval = Extended();
    const char Mark = Scan_.Current();
    ++Scan_.Pos;
    if (Scan_.Current() == '.') {
      Digits_.After_Point = 1;
      ++Scan_.Pos;
    }
    Scan_Based_Digits(Base, Mark);
    Digits_.Carry_Back();
    Digits_.Scale = Add_Exponent(Digits_.Scale, Scan_.Scan_Exponent());
    if (Base == 10) {
      Digits_.Uval = Scale_Decimal(Digits_.Uval, Digits_.Scale);
    } else if (Digits_.Scale != 0) {  // at 0 the power is 1, which leaves Uval as it is
      Digits_.Uval = Digits_.Uval * Power_Of_Base(Extended::From_Unsigned(Base), Digits_.Scale);
    }
  }

  // The value before the mark is the base; outside 2 .. 16 it is noted,
  // and the digits are read in base 16. The digits before the mark are a
  // whole number, exact unless they passed 2^64, far above 16.
  unsigned Take_Base() noexcept {
    if (!Digits_.Whole_Valid || Digits_.Whole < 2 || Digits_.Whole > 16) {
      Set_Bad_Base(Scanner::Fault::Base);
      return 16;
    }
    return static_cast<unsigned>(Digits_.Whole);
  }

  // The digits up to the closing mark, which must be the opening one.
  void Scan_Based_Digits(unsigned Base, char Mark) {
    for (;;) {
      if (Scan_.At_End() || !Is_Extended_Digit(Scan_.Current())) Scan_.Bad_Value();
      Based_Digit(Extended_Digit_Value(Scan_.Current()), Base);
      ++Scan_.Pos;
      if (Scan_.At_End()) Scan_.Bad_Value();
      if (Scan_.Current() == '_') {
        Scan_.Scan_Underscore(true);
        continue;
      }
      if (Scan_.Current() == '.' && Digits_.After_Point == 0) {
        ++Scan_.Pos;
        Digits_.After_Point = 1;
        if (Scan_.At_End()) Scan_.Bad_Value();
      }
      if (Scan_.Current() == Mark) {
        ++Scan_.Pos;
        return;
      }
    }
  }

  // One digit of a based numeral: zeros after the point held back as in
  // the decimal digits; a digit not below the base is noted.
  void Based_Digit(int D, unsigned Base) noexcept {
    if (Digits_.Save_Zero(D)) return;
    if (Digits_.Num_Saved_Zeroes > 0) Digits_.Apply_Saved_Zeroes<false>(Base);
    if (static_cast<unsigned>(D) >= Base) {
      Set_Bad_Base(Scanner::Fault::Digit);
      return;
    }
    Digits_.Scale -= Digits_.After_Point;
    Digits_.Next_Digit(D, Base);
  }

  Scanner Scan_;
  Real_Digits Digits_;
  bool Bad_Base_ = false;
  Scanner::Fault Base_Fault_ = Scanner::Fault::Base;
};

}  // namespace

Extended Scan_Real(const Literal& Lit, int& Pos) {
  Set_Extended_Mode();
  return Real_Scan(Lit).Run(Pos);
}

}  // namespace console
