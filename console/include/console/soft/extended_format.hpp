// The extended format in software: a 64-bit significand with its leading
// bit explicit and a 15-bit exponent, laid out as the x87 unit lays it
// out, every operation rounded to nearest with ties to even, gradual
// underflow, overflow to infinity, and never a trap. It builds on every
// processor, and needs no mode.
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>

#include "console/expects.hpp"
#include "console/soft/invariant_divisor.hpp"
#include "console/wide_unsigned.hpp"

namespace console::soft {

class Extended {
 public:
  static constexpr int Bias = 16383;
  static constexpr std::uint16_t Max_Biased = 0x7FFF;

  constexpr Extended() noexcept = default;  // +0

  // The value Significand * 2^(Biased - Bias - 63), and the sign.
  static constexpr Extended From_Fields(bool Negative, std::uint16_t Biased,
                                        std::uint64_t Significand) noexcept {
    Extended R;
    R.Significand_ = Significand;
    R.Sign_Exponent_ = static_cast<std::uint16_t>((Negative ? 0x8000u : 0u) | Biased);
    return R;
  }

  // A whole number below 2^64, exact.
  static constexpr Extended From_Unsigned(std::uint64_t N) noexcept {
    if (N == 0) return {};
    const int Shift = __builtin_clzll(N);
    return From_Fields(false, static_cast<std::uint16_t>(Bias + 63 - Shift), N << Shift);
  }

  // M * 2^N, for N in 0 .. 63: exact.
  static constexpr Extended From_Scaled(std::uint64_t M, int N) noexcept {
    SKYTALLY_EXPECTS(N >= 0 && N <= 63);
    const Extended R = From_Unsigned(M);
    return M == 0 ? R
                  : From_Fields(false, static_cast<std::uint16_t>(R.Biased_Exponent() + N), R.Significand_);
  }

  static Extended From_Integer(std::int32_t N) noexcept;
  static Extended From_Single(float V) noexcept;

  friend Extended operator+(Extended A, Extended B) noexcept;
  friend Extended operator-(Extended A, Extended B) noexcept;
  friend Extended operator*(Extended A, Extended B) noexcept;
  friend Extended operator/(Extended A, Extended B) noexcept;
  Extended operator-() const noexcept { return From_Fields(!Sign_Bit(), Biased_Exponent(), Significand_); }

  friend bool operator<(Extended A, Extended B) noexcept;
  friend bool operator==(Extended A, Extended B) noexcept;
  friend bool operator>(Extended A, Extended B) noexcept { return B < A; }
  friend bool operator<=(Extended A, Extended B) noexcept { return A < B || A == B; }
  friend bool operator>=(Extended A, Extended B) noexcept { return B <= A; }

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

  // Every operation rounds to nearest by itself.
  static void Set_Mode() noexcept {}

  class Divisor;
  class Digit_Run;

 private:
  std::uint64_t Significand_ = 0;
  std::uint16_t Sign_Exponent_ = 0;
};

// A finite value with a nonzero significand, made ready to divide by over
// and over: its significand's reciprocal is made once (constexpr, for the
// tables of powers of ten), and X / Divisor gives exactly the bits of X
// divided by the value.
class Extended::Divisor {
 public:
  constexpr Divisor() noexcept : Divisor(From_Unsigned(1)) {}
  constexpr explicit Divisor(Extended Y) noexcept
      : E_(Exponent_Of(Y)),
        M_(Y.Significand() << __builtin_clzll(Y.Significand())),
        Negative_(Y.Sign_Bit()) {}

  friend Extended operator/(Extended A, const Divisor& B) noexcept;
  friend float Quotient_To_Single(Extended A, const Divisor& B) noexcept;

 private:
  // The exponent of Y's significand brought to its leading bit, checked
  // first: Y finite and nonzero.
  static constexpr int Exponent_Of(Extended Y) noexcept {
    SKYTALLY_EXPECTS(Y.Biased_Exponent() != Max_Biased && Y.Significand() != 0);
    return (Y.Biased_Exponent() == 0 ? 1 : Y.Biased_Exponent()) - Bias - 63 -
           __builtin_clzll(Y.Significand());
  }

