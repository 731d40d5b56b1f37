#include <cmath>
#include <cstdint>

#include "extended.hpp"
#include "scan.hpp"
#include "scan_common.hpp"

namespace console {

namespace {

// Base raised to a whole power N by repeated squaring, every step rounded
// to the extended format; a negative power gives the reciprocal.
long double Power_Of_Base(long double Base, std::int32_t N) noexcept {
  const bool Negative = N < 0;
  long double Result = 1.0L;
  long double Factor = Base;
  for (;;) {
    if (N % 2 != 0) Result *= Factor;
    N /= 2;
    if (N == 0) break;
    Factor *= Factor;
  }
  return Negative ? 1.0L / Result : Result;
}

// Once a value is zero or infinite, further scaling cannot change it.
bool Settled(long double V) noexcept { return V == 0.0L || std::isinf(V); }

// Uval times 10^S, applied in exact steps of at most 10^22.
long double Scale_Decimal(long double Uval, std::int32_t S) noexcept {
  if (S > 0) {
    while (S > Max_Power && !Settled(Uval)) {
      Uval *= Powten[Max_Power];
      S -= Max_Power;
    }
    if (S <= Max_Power) Uval *= Powten[S];
  } else if (S < 0) {
    while (S < -Max_Power && !Settled(Uval)) {
      Uval /= Powten[Max_Power];
      S += Max_Power;
    }
    if (S >= -Max_Power) Uval /= Powten[-S];
  }
  return Uval;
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

  long double Run(int& Pos) {
    Scan_.Scan_Sign();
    if (Is_Digit(Scan_.Current())) {
      Scanf();
    } else if (!(Scan_.Current() == '.' && !Scan_.Past(Scan_.Pos + 1) &&
                 Is_Digit(Scan_.At(Scan_.Pos + 1)))) {
      Scan_.Bad_Value();
    }

    if (!Scan_.At_End() && Is_Base_Mark(Scan_.Current()) && !Scan_.Past(Scan_.Pos + 1)) {
      Scan_Based();
    } else {
      Scan_Decimal();
      Uval_ = Scale_Decimal(Uval_, Scale_);
    }
    if (Bad_Base_) Scan_.Bad_Value();

    Pos = Scan_.Pos;
    return Scan_.Minus ? -Uval_ : Uval_;
  }

 private:
  // Zero digits after the point are held back until a non-zero digit
  // follows, so trailing zeros never touch the value.
  void Apply_Saved_Zeroes_Decimal() noexcept {
    while (Num_Saved_Zeroes_ > Max_Power) {
      Uval_ *= Powten[Max_Power];
      Num_Saved_Zeroes_ -= Max_Power;
      Scale_ -= Max_Power;
    }
    Uval_ *= Powten[Num_Saved_Zeroes_];
    Scale_ -= Num_Saved_Zeroes_;
    Num_Saved_Zeroes_ = 0;
  }

  // A run of decimal digits, entered at a digit.
  void Scanf() {
    for (;;) {
      const int D = Scan_.Current() - '0';
      ++Scan_.Pos;
      if (D == 0 && After_Point_ == 1) {
        ++Num_Saved_Zeroes_;
      } else {
        if (Num_Saved_Zeroes_ > 0) Apply_Saved_Zeroes_Decimal();
        Uval_ = Uval_ * 10.0L + static_cast<long double>(D);
        Scale_ -= After_Point_;
      }
      if (Scan_.At_End()) return;
      const char C = Scan_.Current();
      if (C == '_') {
        Scan_.Scan_Underscore(false);
      } else if (!Is_Digit(C)) {
        return;
      }
    }
  }

  void Scan_Decimal() {
    After_Point_ = 1;
    if (!Scan_.At_End() && Scan_.Current() == '.') {
      ++Scan_.Pos;
      if (!Scan_.At_End() && Is_Digit(Scan_.Current())) Scanf();
    }
    Scale_ = Add_Exponent(Scale_, Scan_.Scan_Exponent());
  }

  void Scan_Based() {
    long double Base = 16.0L;
    if (Uval_ < 2.0L || Uval_ > 16.0L) {
      Bad_Base_ = true;
    } else {
      Base = Uval_;
    }
    Uval_ = 0.0L;
    const char Mark = Scan_.Current();
    ++Scan_.Pos;
    if (Scan_.Current() == '.') {
      After_Point_ = 1;
      ++Scan_.Pos;
    }
    for (;;) {
      if (Scan_.At_End() || !Is_Extended_Digit(Scan_.Current())) Scan_.Bad_Value();
      const int D = Extended_Digit_Value(Scan_.Current());
      if (D == 0 && After_Point_ == 1) {
        ++Num_Saved_Zeroes_;
      } else {
        if (Num_Saved_Zeroes_ > 0) {
          Uval_ *= Power_Of_Base(Base, Num_Saved_Zeroes_);
          Scale_ -= Num_Saved_Zeroes_;
          Num_Saved_Zeroes_ = 0;
        }
        if (static_cast<long double>(D) >= Base) {
          Bad_Base_ = true;
        } else {
          Scale_ -= After_Point_;
          Uval_ = Uval_ * Base + static_cast<long double>(D);
        }
      }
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
        break;
      }
    }
    Scale_ = Add_Exponent(Scale_, Scan_.Scan_Exponent());
    if (Base == 10.0L) {
      Uval_ = Scale_Decimal(Uval_, Scale_);
    } else {
      Uval_ *= Power_Of_Base(Base, Scale_);
    }
  }

  Scanner Scan_;
  long double Uval_ = 0.0L;
  std::int32_t Scale_ = 0;
  int After_Point_ = 0;
  std::int32_t Num_Saved_Zeroes_ = 0;
  bool Bad_Base_ = false;
};

}  // namespace

long double Scan_Real(const Literal& Lit, int& Pos) {
  Set_Extended_Mode();
  return Real_Scan(Lit).Run(Pos);
}

}  // namespace console
