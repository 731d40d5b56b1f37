// The x87 extended format: the arithmetic of the real image, the real scan
// and the dialogue's average.
#pragma once

#include <limits>

#if !defined(__x86_64__) && !defined(__i386__)
#error "skytally needs the x86 extended floating-point format (long double on x86)"
#endif

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must have a 64-bit significand");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "long double must have a 15-bit exponent");
static_assert(std::numeric_limits<long double>::is_iec559, "long double must be IEEE");

namespace console {

// x87 control word: 64-bit precision (bits 8-9 = 11), round to nearest
// (bits 10-11 = 00), all six exceptions masked (bits 0-5 set).
inline constexpr unsigned short Extended_Control_Word = 0x037F;

// Puts the x87 unit into exactly that state, whatever state it was left in.
inline void Set_Extended_Mode() noexcept {
  unsigned short Word = Extended_Control_Word;
  __asm__ __volatile__("fldcw %0" : : "m"(Word) : "memory");
}

inline unsigned short Get_Extended_Control_Word() noexcept {
  unsigned short Word;
  __asm__ __volatile__("fnstcw %0" : "=m"(Word) : : "memory");
  return Word;
}

// 10^0 .. 10^22, each exact in the extended format (5^22 < 2^64).
inline constexpr long double Powten[23] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L,
    1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L};

inline constexpr int Max_Power = 22;

}  // namespace console