  // The value is (-1)^Negative_ * M_ * 2^E_, M_'s top bit set.
  int E_;
  Invariant_Divisor<std::uint64_t> M_;
  bool Negative_;
};

// The operations, inline: the scan and the image call them in tight
// sequences, and the constants they pass fold away.

namespace detail {

using U128 = wide::Unsigned;

// The significand's explicit leading bit.
constexpr std::uint64_t Leading_Bit = std::uint64_t{1} << 63;

constexpr int Max_Unbiased = Extended::Bias;  // of the leading bit

// A finite value as Sign, M * 2^E.
struct Unpacked {
  bool Negative;
  int E;
  std::uint64_t M;
};

inline Unpacked Unpack(Extended X) noexcept {
  const int Biased = X.Biased_Exponent();
  return {X.Sign_Bit(), (Biased == 0 ? 1 : Biased) - Extended::Bias - 63, X.Significand()};
}

inline Extended Infinity(bool Negative) noexcept {
  return Extended::From_Fields(Negative, Extended::Max_Biased, Leading_Bit);
}

inline Extended Zero(bool Negative) noexcept { return Extended::From_Fields(Negative, 0, 0); }

// The quiet NaN that an invalid operation gives, as the x87 unit gives it.
inline Extended Default_Nan() noexcept {
  return Extended::From_Fields(true, Extended::Max_Biased, 0xC000000000000000ull);
}

// A NaN operand passes through, made quiet.
inline Extended Quiet(Extended X) noexcept {
  return Extended::From_Fields(X.Sign_Bit(), Extended::Max_Biased, X.Significand() | 0x4000000000000000ull);
}

// The zeros above the leading one of Wide, not zero. Its check is worded
// apart from Round_And_Pack's, which calls it, so that each report names
// its own.
inline int Leading_Zeros(U128 Wide) noexcept {
  SKYTALLY_EXPECTS(Wide != 0);
  const auto High = static_cast<std::uint64_t>(Wide >> 64);
  if (High != 0) return __builtin_clzll(High);
  return 64 + __builtin_clzll(static_cast<std::uint64_t>(Wide));
}

// The rule of rounding to nearest with ties to even, at any precision: a
// value rounds up when its first dropped bit is set and either a bit below
// that (the rest) or its last kept bit is. Each argument is 0 or 1, and
// they are and-ed and or-ed rather than tested one by one: each depends on
// the data, and a branch on it is as often wrong as right.
constexpr bool Rounds_Half_Even_Up(std::uint64_t Last_Kept, std::uint64_t First_Dropped,
                                   std::uint64_t Rest) noexcept {
  return (First_Dropped & (Last_Kept | Rest)) != 0;
}

// The increment of a rounding: Keep, one more when Round_Up. Where the
// kept bits are fewer than Keep's word, a carry out of them is the next
// power of two, which the callers' fields take.
template <class Unsigned>
constexpr Unsigned Rounded_Up(Unsigned Keep, bool Round_Up) noexcept {
  return Round_Up ? Keep + Unsigned{1} : Keep;
}

// The increment of a rounding of the format's 64 bits: a carry out of them
// leaves the leading bit alone and raises the exponent of the last bit,
// Exponent, by one.
template <class Exponent_Type>
constexpr void Round_Significand(std::uint64_t& Significand, Exponent_Type& Exponent,
                                 bool Round_Up) noexcept {
  if (Round_Up && ++Significand == 0) {
    Significand = Leading_Bit;
    ++Exponent;
  }
}

// M without its low Drop bits (Drop at least 1), rounded to nearest with
// ties to even; Sticky stands for nonzero bits below M. A rounding that
// carries gives one more than the bits kept, a power of two. The rule is
// written out here rather than through Rounds_Half_Even_Up: in two words
// that form changes the inlining around Round_And_Pack, for about 45
// instructions more a long figure.
template <class Unsigned>
constexpr Unsigned Round_Half_Even(Unsigned M, int Drop, bool Sticky) noexcept {
  SKYTALLY_EXPECTS(Drop >= 1);
  constexpr int Bits = static_cast<int>(sizeof(Unsigned)) * 8;
  const Unsigned One{1}, Zero{0};
  if (Drop > Bits) return Zero;
  const Unsigned Keep = Drop == Bits ? Zero : M >> Drop;
  const bool Round = ((M >> (Drop - 1)) & One) != Zero;
  const bool Rest = (M & ((One << (Drop - 1)) - One)) != Zero || Sticky;
  return Rounded_Up(Keep, Round && (Rest || (Keep & One) != Zero));
}

// A normal value's significand, one more when Round_Up (a carry out of
// the 64 bits moves into the exponent), packed with its unbiased exponent;
// infinity beyond the largest finite value.
inline Extended Pack_Normal(bool Negative, long Unbiased, std::uint64_t Significand, bool Round_Up) noexcept {
  Round_Significand(Significand, Unbiased, Round_Up);
  if (Unbiased > Max_Unbiased) return Infinity(Negative);
  return Extended::From_Fields(Negative, static_cast<std::uint16_t>(Unbiased + Extended::Bias), Significand);
}

// Rounding to nearest with ties to even of a word Keep, the bits below it
// being Below (its top bit the half) and a nonzero rest when Sticky.
constexpr bool Rounds_Up(std::uint64_t Keep, std::uint64_t Below, bool Sticky) noexcept {
  return Rounds_Half_Even_Up(
      Keep & 1, Below >> 63,
      static_cast<std::uint64_t>((Below << 1) != 0) | static_cast<std::uint64_t>(Sticky));
}

// The exact value (-1)^Negative * (M + a nonzero fraction below 1 when
// Sticky) * 2^E, M not zero, rounded to the format: to nearest with ties
// to even at 64 bits, or fewer bits below the normal range; infinity
// beyond the largest finite value.
inline Extended Round_And_Pack(bool Negative, int E, U128 M, bool Sticky) noexcept {
  SKYTALLY_EXPECTS(M != 0);
  const int Shift_Up = Leading_Zeros(M);
  M <<= Shift_Up;
  E -= Shift_Up;  // M * 2^E with the leading bit at 127
  const long Leading = static_cast<long>(E) + 127;
  if (Leading >= 1 - Extended::Bias) {
    // The normal range: the upper word is the significand, the lower
    // rounds it.
    const auto Upper = static_cast<std::uint64_t>(M >> 64), Lower = static_cast<std::uint64_t>(M);
    return Pack_Normal(Negative, Leading, Upper, Rounds_Up(Upper, Lower, Sticky));
  }
  // Below it: fewer bits kept, at the smallest exponent.
  const long Drop = 64 + (1 - Extended::Bias) - Leading;
  const U128 Rounded = Round_Half_Even(M, Drop > 129 ? 129 : static_cast<int>(Drop), Sticky);
  auto Keep = static_cast<std::uint64_t>(Rounded);
  // A carry into the leading bit makes it the smallest normal.
  return Extended::From_Fields(Negative, (Keep & Leading_Bit) != 0 ? 1 : 0, Keep);
}

// Magnitude order of two finite values.
inline bool Magnitude_Below(const Unpacked& A, const Unpacked& B) noexcept {
  return A.E != B.E ? A.E < B.E : A.M < B.M;
}

inline Extended Add_Finite(Unpacked A, Unpacked B) noexcept {
  if (A.M == 0 && B.M == 0) return Zero(A.Negative && B.Negative);
  if (A.M == 0) return Round_And_Pack(B.Negative, B.E, B.M, false);
  if (B.M == 0) return Round_And_Pack(A.Negative, A.E, A.M, false);
  if (Magnitude_Below(A, B)) std::swap(A, B);
  // A is the larger. Both at 62 bits above the bottom, B shifted into
  // place; bits shifted out of B are kept as one sticky bit at the bottom,
  // far below the rounding position.
  const U128 Big = static_cast<U128>(A.M) << 62;
  U128 Small = static_cast<U128>(B.M) << 62;
  const int Gap = A.E - B.E;
  if (Gap >= 127) {
    Small = 1;
  } else if (Gap > 0) {
    const bool Lost = (Small & ((static_cast<U128>(1) << Gap) - 1)) != 0;
    Small = (Small >> Gap) | (Lost ? 1 : 0);
  }
  const int E = A.E - 62;
  if (A.Negative == B.Negative) return Round_And_Pack(A.Negative, E, Big + Small, false);
  const U128 Difference = Big - Small;
  if (Difference == 0) return Zero(false);
  return Round_And_Pack(A.Negative, E, Difference, false);
}

}  // namespace detail

inline Extended Extended::From_Integer(std::int32_t N) noexcept {
  const auto Magnitude = N < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(N))
                               : static_cast<std::uint64_t>(N);
  const Extended R = From_Unsigned(Magnitude);
  return N < 0 ? -R : R;
}

