// The extended format in the x87 unit: long double on x86, with the unit's
// control word set to 64-bit precision and round to nearest.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "console/expects.hpp"

static_assert(std::numeric_limits<long double>::digits == 64, "long double must have a 64-bit significand");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "long double must have a 15-bit exponent");
static_assert(std::numeric_limits<long double>::is_iec559, "long double must be IEEE");

namespace console::x87 {

// x87 control word: 64-bit precision (bits 8-9 = 11), round to nearest
// (bits 10-11 = 00), all six exceptions masked (bits 0-5 set).
inline constexpr unsigned short Control_Word = 0x037F;

inline unsigned short Get_Control_Word() noexcept {
  unsigned short Word;
  __asm__ __volatile__("fnstcw %0" : "=m"(Word) : : "memory");
  return Word;
}

class Extended {
 public:
  constexpr Extended() noexcept = default;  // +0

  static Extended From_Single(float V) noexcept { return Extended(static_cast<long double>(V)); }
  static Extended From_Integer(std::int32_t N) noexcept { return Extended(static_cast<long double>(N)); }
  static constexpr Extended From_Unsigned(std::uint64_t N) noexcept {
    return Extended(static_cast<long double>(N));
  }
  // M * 2^N, for N in 0 .. 63: exact.
  static constexpr Extended From_Scaled(std::uint64_t M, int N) noexcept {
    SKYTALLY_EXPECTS(N >= 0 && N <= 63);
    return Extended(static_cast<long double>(M) * static_cast<long double>(std::uint64_t{1} << N));
  }

  friend Extended operator+(Extended A, Extended B) noexcept { return Extended(A.V_ + B.V_); }
  friend Extended operator-(Extended A, Extended B) noexcept { return Extended(A.V_ - B.V_); }
  friend Extended operator*(Extended A, Extended B) noexcept { return Extended(A.V_ * B.V_); }
  friend Extended operator/(Extended A, Extended B) noexcept { return Extended(A.V_ / B.V_); }
  Extended operator-() const noexcept { return Extended(-V_); }

  friend bool operator<(Extended A, Extended B) noexcept { return A.V_ < B.V_; }
  friend bool operator>(Extended A, Extended B) noexcept { return A.V_ > B.V_; }
  friend bool operator<=(Extended A, Extended B) noexcept { return A.V_ <= B.V_; }
  friend bool operator>=(Extended A, Extended B) noexcept { return A.V_ >= B.V_; }
  friend bool operator==(Extended A, Extended B) noexcept { return A.V_ == B.V_; }

  bool Is_Inf() const noexcept { return std::isinf(V_); }
  bool Is_Nan() const noexcept { return std::isnan(V_); }
  bool Is_Zero() const noexcept { return V_ == 0.0L; }
  bool Sign_Bit() const noexcept { return std::signbit(V_); }

  std::uint64_t Truncate() const noexcept { return static_cast<std::uint64_t>(V_); }
  float To_Single() const noexcept { return static_cast<float>(V_); }

  // Puts the unit into exactly the format's mode, whatever state it was
  // left in. Storing the word is cheap and loading it is not, so it is
  // loaded only when it differs, which after start-up is only when other
  // code changed it.
  static void Set_Mode() noexcept {
    if (Get_Control_Word() == Control_Word) return;
    unsigned short Word = Control_Word;
    __asm__ __volatile__("fldcw %0" : : "m"(Word) : "memory");
  }

  class Divisor;
  class Digit_Run;

 private:
  constexpr explicit Extended(long double V) noexcept : V_(V) {}

  long double V_ = 0.0L;
};

// U * Base + Digit in the format's two steps, the product rounded and then
// the sum.
inline Extended Times_Plus(Extended U, unsigned Base, unsigned Digit) noexcept {
  return U * Extended::From_Unsigned(Base) + Extended::From_Integer(static_cast<std::int32_t>(Digit));
}

// The steps of a numeral's digits on one value: the unit's own, on the
// value in its register.
class Extended::Digit_Run {
 public:
  explicit Digit_Run(Extended U) noexcept : V_(U) {}

  void Times(std::uint32_t N) noexcept { V_ = V_ * From_Unsigned(N); }
  void Times_Ten() noexcept { Times(10); }
  void Times_Plus(unsigned Base, unsigned Digit) noexcept { V_ = x87::Times_Plus(V_, Base, Digit); }
  // The unit adds every digit: there is nothing to save by leaving one out.
  static constexpr bool Takes_Digits() noexcept { return true; }
  Extended Value() const noexcept { return V_; }

 private:
  Extended V_;
};

// The unit divides by any value at the same cost: a divisor is the value.
class Extended::Divisor {
 public:
  constexpr Divisor() noexcept : Divisor(From_Unsigned(1)) {}
  constexpr explicit Divisor(Extended Y) noexcept : Y_(Y) {}

  friend Extended operator/(Extended A, const Divisor& B) noexcept { return A / B.Y_; }
  // The unit rounds the quotient to the format, then to single.
  friend float Quotient_To_Single(Extended A, const Divisor& B) noexcept { return (A / B).To_Single(); }

 private:
  Extended Y_;
};

}  // namespace console::x87
