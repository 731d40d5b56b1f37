// The write of the POSIX platform, inline: it is on the path of every
// line, and a call level around a system call costs a mispredicted return.
#pragma once

#include <unistd.h>

namespace console::platform {

inline bool Write_Block(int Descriptor, const char* Block, std::size_t Length) noexcept {
  const ssize_t Put = write(Descriptor, Block, Length);
  if (Put == static_cast<ssize_t>(Length)) return true;
  return Write_Rest(Descriptor, Block, Length, Put);
}

}  // namespace console::platform
