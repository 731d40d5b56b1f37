// The hot path on Windows: the C runtime's stream calls without the lock.
// The standard streams stay in text mode: a line end written reaches the
// console, pipe or file as CR LF, and CR LF read is one line end.
#pragma once

#include <stdio.h>

namespace console::platform {

inline int Get_Byte(std::FILE* Stream) noexcept { return _getc_nolock(Stream); }

inline bool At_End(std::FILE* Stream) noexcept { return feof(Stream) != 0; }

inline bool Put_Byte(int Byte, std::FILE* Stream) noexcept { return _fputc_nolock(Byte, Stream) != EOF; }

// The runtime has no unlocked block write; one thread takes the lock
// uncontended.
inline bool Write_Block(const char* Block, std::size_t Length, std::FILE* Stream) noexcept {
  return fwrite(Block, Length, 1, Stream) == 1;
}

}  // namespace console::platform