inline Extended Extended::From_Single(float V) noexcept {
  std::uint32_t Bits;
  std::memcpy(&Bits, &V, sizeof Bits);
  const bool Negative = (Bits >> 31) != 0;
  const int Biased = static_cast<int>((Bits >> 23) & 0xFF);
  const std::uint32_t Fraction = Bits & 0x7FFFFF;
  if (Biased == 0xFF) {
    if (Fraction == 0) return detail::Infinity(Negative);
    return From_Fields(Negative, Max_Biased,
                       detail::Leading_Bit | 0x4000000000000000ull | (std::uint64_t{Fraction} << 40));
  }
  if (Biased == 0 && Fraction == 0) return detail::Zero(Negative);
  // M * 2^E exactly; every single value is a normal extended value.
  const std::uint32_t M = Biased == 0 ? Fraction : (Fraction | 0x800000u);
  const int E = (Biased == 0 ? 1 : Biased) - 127 - 23;
  return detail::Round_And_Pack(Negative, E, M, false);
}

inline Extended operator+(Extended A, Extended B) noexcept {
  if (A.Is_Nan()) return detail::Quiet(A);
  if (B.Is_Nan()) return detail::Quiet(B);
  if (A.Is_Inf() || B.Is_Inf()) {
    if (A.Is_Inf() && B.Is_Inf() && A.Sign_Bit() != B.Sign_Bit()) return detail::Default_Nan();
    return A.Is_Inf() ? A : B;
  }
  return detail::Add_Finite(detail::Unpack(A), detail::Unpack(B));
}

