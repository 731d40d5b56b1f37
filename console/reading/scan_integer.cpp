#include <cstdint>

#include "scan.hpp"
#include "scan_common.hpp"

namespace console {

namespace {

constexpr std::uint64_t Uval_Limit = 4294967295u;

using Fault = Scanner::Fault;

// A 32-bit unsigned accumulator that notes when the exact value passes
// 4294967295, the base is out of range or a digit is not below it; from
// then on its value carries no meaning. The first such fault is the one
// reported.
struct Accumulator {
  std::uint64_t Uval = 0;
  bool Overflow = false;
  Fault Why = Fault::Range;

  void Set_Overflow(Fault Reason) noexcept {
    if (!Overflow) Why = Reason;
    Overflow = true;
  }

  void Add_Digit(std::uint64_t Base, int Digit) noexcept {
    if (Overflow) return;
    Uval = Uval * Base + static_cast<std::uint64_t>(Digit);
    if (Uval > Uval_Limit) Set_Overflow(Fault::Range);
  }
};

// The decimal numeral at the current position.
void Scan_Decimal_Numeral(Scanner& Scan, Accumulator& Acc) {
  Acc.Uval = static_cast<std::uint64_t>(Scan.Current() - '0');
  ++Scan.Pos;
  while (!Scan.At_End()) {
    const char C = Scan.Current();
    if (Is_Digit(C)) {
      Acc.Add_Digit(10, C - '0');
      ++Scan.Pos;
    } else if (C == '_') {
      Scan.Scan_Underscore(false);
    } else {
      break;
    }
  }
}

// Base#digits#, if a base mark with something after it follows the
// numeral. Returns the base the value is written in.
std::uint64_t Scan_Based_Part(Scanner& Scan, Accumulator& Acc) {
  if (Scan.At_End() || !Is_Base_Mark(Scan.Current()) || Scan.Past(Scan.Pos + 1)) return 10;

  std::uint64_t Base = Acc.Uval;
  if (Acc.Overflow || Base < 2 || Base > 16) {
    // Whatever else went wrong with it, the numeral is a base out of range.
    Acc.Overflow = true;
    Acc.Why = Fault::Base;
    Base = 16;
  }
  Acc.Uval = 0;
  const int Hash_Loc = Scan.Pos;
  const char Mark = Scan.Current();
  ++Scan.Pos;
  for (;;) {
    const char C = Scan.Current();
    if (!Is_Extended_Digit(C)) {
      // Not based after all: the mark is left over.
      Acc.Uval = Base;
      Scan.Pos = Hash_Loc;
      return 10;
    }
    const int Digit = Extended_Digit_Value(C);
    if (static_cast<std::uint64_t>(Digit) >= Base) {
      Acc.Set_Overflow(Fault::Digit);
    } else {
      Acc.Add_Digit(Base, Digit);
    }
    ++Scan.Pos;
    if (Scan.At_End()) Scan.Bad_Value();
    if (Scan.Current() == Mark) {
      ++Scan.Pos;
      return Base;
    }
    if (Scan.Current() == '_') Scan.Scan_Underscore(true);
  }
}

}  // namespace

std::int32_t Scan_Integer(const Literal& Lit, int& Pos) {
  Scanner Scan(Lit, Scan_Kind::Whole_Number);
  Scan.Scan_Sign();
  if (!Is_Digit(Scan.Current())) Scan.Bad_Value();

  Accumulator Acc;
  Scan_Decimal_Numeral(Scan, Acc);
  const std::uint64_t Base = Scan_Based_Part(Scan, Acc);

  const std::int32_t Expon = Scan.Scan_Exponent();
  if (Expon > 0 && Acc.Uval != 0 && !Acc.Overflow) {
    for (std::int32_t K = 0; K < Expon; ++K) {
      if (Acc.Uval > Uval_Limit / Base) Scan.Bad_Value(Fault::Range);
      Acc.Uval *= Base;
    }
  }
  if (Acc.Overflow) Scan.Bad_Value(Acc.Why);

  Pos = Scan.Pos;
  if (Acc.Uval <= 2147483647u) {
    const auto Value = static_cast<std::int32_t>(Acc.Uval);
    return Scan.Minus ? -Value : Value;
  }
  if (Acc.Uval == 2147483648u && Scan.Minus) return INT32_MIN;
  Scan.Bad_Value(Fault::Range);
}

}  // namespace console
