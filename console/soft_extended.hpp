// The extended format in software: a 64-bit significand with its leading
// bit explicit and a 15-bit exponent, laid out as the x87 unit lays it
// out, every operation rounded to nearest with ties to even, gradual
// underflow, overflow to infinity, and never a trap.
#pragma once

#include <cstdint>

namespace console {

class Soft_Extended {
 public:
  static constexpr int Bias = 16383;
  static constexpr std::uint16_t Max_Biased = 0x7FFF;

  constexpr Soft_Extended() noexcept = default;  // +0

  // The value Significand * 2^(Biased - Bias - 63), and the sign.
  static constexpr Soft_Extended From_Fields(bool Negative, std::uint16_t Biased,
                                             std::uint64_t Significand) noexcept {
    Soft_Extended R;
    R.Significand_ = Significand;
    R.Sign_Exponent_ = static_cast<std::uint16_t>((Negative ? 0x8000u : 0u) | Biased);
    return R;
  }

  // A whole number below 2^64, exact.
  static constexpr Soft_Extended From_Unsigned(std::uint64_t N) noexcept {
    if (N == 0) return {};
    int Shift = 0;
    while ((N & (std::uint64_t{1} << 63)) == 0) {
      N <<= 1;
      ++Shift;
    }
    return From_Fields(false, static_cast<std::uint16_t>(Bias + 63 - Shift), N);
  }

  static Soft_Extended From_Integer(std::int32_t N) noexcept;
  static Soft_Extended From_Single(float V) noexcept;

  friend Soft_Extended operator+(Soft_Extended A, Soft_Extended B) noexcept;
  friend Soft_Extended operator-(Soft_Extended A, Soft_Extended B) noexcept;
  friend Soft_Extended operator*(Soft_Extended A, Soft_Extended B) noexcept;
  friend Soft_Extended operator/(Soft_Extended A, Soft_Extended B) noexcept;
  Soft_Extended operator-() const noexcept {
    return From_Fields(!Sign_Bit(), Biased_Exponent(), Significand_);
  }

  friend bool operator<(Soft_Extended A, Soft_Extended B) noexcept;
  friend bool operator==(Soft_Extended A, Soft_Extended B) noexcept;
  friend bool operator>(Soft_Extended A, Soft_Extended B) noexcept { return B < A; }
  friend bool operator<=(Soft_Extended A, Soft_Extended B) noexcept { return A < B || A == B; }
  friend bool operator>=(Soft_Extended A, Soft_Extended B) noexcept { return B <= A; }

  constexpr bool Sign_Bit() const noexcept { return (Sign_Exponent_ & 0x8000u) != 0; }
  constexpr std::uint16_t Biased_Exponent() const noexcept {
    return static_cast<std::uint16_t>(Sign_Exponent_ & 0x7FFFu);
  }
  constexpr std::uint64_t Significand() const noexcept { return Significand_; }

  // Infinity and NaN have the largest biased exponent; an infinity has
  // the leading bit alone.
  constexpr bool Is_Inf() const noexcept {
    return Biased_Exponent() == Max_Biased && Significand_ == std::uint64_t{1} << 63;
  }
  constexpr bool Is_Nan() const noexcept {
    return Biased_Exponent() == Max_Biased && Significand_ != std::uint64_t{1} << 63;
  }
  constexpr bool Is_Zero() const noexcept { return Biased_Exponent() == 0 && Significand_ == 0; }

  // Truncated toward zero; a finite value from 0 to 2^64 - 1.
  std::uint64_t Truncate() const noexcept;

  // Rounded once to single precision.
  float To_Single() const noexcept;

 private:
  std::uint64_t Significand_ = 0;
  std::uint16_t Sign_Exponent_ = 0;
};

// 10^0 .. 10^22, each exact (5^22 < 2^64).
inline constexpr Soft_Extended Soft_Powten[23] = {
    Soft_Extended::From_Unsigned(1ull),
    Soft_Extended::From_Unsigned(10ull),
    Soft_Extended::From_Unsigned(100ull),
    Soft_Extended::From_Unsigned(1000ull),
    Soft_Extended::From_Unsigned(10000ull),
    Soft_Extended::From_Unsigned(100000ull),
    Soft_Extended::From_Unsigned(1000000ull),
    Soft_Extended::From_Unsigned(10000000ull),
    Soft_Extended::From_Unsigned(100000000ull),
    Soft_Extended::From_Unsigned(1000000000ull),
    Soft_Extended::From_Unsigned(10000000000ull),
    Soft_Extended::From_Unsigned(100000000000ull),
    Soft_Extended::From_Unsigned(1000000000000ull),
    Soft_Extended::From_Unsigned(10000000000000ull),
    Soft_Extended::From_Unsigned(100000000000000ull),
    Soft_Extended::From_Unsigned(1000000000000000ull),
    Soft_Extended::From_Unsigned(10000000000000000ull),
    Soft_Extended::From_Unsigned(100000000000000000ull),
    Soft_Extended::From_Unsigned(1000000000000000000ull),
    Soft_Extended::From_Unsigned(10000000000000000000ull),
    // 10^20 .. 10^22 = 5^k * 2^k: the odd part shifted to the top bit.
    Soft_Extended::From_Fields(false, Soft_Extended::Bias + 66, 0xAD78EBC5AC620000ull),
    Soft_Extended::From_Fields(false, Soft_Extended::Bias + 69, 0xD8D726B7177A8000ull),
    Soft_Extended::From_Fields(false, Soft_Extended::Bias + 73, 0x878678326EAC9000ull),
};

}  // namespace console
