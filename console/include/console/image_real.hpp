// The fixed-point and exponent images of a real number.
#pragma once

#include <cstddef>

#include "console/types.hpp"

namespace console {

inline constexpr Field Default_Fore = 2;
inline constexpr Field Default_Aft = 5;
inline constexpr Field Default_Exp = 3;

// Room for the largest Fore, Aft and Exp: 3 * 255 + 2.
inline constexpr std::size_t Real_Buffer_Size = 767;

// Writes the image of V at the start of S (Real_Buffer_Size characters)
// and returns its length. V is a single-precision value widened to the
// extended format; Fore, Aft and Exp lie in 0 .. 255.
std::size_t Set_Image_Real(float V, char* S, Field Fore, Field Aft, Field Exp);

}  // namespace console