inline Extended operator-(Extended A, Extended B) noexcept {
  if (B.Is_Nan()) return A.Is_Nan() ? detail::Quiet(A) : detail::Quiet(B);
  return A + -B;
}

inline Extended operator*(Extended A, Extended B) noexcept {
  if (A.Is_Nan()) return detail::Quiet(A);
  if (B.Is_Nan()) return detail::Quiet(B);
  const bool Negative = A.Sign_Bit() != B.Sign_Bit();
  if (A.Is_Inf() || B.Is_Inf()) {
    if (A.Is_Zero() || B.Is_Zero()) return detail::Default_Nan();
    return detail::Infinity(Negative);
  }
  const detail::Unpacked X = detail::Unpack(A), Y = detail::Unpack(B);
  if (X.M == 0 || Y.M == 0) return detail::Zero(Negative);
  return detail::Round_And_Pack(Negative, X.E + Y.E, wide::Full_Product(X.M, Y.M), false);
}

namespace detail {

// The 64 bits of a quotient, its remainder, and the exponent of its last
// bit.
struct Quotient_64 {
  std::uint64_t Quotient;
  std::uint64_t Remainder;
  int E;
};

// X / Y of finite nonzero values, Y's significand with its leading bit
// set, to 64 bits; Divide(High, Low) gives the quotient and remainder of
// High * 2^64 + Low by that significand, for High below it. The
// dividend's significand, brought to its leading bit, is shifted so that
// the quotient has exactly 64 bits; the remainder settles the rounding.
template <class Division>
inline Quotient_64 Divide_64(Unpacked X, Unpacked Y, const Division& Divide) noexcept {
  SKYTALLY_EXPECTS(X.M != 0 && (Y.M & Leading_Bit) != 0);
  const int X_Shift = __builtin_clzll(X.M);
  X.M <<= X_Shift;
  // Below the divisor's significand the dividend's goes up by 64 bits,
  // from it on by 63: chosen by a shift of 0 or 1, not a branch, as the
  // data decide it.
  const int Down = X.M < Y.M ? 0 : 1;
  const Quotient_Remainder<std::uint64_t> Q =
      Divide(X.M >> Down, (X.M << 63) & (std::uint64_t{0} - static_cast<std::uint64_t>(Down)));
  return {Q.Quotient, Q.Remainder, (X.E - X_Shift) - Y.E - 64 + Down};
}

// A normal quotient's rounding, by the rule: its first dropped bit is set
// when the remainder is at least half the divisor (Remainder >=
// M - Remainder), and the rest below that bit is never zero, as the
// remainder is never exactly half: twice the dividend is a multiple of
// 2^64, and an odd number times M (below 2^64) is not.
inline bool Quotient_Rounds_Up(const Quotient_64& Q, std::uint64_t M) noexcept {
  return Rounds_Half_Even_Up(Q.Quotient & 1, static_cast<std::uint64_t>(Q.Remainder >= M - Q.Remainder), 1);
}

// The quotient's 64 bits, one more when Round_Up: a rounding that does
// not carry out of them, as Quotient_To_Single's never does (its comment
// says why), which is checked as an invariant.
inline std::uint64_t Rounded_Quotient(const Quotient_64& Q, bool Round_Up) noexcept {
  SKYTALLY_INVARIANT(!Round_Up || Q.Quotient != ~std::uint64_t{0});
  return Rounded_Up(Q.Quotient, Round_Up);
}

// X / Y of finite nonzero values, as Divide_64 takes them, rounded to the
// format.
template <class Division>
inline Extended Divide_Finite(bool Negative, Unpacked X, Unpacked Y, const Division& Divide) noexcept {
  const Quotient_64 Q = Divide_64(X, Y, Divide);
  const int E = Q.E;
  const long Leading = static_cast<long>(E) + 63;
  if (Leading >= 1 - Extended::Bias)
    return Pack_Normal(Negative, Leading, Q.Quotient, Quotient_Rounds_Up(Q, Y.M));
  // Below the normal range: the two bits after the quotient come from the
  // remainder a bit at a time, as in long division (a doubled remainder
  // may pass 2^64, which the carry keeps), and what is left is the sticky
  // bit.
  std::uint64_t Remainder = Q.Remainder;
  unsigned Next_Bits = 0;
  for (int K = 0; K < 2; ++K) {
    const bool Carry = (Remainder >> 63) != 0;
    Remainder <<= 1;
    Next_Bits <<= 1;
    if (Carry || Remainder >= Y.M) {
      Remainder -= Y.M;
      Next_Bits |= 1;
    }
  }
  const U128 Quotient_2 = (static_cast<U128>(Q.Quotient) << 2) | Next_Bits;
  return Round_And_Pack(Negative, E - 2, Quotient_2, Remainder != 0);
}

}  // namespace detail

