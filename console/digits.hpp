// Digits of an unsigned number, most significant first, without leading
// zeros ("0" for zero).
#pragma once

#include <cstddef>
#include <cstdint>

namespace console {

// The most digits Set_Digits writes: a 64-bit number in base 2.
inline constexpr std::size_t Max_Digits = 64;

inline std::size_t Set_Digits(std::uint64_t U, unsigned Base, char* S) noexcept {
  constexpr char Digit_Chars[] = "0123456789ABCDEF";
  char Reverse[Max_Digits];
  std::size_t N = 0;
  do {
    Reverse[N++] = Digit_Chars[U % Base];
    U /= Base;
  } while (U != 0);
  for (std::size_t K = 0; K < N; ++K) S[K] = Reverse[N - 1 - K];
  return N;
}

}  // namespace console
