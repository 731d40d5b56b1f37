/*
 * Moves a line's growing text into larger heap room.
 */
#include "console/line_text.hpp"

#include <cstdlib>

#include "console/errors.hpp"

namespace console {

void Line_Text::Grow(std::size_t Size) {
  const bool Never_Grown = Room_ == &Empty_Room_;
  void* const Grown = std::realloc(Never_Grown ? nullptr : Room_, Size);
  if (Grown == nullptr) Raise(Error_Kind::STORAGE_ERROR, "heap exhausted");
  Room_ = static_cast<char*>(Grown);
  // The first realloc copies nothing, so the character in Empty_Room_ is carried over here.
  if (Never_Grown) Room_[0] = Empty_Room_;
  Room_Size_ = Size;
}

}  // namespace console
