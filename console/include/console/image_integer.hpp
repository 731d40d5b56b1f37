// Images of whole numbers: the field layouts of the whole-number Put and the
// prompt image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/types.hpp"

namespace console {

inline constexpr Field Default_Width = 11;
inline constexpr Number_Base Default_Base = 10;

// Room for the largest field.
inline constexpr std::size_t Integer_Buffer_Size = 255;

// Each routine writes its image at the start of S and returns its length.

// "-" for a negative value, then the decimal digits.
std::size_t Set_Image_Integer(std::int32_t V, char* S) noexcept;

// The same, padded with blanks on the left to Width characters; never cut.
std::size_t Set_Image_Width_Integer(std::int32_t V, Field Width, char* S) noexcept;

// Base#digits#, with "-" before the base, padded on the left to Width.
std::size_t Set_Image_Based_Integer(std::int32_t V, Field Width, Number_Base Base, char* S) noexcept;

// The image used inside prompts: a blank or "-", then the decimal digits.
struct Integer_Image {
  char Data[11];
  std::size_t Length;

  std::string_view View() const noexcept { return {Data, Length}; }
};

Integer_Image Image_Integer(std::int32_t V) noexcept;

}  // namespace console
