// The hot path of the POSIX platform: the C library's unlocked stream calls.
#pragma once

#include <stdio.h>

namespace console::platform {

inline int Get_Byte(std::FILE* Stream) noexcept { return getc_unlocked(Stream); }

inline bool At_End(std::FILE* Stream) noexcept { return feof_unlocked(Stream) != 0; }

inline bool Put_Byte(int Byte, std::FILE* Stream) noexcept { return fputc_unlocked(Byte, Stream) != EOF; }

inline bool Write_Block(const char* Block, std::size_t Length, std::FILE* Stream) noexcept {
  return fwrite_unlocked(Block, Length, 1, Stream) == 1;
}

}  // namespace console::platform
