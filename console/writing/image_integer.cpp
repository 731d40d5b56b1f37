/*
 * Builds images of 32-bit integers as characters with a length and no terminating null. The sign
 * is written apart from the digits, which come from an unsigned magnitude; a padded image is first
 * built at the left of the buffer, then shifted right.
 */
#include "console/image_integer.hpp"

#include <cstring>

#include "digits.hpp"

namespace console {

namespace {

std::uint32_t Magnitude(std::int32_t V) noexcept {
  // Negating after the cast keeps the lowest value defined: -2147483648 gives 2147483648.
  return V < 0 ? 0u - static_cast<std::uint32_t>(V) : static_cast<std::uint32_t>(V);
}

// Moves the Length characters at S to the right end of a Width field.
std::size_t Pad_Left(char* S, std::size_t Length, Field Width) noexcept {
  const auto W = static_cast<std::size_t>(Width);
  if (Length >= W) return Length;
  // The two ranges may overlap: "-42" in a field of 5 moves up by 2, then 2 blanks fill the front.
  std::memmove(S + (W - Length), S, Length);
  std::memset(S, ' ', W - Length);
  return W;
}

}  // namespace

std::size_t Set_Image_Integer(std::int32_t V, char* S) noexcept {
  std::size_t P = 0;
  if (V < 0) S[P++] = '-';
  return P + Set_Decimal_Digits(Magnitude(V), S + P);
}

std::size_t Set_Image_Width_Integer(std::int32_t V, Field Width, char* S) noexcept {
  return Pad_Left(S, Set_Image_Integer(V, S), Width);
}

// -255 in base 16 gives -16#FF#, the base itself in decimal.
std::size_t Set_Image_Based_Integer(std::int32_t V, Field Width, Number_Base Base, char* S) noexcept {
  std::size_t P = 0;
  if (V < 0) S[P++] = '-';
  P += Set_Digits(static_cast<std::uint64_t>(Base), 10, S + P);
  S[P++] = '#';
  P += Set_Digits(Magnitude(V), static_cast<unsigned>(Base), S + P);
  S[P++] = '#';
  return Pad_Left(S, P, Width);
}

Integer_Image Image_Integer(std::int32_t V) noexcept {
  Integer_Image Image;
  Image.Data[0] = V < 0 ? '-' : ' ';
  Image.Length = 1 + Set_Decimal_Digits(Magnitude(V), Image.Data + 1);
  return Image;
}

}  // namespace console
