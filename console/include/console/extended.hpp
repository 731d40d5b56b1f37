// The extended format in which the real image, the real scan and the
// dialogue's average compute: a 64-bit significand with its leading bit
// explicit, a 15-bit exponent, round to nearest with ties to even, gradual
// underflow, overflow to infinity, no trap.
//
// The build chooses the implementation (SKYTALLY_SOFT_EXTENDED): the x87
// unit where there is one, the software one (soft_extended.hpp) elsewhere. Each
// provides the type Extended with the operations below, the table Powten
// and Set_Extended_Mode.
//
//   Extended()                        +0
//   Extended::From_Single(float)      exact
//   Extended::From_Integer(int32)     exact
//   Extended::From_Unsigned(uint64)   exact
//   + - * /, unary -                  each rounded once
//   < > <= >= ==                      IEEE comparisons
//   Is_Inf, Is_Nan, Is_Zero, Sign_Bit
//   Truncate()                        toward zero, to a 64-bit unsigned value
//   To_Single()                       rounded once to single precision
//   Powten[0 .. 22]                   10^0 .. 10^22, each exact
//   Set_Extended_Mode()               the arithmetic mode, whatever it was
#pragma once

#if SKYTALLY_SOFT_EXTENDED
#include "soft/extended_format.hpp"
#else
#include "x87/extended_format.hpp"
#endif

namespace console {

inline constexpr int Max_Power = 22;

}  // namespace console
