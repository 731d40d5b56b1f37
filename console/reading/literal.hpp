// The literal buffer that a read loads and then scans, and the character
// classes of number literals.
#pragma once

#include <cstdint>

namespace console {

// Positions 1 .. 255 hold the loaded characters; Stop is the loaded length.
// A character loaded into a full buffer takes the last position, and the
// literal is marked as too long: its text is no longer the one in the input.
struct Literal {
  static constexpr int Max_Length = 255;

  char Buf[Max_Length + 1];
  int Ptr = 0;
  int Stop = 0;
  bool Too_Long = false;
};

inline bool Is_Blank(int C) noexcept { return C == ' ' || C == '\t'; }

inline bool Is_Digit(int C) noexcept { return C >= '0' && C <= '9'; }

inline bool Is_Extended_Digit(int C) noexcept {
  return Is_Digit(C) || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

inline int Extended_Digit_Value(int C) noexcept {
  if (C <= '9') return C - '0';
  if (C <= 'F') return C - 'A' + 10;
  return C - 'a' + 10;
}

// While a numeral's whole number Whole is at most this, the next step
// Whole * Base + D of its digits stays below 2^64, for every base up to
// 16. The scan takes digits on the whole number up to it, exactly, and
// the fast paths of the real Get (fast_real.hpp) decline a based figure
// that passes it; they take at most 19 decimal digits, whose whole number
// stays below 2^64.
inline constexpr std::uint64_t Exact_Whole_Limit = (UINT64_MAX - 15) / 16;

inline bool Is_Base_Mark(int C) noexcept { return C == '#' || C == ':'; }

inline bool Is_Exponent_Mark(int C) noexcept { return C == 'E' || C == 'e'; }

}  // namespace console
