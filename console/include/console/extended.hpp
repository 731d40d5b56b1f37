// The extended format in which the real image, the real scan and the
// dialogue's average compute: a 64-bit significand with its leading bit
// explicit, a 15-bit exponent, round to nearest with ties to even, gradual
// underflow, overflow to infinity, no trap.
//
// Two implementations of one shape: x87::Extended, the x87 unit, and
// soft::Extended, in software. The build chooses one here
// (SKYTALLY_SOFT_EXTENDED): the x87 unit where there is one, the software
// format elsewhere. Each class provides:
//
//   Extended()                          +0
//   From_Single(float)                  exact
//   From_Integer(int32)                 exact
//   From_Unsigned(uint64)               exact, constexpr
//   From_Scaled(M, N)                   M * 2^N for N in 0 .. 63, exact, constexpr
//   + - * /, unary -                    each rounded once
//   < > <= >= ==                        IEEE comparisons
//   Is_Inf, Is_Nan, Is_Zero, Sign_Bit
//   Truncate()                          toward zero, of a value in 0 .. 2^64 - 1
//   To_Single()                         rounded once to single precision
//   Set_Mode()                          the arithmetic mode, whatever it was
//   Divisor(Y), X / Divisor             a finite nonzero Y made once, constexpr,
//                                       to divide by as often as asked: the
//                                       bits of X / Y, at less cost
//   Quotient_To_Single(X, Divisor)      the bits of (X / Divisor).To_Single(),
//                                       in one step where the format can
//   Times_Plus(U, Base, Digit)          U * Base + Digit, each step rounded, in
//                                       one where the format can
//   Digit_Run(U)                        from a positive normal U, the same
//     .Times_Plus(Base, Digit)          steps again and again, and products
//     .Times(N), .Value()               by N below 2^32 rounded once, on
//     .Times_Ten()                      the value as the format works it;
//     .Takes_Digits()                   false once Times(Base) gives the
//                                       bits of Times_Plus(Base, Digit)
#pragma once

#include <cstdint>

#if SKYTALLY_SOFT_EXTENDED
#include "console/soft/extended_format.hpp"
#else
#include "console/x87/extended_format.hpp"
#endif

namespace console {

#if SKYTALLY_SOFT_EXTENDED
using Extended = soft::Extended;
#else
using Extended = x87::Extended;
#endif

inline constexpr int Max_Power = 22;

// 10^0 .. 10^22 in a format, each exact: 10^K is 5^K * 2^K, and 5^22 is
// below 2^64. Each is also a divisor, which the scan and the image divide
// by again and again.
template <class Format>
class Powten_Table {
 public:
  constexpr Powten_Table() noexcept {
    std::uint64_t Five_To_K = 1;
    for (int K = 0; K <= Max_Power; ++K) {
      Values_[K] = Format::From_Scaled(Five_To_K, K);
      Divisors_[K] = typename Format::Divisor(Values_[K]);
      Five_To_K *= 5;
    }
  }

  constexpr const Format& operator[](int K) const noexcept { return Values_[K]; }
  constexpr const typename Format::Divisor& Divisor(int K) const noexcept { return Divisors_[K]; }

 private:
  Format Values_[Max_Power + 1]{};
  typename Format::Divisor Divisors_[Max_Power + 1]{};
};

inline constexpr Powten_Table<Extended> Powten{};

inline void Set_Extended_Mode() noexcept { Extended::Set_Mode(); }

}  // namespace console
