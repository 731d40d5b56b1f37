// The 128-bit unsigned numbers of the software extended format: the
// compiler's own where it has them, elsewhere (32-bit compilers) two 64-bit
// words with just the operations the format takes. SKYTALLY_WIDE_WORDS
// chooses the words on any compiler, so that they are checked where the
// compiler's own type exists too.
#pragma once

#include <cstdint>

#include "console/expects.hpp"

namespace console::wide {

// Two 64-bit words, with the operations that stay within 128 bits. The two
// that cross a word's width are functions of their own, below, whose
// signatures carry their limits.
struct Words {
  std::uint64_t High = 0;
  std::uint64_t Low = 0;

  constexpr Words() noexcept = default;
  constexpr Words(std::uint64_t Value) noexcept : Low(Value) {}  // NOLINT: a widening, as for integers
  constexpr Words(std::uint64_t H, std::uint64_t L) noexcept : High(H), Low(L) {}

  explicit constexpr operator std::uint64_t() const noexcept { return Low; }
};

// A shift by N of 0 to 127 bits, the widths within the 128.
constexpr Words operator<<(Words A, int N) noexcept {
  SKYTALLY_EXPECTS(N >= 0 && N <= 127);
  if (N == 0) return A;
  if (N >= 64) return {A.Low << (N - 64), 0};
  return {(A.High << N) | (A.Low >> (64 - N)), A.Low << N};
}

constexpr Words operator>>(Words A, int N) noexcept {
  SKYTALLY_EXPECTS(N >= 0 && N <= 127);
  if (N == 0) return A;
  if (N >= 64) return {0, A.High >> (N - 64)};
  return {A.High >> N, (A.Low >> N) | (A.High << (64 - N))};
}

constexpr Words& operator<<=(Words& A, int N) noexcept { return A = A << N; }

constexpr Words operator&(Words A, Words B) noexcept { return {A.High & B.High, A.Low & B.Low}; }
constexpr Words operator|(Words A, Words B) noexcept { return {A.High | B.High, A.Low | B.Low}; }

constexpr Words operator+(Words A, Words B) noexcept {
  const std::uint64_t Low = A.Low + B.Low;
  return {A.High + B.High + (Low < A.Low ? 1 : 0), Low};
}

constexpr Words operator-(Words A, Words B) noexcept {
  return {A.High - B.High - (A.Low < B.Low ? 1 : 0), A.Low - B.Low};
}

constexpr bool operator==(Words A, Words B) noexcept { return A.High == B.High && A.Low == B.Low; }
constexpr bool operator!=(Words A, Words B) noexcept { return !(A == B); }

// The full product of two 64-bit values, from four products of 32-bit
// halves.
constexpr Words Product_In_Words(std::uint64_t A, std::uint64_t B) noexcept {
  const std::uint64_t A0 = A & 0xFFFFFFFFu, A1 = A >> 32;
  const std::uint64_t B0 = B & 0xFFFFFFFFu, B1 = B >> 32;
  const std::uint64_t P00 = A0 * B0, P01 = A0 * B1, P10 = A1 * B0, P11 = A1 * B1;
  const std::uint64_t Middle = (P00 >> 32) + (P01 & 0xFFFFFFFFu) + (P10 & 0xFFFFFFFFu);
  return {P11 + (P01 >> 32) + (P10 >> 32) + (Middle >> 32), (Middle << 32) | (P00 & 0xFFFFFFFFu)};
}

// The full product of a 64-bit value and one below 2^32: the upper word
// from two products of 32-bit halves, the lower half's carried into the
// upper's; the lower word the product's own, which wraps.
constexpr Words Short_Product_In_Words(std::uint64_t A, std::uint32_t B) noexcept {
  const std::uint64_t Middle = (A >> 32) * B + (((A & 0xFFFFFFFFu) * B) >> 32);
  return {Middle >> 32, A * B};
}

// A << N for N in 1 .. 63, where neither word is shifted out: without the
// tests of the shift operator's other widths.
constexpr Words Shifted_In_Words(Words A, int N) noexcept {
  SKYTALLY_EXPECTS(N >= 1 && N <= 63);
  return {(A.High << N) | (A.Low >> (64 - N)), A.Low << N};
}

// The quotient of High * 2^64 + Low by D, which fits 64 bits because
// High < D, bit by bit: the remainder, kept below D, takes one more bit of
// the dividend at each step.
constexpr std::uint64_t Quotient_In_Words(std::uint64_t High, std::uint64_t Low, std::uint64_t D) noexcept {
  SKYTALLY_EXPECTS(High < D);
  std::uint64_t Remainder = High, Quotient = 0;
  for (int K = 63; K >= 0; --K) {
    const bool Carry = (Remainder >> 63) != 0;
    Remainder = (Remainder << 1) | ((Low >> K) & 1);
    Quotient <<= 1;
    if (Carry || Remainder >= D) {
      Remainder -= D;
      Quotient |= 1;
    }
  }
  return Quotient;
}

// The steps that cross a word's width, for either representation: the
// full product of two 64-bit values, and of a 64-bit value and one below
// 2^32, the 64-bit quotient of a dividend whose high word is below the
// divisor, and the upper word of a shift up within a word.
#if defined(__SIZEOF_INT128__) && !defined(SKYTALLY_WIDE_WORDS)
__extension__ typedef unsigned __int128 Unsigned;

constexpr Unsigned Full_Product(std::uint64_t A, std::uint64_t B) noexcept {
  return static_cast<Unsigned>(A) * B;
}

constexpr Unsigned Short_Product(std::uint64_t A, std::uint32_t B) noexcept {
  return static_cast<Unsigned>(A) * B;
}

constexpr std::uint64_t Narrow_Quotient(std::uint64_t High, std::uint64_t Low, std::uint64_t D) noexcept {
  SKYTALLY_EXPECTS(High < D);
  return static_cast<std::uint64_t>(((static_cast<Unsigned>(High) << 64) | Low) / D);
}

// A << N, N in 1 .. 63: the mask, which changes no such N, tells the
// compiler that the shift stays within a word, so that it makes one double
// shift.
constexpr Unsigned Shifted_Within_Word(Unsigned A, int N) noexcept {
  SKYTALLY_EXPECTS(N >= 1 && N <= 63);
  return A << (N & 63);
}
#else
using Unsigned = Words;

constexpr Unsigned Full_Product(std::uint64_t A, std::uint64_t B) noexcept { return Product_In_Words(A, B); }

constexpr Unsigned Short_Product(std::uint64_t A, std::uint32_t B) noexcept {
  return Short_Product_In_Words(A, B);
}

constexpr std::uint64_t Narrow_Quotient(std::uint64_t High, std::uint64_t Low, std::uint64_t D) noexcept {
  return Quotient_In_Words(High, Low, D);
}

constexpr Unsigned Shifted_Within_Word(Unsigned A, int N) noexcept { return Shifted_In_Words(A, N); }
#endif

}  // namespace console::wide
