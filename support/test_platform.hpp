// What the tests need to know of the platform: each platform's half.
#pragma once

#if defined(_WIN32)
#include "windows/test_platform.hpp"
#else
#include "linux/test_platform.hpp"
#endif
