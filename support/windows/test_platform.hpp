// What the tests need to know of the platform.
#pragma once

#include <io.h>

#include <cstdio>

namespace test {

// A stream on which every read fails at the platform: on Windows, one
// whose descriptor has been closed under it.
inline std::FILE* Stream_That_Fails_Reads() {
  std::FILE* Stream = std::tmpfile();
  if (Stream != nullptr) _close(_fileno(Stream));
  return Stream;
}

}  // namespace test
