// Small helpers that the tests, the fuzz targets and the campaigns share:
// the bits of a single-precision value, the same value in the extended
// format, and the message of an occurrence.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/errors.hpp"
#include "console/extended.hpp"

namespace test {

inline std::uint32_t Bits_Of(float V) noexcept {
  std::uint32_t Bits;
  std::memcpy(&Bits, &V, sizeof Bits);
  return Bits;
}

inline float Float_Of(std::uint32_t Bits) noexcept {
  float V;
  std::memcpy(&V, &Bits, sizeof V);
  return V;
}

// The same bits, or both NaN.
inline bool Same_Single(float A, float B) noexcept {
  return Bits_Of(A) == Bits_Of(B) || (std::isnan(A) && std::isnan(B));
}

// The same value in the extended format, its sign too, or both NaN.
inline bool Same_Extended(console::Extended A, console::Extended B) noexcept {
  if (A.Is_Nan() || B.Is_Nan()) return A.Is_Nan() && B.Is_Nan();
  return A == B && A.Sign_Bit() == B.Sign_Bit();
}

inline std::string Message_Of(const console::Exception_Occurrence& Occurrence) {
  return {Occurrence.Msg, static_cast<std::size_t>(Occurrence.Msg_Length)};
}

}  // namespace test
