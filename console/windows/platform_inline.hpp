// The write of the Windows platform, inline: it is on the path of every
// line, and a call level around a system call costs a mispredicted return.
#pragma once

#include <io.h>

namespace console::platform {

// The runtime counts in int: no more than this in one call.
inline constexpr std::size_t Largest_Transfer = std::size_t{1} << 30;

inline bool Write_Block(int Descriptor, const char* Block, std::size_t Length) noexcept {
  const auto Asked = static_cast<unsigned>(Length < Largest_Transfer ? Length : Largest_Transfer);
  const int Put = _write(Descriptor, Block, Asked);
  if (Put >= 0 && static_cast<std::size_t>(Put) == Length) return true;
  return Write_Rest(Descriptor, Block, Length, Put);
}

}  // namespace console::platform