inline Extended operator/(Extended A, Extended B) noexcept {
  if (A.Is_Nan()) return detail::Quiet(A);
  if (B.Is_Nan()) return detail::Quiet(B);
  const bool Negative = A.Sign_Bit() != B.Sign_Bit();
  if (A.Is_Inf()) return B.Is_Inf() ? detail::Default_Nan() : detail::Infinity(Negative);
  if (B.Is_Inf()) return detail::Zero(Negative);
  const detail::Unpacked X = detail::Unpack(A);
  detail::Unpacked Y = detail::Unpack(B);
  if (Y.M == 0) return X.M == 0 ? detail::Default_Nan() : detail::Infinity(Negative);
  if (X.M == 0) return detail::Zero(Negative);
  const int Y_Shift = __builtin_clzll(Y.M);
  Y.M <<= Y_Shift;
  Y.E -= Y_Shift;
  // Any divisor: one division of the compiler's 128-bit integers, or of
  // the two words.
  const std::uint64_t D = Y.M;
  return detail::Divide_Finite(Negative, X, Y, [D](std::uint64_t High, std::uint64_t Low) noexcept {
    const std::uint64_t Quotient = wide::Narrow_Quotient(High, Low, D);
    return Quotient_Remainder<std::uint64_t>{Quotient, Low - Quotient * D};
  });
}

inline Extended operator/(Extended A, const Extended::Divisor& B) noexcept {
  if (A.Is_Nan()) return detail::Quiet(A);
  const bool Negative = A.Sign_Bit() != B.Negative_;
  if (A.Is_Inf()) return detail::Infinity(Negative);
  const detail::Unpacked X = detail::Unpack(A);
  if (X.M == 0) return detail::Zero(Negative);
  const detail::Unpacked Y{B.Negative_, B.E_, B.M_.Value()};
  return detail::Divide_Finite(Negative, X, Y, [&B](std::uint64_t High, std::uint64_t Low) noexcept {
    return B.M_.Divide(High, Low);
  });
}

inline bool operator<(Extended A, Extended B) noexcept {
  if (A.Is_Nan() || B.Is_Nan()) return false;
  if (A.Is_Zero() && B.Is_Zero()) return false;
  if (A.Sign_Bit() != B.Sign_Bit()) return A.Sign_Bit();
  // Same sign: the fields order the magnitudes.
  const bool Below = A.Biased_Exponent() != B.Biased_Exponent() ? A.Biased_Exponent() < B.Biased_Exponent()
                                                                : A.Significand() < B.Significand();
  const bool Equal = A.Biased_Exponent() == B.Biased_Exponent() && A.Significand() == B.Significand();
  return !Equal && (A.Sign_Bit() ? !Below : Below);
}

