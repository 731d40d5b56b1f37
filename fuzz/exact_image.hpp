// The fixed-point image of a single-precision value (Exp = 0) computed in
// exact integer arithmetic: the digits of floor(|V| * 10^NFrac + 1/2),
// NFrac digits after the point, the integer part right-aligned in Fore with
// the minus sign counted among it (and always written).
#pragma once

#include <cmath>
#include <cstddef>
#include <string>

namespace exact {

__extension__ typedef unsigned __int128 U128;

inline std::string Digits(U128 N) {
  char Reverse[40];
  std::size_t K = 0;
  do {
    Reverse[K++] = static_cast<char>('0' + static_cast<int>(N % 10));
    N /= 10;
  } while (N != 0);
  std::string D;
  while (K > 0) D.push_back(Reverse[--K]);
  return D;
}

// V finite with |V| * 10^NFrac below 2^100, NFrac at most 16.
inline std::string Fixed(float V, int Fore, int NFrac) {
  int Exponent;
  const float Fraction = std::frexp(std::fabs(V), &Exponent);
  const auto Mantissa = static_cast<U128>(std::ldexp(Fraction, 24));
  const int E = Exponent - 24;  // |V| = Mantissa * 2^E
  U128 Scaled = Mantissa;
  for (int K = 0; K < NFrac; ++K) Scaled *= 10;
  U128 Rounded;
  if (E >= 0) {
    Rounded = Scaled << E;
  } else if (-E >= 120) {
    Rounded = 0;
  } else {
    const int K = -E;
    Rounded = (2 * Scaled + (static_cast<U128>(1) << K)) >> (K + 1);
  }
  std::string D = Digits(Rounded);
  const auto Frac = static_cast<std::size_t>(NFrac);
  if (D.size() <= Frac) D.insert(0, Frac + 1 - D.size(), '0');
  const std::size_t Int_Digits = D.size() - Frac;
  const bool Minus = std::signbit(V);
  const int Room = Fore - static_cast<int>(Int_Digits) - (Minus ? 1 : 0);
  return std::string(Room > 0 ? static_cast<std::size_t>(Room) : 0, ' ') + (Minus ? "-" : "") +
         D.substr(0, Int_Digits) + "." + D.substr(Int_Digits);
}

}  // namespace exact
