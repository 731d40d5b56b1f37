// The fixed-point image of a single-precision value (Exp = 0) computed in
// exact integer arithmetic: the digits of floor(|V| * 10^NFrac + 1/2),
// NFrac digits after the point, the integer part right-aligned in Fore with
// the minus sign counted among it (and always written).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace test {

// An unsigned 128-bit number, from two 64-bit halves: the few operations
// the exact images need, on every machine.
class U128 {
 public:
  U128(std::uint64_t V = 0) : Lo_(V) {}  // NOLINT: converts like a number

  friend U128 operator<<(U128 A, int N) {
    if (N == 0) return A;
    if (N >= 128) return {};
    if (N >= 64) return Of(A.Lo_ << (N - 64), 0);
    return Of((A.Hi_ << N) | (A.Lo_ >> (64 - N)), A.Lo_ << N);
  }
  friend U128 operator>>(U128 A, int N) {
    if (N == 0) return A;
    if (N >= 128) return {};
    if (N >= 64) return Of(0, A.Hi_ >> (N - 64));
    return Of(A.Hi_ >> N, (A.Lo_ >> N) | (A.Hi_ << (64 - N)));
  }
  friend U128 operator+(U128 A, U128 B) {
    const std::uint64_t Lo = A.Lo_ + B.Lo_;
    return Of(A.Hi_ + B.Hi_ + (Lo < A.Lo_ ? 1 : 0), Lo);
  }
  U128 Times_Ten() const { return (*this << 3) + (*this << 1); }
  bool Is_Zero() const { return Hi_ == 0 && Lo_ == 0; }

  // The quotient by 10, leaving the remainder: long division in 32-bit steps.
  U128 Divide_By_Ten(unsigned& Remainder) const {
    const std::uint32_t Limbs[4] = {static_cast<std::uint32_t>(Hi_ >> 32), static_cast<std::uint32_t>(Hi_),
                                    static_cast<std::uint32_t>(Lo_ >> 32), static_cast<std::uint32_t>(Lo_)};
    std::uint64_t Rest = 0;
    std::uint64_t Q[4];
    for (int K = 0; K < 4; ++K) {
      Rest = (Rest << 32) | Limbs[K];
      Q[K] = Rest / 10;
      Rest %= 10;
    }
    Remainder = static_cast<unsigned>(Rest);
    return Of((Q[0] << 32) | Q[1], (Q[2] << 32) | Q[3]);
  }

 private:
  static U128 Of(std::uint64_t Hi, std::uint64_t Lo) {
    U128 R(Lo);
    R.Hi_ = Hi;
    return R;
  }

  std::uint64_t Hi_ = 0;
  std::uint64_t Lo_;
};

inline std::string Exact_Digits(U128 N) {
  std::string D;
  do {
    unsigned Digit;
    N = N.Divide_By_Ten(Digit);
    D.insert(D.begin(), static_cast<char>('0' + Digit));
  } while (!N.Is_Zero());
  return D;
}

// V finite with |V| * 10^NFrac below 2^100, NFrac at most 16.
inline std::string Exact_Fixed(float V, int Fore, int NFrac) {
  int Exponent;
  const float Fraction = std::frexp(std::fabs(V), &Exponent);
  const U128 Mantissa = static_cast<std::uint64_t>(std::ldexp(Fraction, 24));
  const int E = Exponent - 24;  // |V| = Mantissa * 2^E
  U128 Scaled = Mantissa;
  for (int K = 0; K < NFrac; ++K) Scaled = Scaled.Times_Ten();
  U128 Rounded;
  if (E >= 0) {
    Rounded = Scaled << E;
  } else if (-E >= 120) {
    Rounded = 0;
  } else {
    const int K = -E;
    Rounded = (Scaled + Scaled + (U128(1) << K)) >> (K + 1);
  }
  std::string D = Exact_Digits(Rounded);
  const auto Frac = static_cast<std::size_t>(NFrac);
  if (D.size() <= Frac) D.insert(0, Frac + 1 - D.size(), '0');
  const std::size_t Int_Digits = D.size() - Frac;
  const bool Minus = std::signbit(V);
  const int Room = Fore - static_cast<int>(Int_Digits) - (Minus ? 1 : 0);
  return std::string(Room > 0 ? static_cast<std::size_t>(Room) : 0, ' ') + (Minus ? "-" : "") +
         D.substr(0, Int_Digits) + "." + D.substr(Int_Digits);
}

}  // namespace test
