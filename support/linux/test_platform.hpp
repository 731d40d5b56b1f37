// What the tests need to know of the platform.
#pragma once

#include <cstdio>

namespace test {

// A stream on which every read fails at the platform: on Linux, one open
// for writing only.
inline std::FILE* Stream_That_Fails_Reads() { return std::fopen("/dev/null", "w"); }

}  // namespace test
