#include <cstdint>

#include "console/extended.hpp"
#include "scale_decimal.hpp"
#include "scan.hpp"
#include "scan_common.hpp"

namespace console {

namespace {

// Base raised to a whole power N by repeated squaring, every step rounded
// to the extended format; a negative power gives the reciprocal.
Extended Power_Of_Base(Extended Base, std::int32_t N) noexcept {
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
      Uval_ = Scale_Decimal(Uval_, Scale_);
    }
    if (Bad_Base_) Scan_.Bad_Value(Base_Fault_);

    Pos = Scan_.Pos;
    return Scan_.Minus ? -Uval_ : Uval_;
  }

 private:
  // While Uval is the whole number Whole_ and Whole_ * Base + D stays
  // below 2^64 (Exact_Whole_Limit), the step Uval * Base + D is exact in
  // the extended format: it is taken on the integer, and the value is
  // carried back when the digits end or an inexact step comes. The fast
  // paths of the real Get (fast_real.hpp) take only figures whose whole
  // number is exact, decimal ones by counting at most 19 digits and based
  // ones by this limit, and must give these bits.

  void Carry_Back() noexcept {
    if (Whole_Valid_) Uval_ = Extended::From_Unsigned(Whole_);
  }

  void Next_Digit(int D, unsigned Base) noexcept {
    if (Whole_Valid_ && Whole_ <= Exact_Whole_Limit) {
      Whole_ = Whole_ * Base + static_cast<std::uint64_t>(D);
      return;
    }
    Carry_Back();
    Whole_Valid_ = false;
    Uval_ = Uval_ * Extended::From_Unsigned(Base) + Extended::From_Integer(D);
  }

  // Zero digits after the point are held back until a non-zero digit
  // follows, so trailing zeros never touch the value; true for a digit
  // held back.
  bool Held_Back(int D) noexcept {
    if (D != 0 || After_Point_ != 1) return false;
    ++Num_Saved_Zeroes_;
    return true;
  }

  // Before a non-zero digit, the zeros held back join the value: in the
  // steps of the decimal scaling in a decimal literal, times a power of
  // the base in a based one.
  template <bool Decimal>
  void Apply_Saved_Zeroes(unsigned Base) noexcept {
    Carry_Back();
    Whole_Valid_ = false;
    if constexpr (Decimal) {
      Uval_ = Scale_Decimal(Uval_, Num_Saved_Zeroes_);
    } else {
      Uval_ = Uval_ * Power_Of_Base(Extended::From_Unsigned(Base), Num_Saved_Zeroes_);
    }
    Scale_ -= Num_Saved_Zeroes_;
    Num_Saved_Zeroes_ = 0;
  }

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
      Decimal_Digit(D);
      if (Scan_.At_End()) break;
      const char C = Scan_.Current();
      if (C == '_') {
        Scan_.Scan_Underscore(false);
      } else if (!Is_Digit(C)) {
        break;
      }
    }
    Carry_Back();
  }

  // One decimal digit: a zero after the point is held back; any other
  // digit first applies the zeros held back, then joins the value.
  void Decimal_Digit(int D) noexcept {
    if (Held_Back(D)) return;
    if (Num_Saved_Zeroes_ > 0) Apply_Saved_Zeroes<true>(10);
    Next_Digit(D, 10);
    Scale_ -= After_Point_;
  }

  void Scan_Decimal() {
    After_Point_ = 1;
    if (!Scan_.At_End() && Scan_.Current() == '.') {
      ++Scan_.Pos;
      if (!Scan_.At_End() && Is_Digit(Scan_.Current())) Scanf();
    }
    Scale_ = Add_Exponent(Scale_, Scan_.Scan_Exponent());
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
    Whole_ = 0;
    Whole_Valid_ = true;
    Uval_ = Extended();
    const char Mark = Scan_.Current();
    ++Scan_.Pos;
    if (Scan_.Current() == '.') {
      After_Point_ = 1;
      ++Scan_.Pos;
    }
    Scan_Based_Digits(Base, Mark);
    Carry_Back();
    Scale_ = Add_Exponent(Scale_, Scan_.Scan_Exponent());
    if (Base == 10) {
      Uval_ = Scale_Decimal(Uval_, Scale_);
    } else if (Scale_ != 0) {  // at 0 the power is 1, which leaves Uval_ as it is
      Uval_ = Uval_ * Power_Of_Base(Extended::From_Unsigned(Base), Scale_);
    }
  }

  // The value before the mark is the base; outside 2 .. 16 it is noted,
  // and the digits are read in base 16. The digits before the mark are a
  // whole number, exact unless they passed 2^64, far above 16.
  unsigned Take_Base() noexcept {
    if (!Whole_Valid_ || Whole_ < 2 || Whole_ > 16) {
      Set_Bad_Base(Scanner::Fault::Base);
      return 16;
    }
    return static_cast<unsigned>(Whole_);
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
      if (Scan_.Current() == '.' && After_Point_ == 0) {
        ++Scan_.Pos;
        After_Point_ = 1;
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
    if (Held_Back(D)) return;
    if (Num_Saved_Zeroes_ > 0) Apply_Saved_Zeroes<false>(Base);
    if (static_cast<unsigned>(D) >= Base) {
      Set_Bad_Base(Scanner::Fault::Digit);
      return;
    }
    Scale_ -= After_Point_;
    Next_Digit(D, Base);
  }

  Scanner Scan_;
  Extended Uval_;
  std::uint64_t Whole_ = 0;
  bool Whole_Valid_ = true;  // Uval_ is Whole_, or will be once carried back
  std::int32_t Scale_ = 0;
  int After_Point_ = 0;
  std::int32_t Num_Saved_Zeroes_ = 0;
  bool Bad_Base_ = false;
  Scanner::Fault Base_Fault_ = Scanner::Fault::Base;
};

}  // namespace

Extended Scan_Real(const Literal& Lit, int& Pos) {
  Set_Extended_Mode();
  return Real_Scan(Lit).Run(Pos);
}

}  // namespace console
