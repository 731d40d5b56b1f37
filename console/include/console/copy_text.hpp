// A short text copied in place, for the line texts and the line buffer:
// in 16-byte pieces with the last one overlapping, and the shorter texts
// in two overlapping pieces. For the lengths of a prompt or a line, the
// compiler's own copy is a call or a string instruction whose start-up
// alone costs more than the copy.
#pragma once

#include <cstddef>
#include <cstring>

namespace console {

inline void Copy_Text(char* To, const char* From, std::size_t Length) noexcept {
  if (Length >= 16) {
    for (std::size_t K = 0; K + 16 < Length; K += 16) std::memcpy(To + K, From + K, 16);
    std::memcpy(To + Length - 16, From + Length - 16, 16);
  } else if (Length >= 8) {
    std::memcpy(To, From, 8);
    std::memcpy(To + Length - 8, From + Length - 8, 8);
  } else if (Length >= 4) {
    std::memcpy(To, From, 4);
    std::memcpy(To + Length - 4, From + Length - 4, 4);
  } else if (Length != 0) {
    To[0] = From[0];
    To[Length / 2] = From[Length / 2];
    To[Length - 1] = From[Length - 1];
  }
}

}  // namespace console