inline bool operator==(Extended A, Extended B) noexcept {
  if (A.Is_Nan() || B.Is_Nan()) return false;
  if (A.Is_Zero() && B.Is_Zero()) return true;
  return A.Sign_Bit() == B.Sign_Bit() && A.Biased_Exponent() == B.Biased_Exponent() &&
         A.Significand() == B.Significand();
}

inline std::uint64_t Extended::Truncate() const noexcept {
  const detail::Unpacked X = detail::Unpack(*this);
  if (X.E >= 0) return X.E >= 64 ? 0 : X.M << X.E;
  return X.E <= -64 ? 0 : X.M >> -X.E;
}

namespace detail {

// The bits of a single that a normal single rounds to: the significand's
// upper 24 bits, rounded by the other 40, added to the exponent field one
// below its own, so that the leading bit and a carry to 2^24 both move
// into the exponent (and a carry at the largest exponent gives infinity).
inline std::uint32_t Normal_Single_Bits(bool Negative, int Exponent, std::uint64_t Significand) noexcept {
  const std::uint64_t Keep = Significand >> 40;
  // The one is added here as a number, not through Rounded_Up: the same
  // bits, for an instruction less a quotient in the two words' build.
  const std::uint64_t Rounded = Keep + (Rounds_Up(Keep, Significand << 24, false) ? 1 : 0);
  return (Negative ? 0x80000000u : 0u) +
         ((static_cast<std::uint32_t>(Exponent + 126) << 23) + static_cast<std::uint32_t>(Rounded));
}

// The bits of any other value: NaN, infinity, zero, subnormal singles and
// values beyond the single range.
inline std::uint32_t Other_Single_Bits(Extended X) noexcept {
  const std::uint32_t Sign = X.Sign_Bit() ? 0x80000000u : 0u;
  if (X.Is_Nan()) return Sign | 0x7FC00000u | static_cast<std::uint32_t>((X.Significand() >> 40) & 0x3FFFFF);
  if (X.Is_Inf()) return Sign | 0x7F800000u;
  const Unpacked U = Unpack(X);
  if (U.M == 0) return Sign;
  // Leading bit position, then 24 bits kept, fewer below 2^-126.
  const int Lead = U.E + 63 - __builtin_clzll(U.M);
  if (Lead > 127) return Sign | 0x7F800000u;
  const int Low = Lead >= -126 ? Lead - 23 : -149;  // exponent of the last kept bit
  const int Drop = Low - U.E;
  const std::uint64_t Keep = Drop <= 0 ? U.M << -Drop : Round_Half_Even(U.M, Drop, false);
  if (Keep == 0) return Sign;
  // Keep * 2^Low: a carry to 2^24 moves into the exponent by itself
  // through the fields' addition.
  std::uint32_t Magnitude = static_cast<std::uint32_t>(Keep);
  if (Lead >= -126) Magnitude += static_cast<std::uint32_t>(Low + 23 + 127 - 1) << 23;
  return Sign | (Magnitude >= 0x7F800000u ? 0x7F800000u : Magnitude);
}

}  // namespace detail

inline float Extended::To_Single() const noexcept {
  const int Exponent = Biased_Exponent() - Bias;
  const std::uint32_t Bits = Exponent >= -126 && Exponent <= 127 && (Significand_ & detail::Leading_Bit) != 0
                                 ? detail::Normal_Single_Bits(Sign_Bit(), Exponent, Significand_)
                                 : detail::Other_Single_Bits(*this);
  float V;
  std::memcpy(&V, &Bits, sizeof V);
  return V;
}

// The steps of a numeral's digits on one value, U * Base + Digit again
// and again, the product rounded and then the sum, and its products by
// the powers of ten of the zeros held back: the value is kept as its
// significand and the exponent of its last bit, which the steps take
// apart and put together, not as the format's fields.
//
// It starts from a positive normal value, and every step makes the value
// larger: a product by 2 or more, then a digit of 0 or more. So it stays
// normal, and once a step has passed the largest finite value every later
// one is past it too, as an infinity stays infinite under the two general
// steps; the exponent then goes on beyond the format's, which is never
// far within a literal, and Value gives the infinity.
class Extended::Digit_Run {
 public:
  explicit Digit_Run(Extended U) noexcept : M_(U.Significand()), E_(U.Biased_Exponent() - Bias - 63) {
    SKYTALLY_EXPECTS(!U.Sign_Bit() && U.Biased_Exponent() != 0 && U.Biased_Exponent() != Max_Biased);
  }

