// Digits of an unsigned number, most significant first, without leading
// zeros ("0" for zero).
#pragma once

#include <cstddef>
#include <cstdint>

namespace console {

// The most digits Set_Digits writes: a 64-bit number in base 2.
inline constexpr std::size_t Max_Set_Digits = 64;

inline std::size_t Set_Digits(std::uint64_t U, unsigned Base, char* S) noexcept {
  constexpr char Digit_Chars[] = "0123456789ABCDEF";
  char Reverse[Max_Set_Digits];
  std::size_t N = 0;
  do {
    Reverse[N++] = Digit_Chars[U % Base];
    U /= Base;
  } while (U != 0);
  for (std::size_t K = 0; K < N; ++K) S[K] = Reverse[N - 1 - K];
  return N;
}

// The same for base 10 and 32 bits, the images of every prompt and field:
// the count of digits first, then each digit in its place from the right,
// dividing by a constant. Max_Image_Digits is the most digits of such an
// image, that of 4294967295.
inline constexpr std::size_t Max_Image_Digits = 10;

inline std::size_t Decimal_Digit_Count(std::uint32_t U) noexcept {
  std::size_t N = 1;
  for (std::uint64_t Power = 10; N < Max_Image_Digits && U >= Power; Power *= 10) ++N;
  return N;
}

inline std::size_t Set_Decimal_Digits(std::uint32_t U, char* S) noexcept {
  const std::size_t N = Decimal_Digit_Count(U);
  char* P = S + N;
  do {
    *--P = static_cast<char>('0' + U % 10);
    U /= 10;
  } while (U != 0);
  return N;
}

}  // namespace console
