// Digits of an unsigned number, most significant first, without leading
// zeros ("0" for zero).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The same for base 10 and 32 bits, the images of every prompt and field:
// division by a constant, digits built from the right.
inline constexpr std::size_t Max_Decimal_Digits = 10;

inline std::size_t Set_Decimal_Digits(std::uint32_t U, char* S) noexcept {
  char Reverse[Max_Decimal_Digits];
  char* First = Reverse + Max_Decimal_Digits;
  do {
    *--First = static_cast<char>('0' + U % 10);
    U /= 10;
  } while (U != 0);
  const auto N = static_cast<std::size_t>(Reverse + Max_Decimal_Digits - First);
  std::memcpy(S, First, N);
  return N;
}

}  // namespace console