  // The value times N, 2 to 2^32 - 1, rounded once.
  void Times(std::uint32_t N) noexcept;

  // The value times ten, rounded once: the bits of Times(10), in fewer
  // steps.
  void Times_Ten() noexcept;

  // The value times Base, 2 to 16, rounded, plus Digit, below Base, rounded.
  void Times_Plus(unsigned Base, unsigned Digit) noexcept;

  // Whether the value's last place is below 2^4, so that a digit may
  // still change a step's sum. From 2^4 on, the product by a base of 2 or
  // more has a last place of 2^5 or more, of which a digit, at most 15, is
  // below half: the sum rounds to the product, and Times(Base) gives the
  // bits of Times_Plus(Base, Digit); every later step's last place is
  // higher still.
  bool Takes_Digits() const noexcept { return E_ < 4; }

  Extended Value() const noexcept;

 private:
  void Round_Product(std::uint64_t Keep, std::uint64_t Below) noexcept;
  void Plus(unsigned Digit) noexcept;

  std::uint64_t M_;  // the leading bit set
  int E_;            // of M_'s last bit
};

// The general step, the value times From_Unsigned(N), is the exact
// product M_ * N * 2^E_ rounded by Round_And_Pack, in its normal range
// here, as the product is at least the value: brought up to its leading
// bit at 127, the upper word is the significand and the lower rounds it.
// The run rounds it so. M_ * N is at least 2^64 and below 2^96, so the
// shift up is 32 to 63, within a word.
inline void Extended::Digit_Run::Times(std::uint32_t N) noexcept {
  SKYTALLY_EXPECTS(N >= 2);
  const detail::U128 Product = wide::Short_Product(M_, N);
  const int Up = __builtin_clzll(static_cast<std::uint64_t>(Product >> 64));
  const detail::U128 Normal = wide::Shifted_Within_Word(Product, Up);
  E_ += 64 - Up;
  Round_Product(static_cast<std::uint64_t>(Normal >> 64), static_cast<std::uint64_t>(Normal));
}

// The product by ten in one word. With M_'s top bit set, 10 * M_ lies in
// [5 * 2^64, 10 * 2^64): its upper word, 5 to 9, has its leading bit at 2
// or 3, so Times(10) shifts up by 61 or 60, as the product is below 2^67
// or not. Sum = M_ + (M_ >> 2), with its carry out Carry, is
// Carry * 2^64 + Sum = (10 * M_ - 2 * (M_ mod 4)) / 8, as 8 * (M_ >> 2)
// is 2 * M_ - 2 * (M_ mod 4); and 2 * (M_ mod 4) is below 8. So the
// product is below 2^67 exactly when Carry is 0, and then:
// - Times(10)'s upper word is the product's bits from 3 up, Sum; its lower
//   word the bits below, (M_ mod 4) * 2^62, which is M_ << 62; the
//   exponent goes up by 64 - 61 = 3.
// - With Carry 1, the upper word is the bits from 4 up, the product over
//   16, (2^64 + Sum) / 2: Sum >> 1 under the leading bit; the lower the
//   bits below 4 at its top, the product mod 16 over 2, which is 5 * M_
//   mod 8, as 5 * M_ << 61; the exponent goes up by 4.
// 5 * M_ << 62 is M_ << 62, as 5 * M_ and M_ differ by a multiple of 4:
// so the lower word is Low << (1 - Carry), Low being 5 * M_ << 61. Both
// words are Times(10)'s, and Round_Product rounds them as it rounds its.
inline void Extended::Digit_Run::Times_Ten() noexcept {
  const std::uint64_t Sum = M_ + (M_ >> 2);
  const bool Carry = Sum < M_;
  const std::uint64_t Low = (M_ * 5) << 61;
  E_ += Carry ? 4 : 3;
  Round_Product(Carry ? (Sum >> 1) | detail::Leading_Bit : Sum, Carry ? Low : Low << 1);
}

