// A small whole number over a small power of ten, rounded to single in one
// division of singles: the bits of the scan's last step, a division by
// 10^K in the extended format, and of the rounding to single after it.
//
// For a whole number N below 2^24 and 1 <= K <= 10, both N and 10^K are
// singles: N has at most 24 bits, and 10^K is 5^K * 2^K with 5^K at most
// 5^10 = 9765625, below 2^24 (5^11 is not). So a division of singles,
// rounded to nearest with ties to even, gives q = N / 10^K rounded once to
// single. The extended format rounds q to 64 bits first, and that rounding
// never changes the single:
//
// - N = 0 gives 0 both ways. Otherwise q lies in [2^e, 2^(e+1)) with
//   e <= 23, far above the subnormal singles (q >= 10^-10).
// - The singles of that binade are the multiples of 2^(e-23); between two
//   of them stands a midpoint m = M * 2^(e-24), M odd. Then
//   q - m = (N * 2^(24-e) - M * 10^K) / (10^K * 2^(24-e)), whose
//   numerator is a whole number.
// - If it is 0, q is a midpoint, which has 25 bits: the extended format
//   holds it exactly, and both ways see the same tie.
// - Otherwise |q - m| >= 2^(e-24) / 10^K, more than 2^(e-64), half a unit
//   of the extended format in the binade, since 10^K <= 10^10 < 2^40. The
//   midpoint below 2^e is 2^(e-25) or more away. So q rounded to 64 bits
//   moves by less than its distance to any midpoint, stays between the
//   same two, and rounds to the same single.
//
// The sign comes after, as in the scan: both roundings are symmetric.
//
// The division must be an instruction rounded as IEEE arithmetic rounds
// (cmake/single_division.cmake), and its quotient a single: every float
// operation is rounded to single in this build (cmake/single_rounding.cmake).
// Where that is done by rounding a wider register when it is stored (m68k),
// the register's format is the extended one, which by the argument above
// leaves the single as it is. tests/single_quotient_test.cpp compares the
// two on every machine, and campaigns/single_quotient_campaign.cpp on every
// whole number below 2^24; it finds every quotient more than 10^5 halves of
// the extended unit from a midpoint, so that even a rounding to double
// first, whose half unit is 2^11 of them, would leave the single as it is.
#pragma once

#include <cstdint>

#include "fast_real.hpp"

namespace console {

inline constexpr int Max_Single_Power = 10;
inline constexpr std::uint64_t Small_Whole_Limit = std::uint64_t{1} << 24;

// 10^0 .. 10^10 in single, each exact.
inline constexpr float Single_Powten[Max_Single_Power + 1] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                              1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

constexpr bool Single_Powers_Are_Exact() noexcept {
  for (int K = 0; K <= Max_Single_Power; ++K) {
    if (static_cast<double>(Single_Powten[K]) != static_cast<double>(fast_detail::Whole_Powten[K]))
      return false;
  }
  return true;
}
static_assert(Single_Powers_Are_Exact());

// Whether Whole * 10^Scale is a small quotient.
inline bool Is_Small_Quotient(std::uint64_t Whole, std::int32_t Scale) noexcept {
  return Whole < Small_Whole_Limit && Scale < 0 && Scale >= -Max_Single_Power;
}

// Whole * 10^Scale of a small quotient rounded to single, negated when
// Negative.
inline float Small_Quotient(std::uint64_t Whole, std::int32_t Scale, bool Negative) noexcept {
  const float Magnitude = static_cast<float>(static_cast<std::int32_t>(Whole)) / Single_Powten[-Scale];
  return Negative ? -Magnitude : Magnitude;
}

}  // namespace console