// A product, its upper word Keep from its leading bit, Below the bits
// under it, rounded as Round_And_Pack rounds it in its normal range, by
// the rule of Rounds_Up(Keep, Below, false): the first dropped bit set
// and either a bit below it or the last kept bit, which is Below above the
// half, or at it with Keep odd. Or-ing Keep's last bit into Below's lowest
// makes that one comparison: above the half it stays above, at the half
// it goes above only for an odd Keep, and below it, its top bit clear,
// stays below. A carry out of the 64 bits gives 2^64, as
// Round_Significand makes it.
inline void Extended::Digit_Run::Round_Product(std::uint64_t Keep, std::uint64_t Below) noexcept {
  Keep += (Below | (Keep & 1)) > detail::Leading_Bit ? 1 : 0;
  if (Keep == 0) {
    Keep = detail::Leading_Bit;
    ++E_;
  }
  M_ = Keep;
}

// From a last place of 2^5 on, the digit, at most 15, is below half of
// it: the exact sum lies between the product and halfway to the next
// value, and rounds to the product. Below that, the sum is taken apart.
inline void Extended::Digit_Run::Times_Plus(unsigned Base, unsigned Digit) noexcept {
  SKYTALLY_EXPECTS(Base >= 2 && Base <= 16 && Digit < Base);
  Times(Base);
  if (E_ < 5 && Digit != 0) Plus(Digit);
}

// The sum of a value whose last place is below 2^5 and a digit: from a
// last place of 2^0 on, a whole number below 2^69, exact in 128 bits and
// rounded once; below it, the general sum.
inline void Extended::Digit_Run::Plus(unsigned Digit) noexcept {
  const Extended Sum =
      E_ >= 0 ? detail::Round_And_Pack(false, 0, (static_cast<detail::U128>(M_) << E_) + Digit, false)
              : Value() + From_Unsigned(Digit);
  *this = Digit_Run(Sum);
}

inline Extended Extended::Digit_Run::Value() const noexcept {
  return detail::Pack_Normal(false, static_cast<long>(E_) + 63, M_, false);
}

// U * Base + Digit in the format's two steps, the product rounded and then
// the sum, for a base of 2 to 16 and a digit below it: one step of a run
// from a positive normal U, the two general steps from any other.
inline Extended Times_Plus(Extended U, unsigned Base, unsigned Digit) noexcept {
  SKYTALLY_EXPECTS(Base >= 2 && Base <= 16 && Digit < Base);
  const int Biased = U.Biased_Exponent();
  if (Biased == 0 || Biased == Extended::Max_Biased || U.Sign_Bit())
    return U * Extended::From_Unsigned(Base) + Extended::From_Unsigned(Digit);
  Extended::Digit_Run Run(U);
  Run.Times_Plus(Base, Digit);
  return Run.Value();
}

// (A / B).To_Single() in one step: where the quotient and its single are
// both normal, the 64 bits of the division are rounded to the format, as
// Pack_Normal rounds them, and the significand that gives is rounded to
// single, as To_Single rounds a normal value; everything else takes the
// two steps. The first rounding never carries out of the 64 bits: below
// B's significand the dividend's gives a quotient of at most
// 2^64 * (M - 1) / M < 2^64 - 1; from it on, at most (2^64 - 1) * 2^63 / M,
// below 2^64 - 2 unless M is 2^63, whose quotients are exact.
inline float Quotient_To_Single(Extended A, const Extended::Divisor& B) noexcept {
  const detail::Unpacked X = detail::Unpack(A);
  if (A.Biased_Exponent() == Extended::Max_Biased || X.M == 0) return (A / B).To_Single();
  const detail::Unpacked Y{B.Negative_, B.E_, B.M_.Value()};
  const detail::Quotient_64 Q = detail::Divide_64(
      X, Y, [&B](std::uint64_t High, std::uint64_t Low) noexcept { return B.M_.Divide(High, Low); });
  // The leading bit's exponent: a single's normal range is -126 .. 127.
  const int Leading = Q.E + 63;
  if (Leading < -126 || Leading > 127) return (A / B).To_Single();
  const std::uint64_t Significand = detail::Rounded_Quotient(Q, detail::Quotient_Rounds_Up(Q, Y.M));
  const std::uint32_t Bits = detail::Normal_Single_Bits(X.Negative != Y.Negative, Leading, Significand);
  float V;
  std::memcpy(&V, &Bits, sizeof V);
  return V;
}

}  // namespace console::soft
