// Preconditions, checked in the debug, sanitizer and fuzzing builds
// (SKYTALLY_CHECKS) and compiled out of every other: a broken one stops the
// program at once with the condition and its place.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace console::detail {

[[noreturn]] inline void Precondition_Failed(const char* Condition, const char* File, int Line) noexcept {
  std::fprintf(stderr, "%s:%d: precondition failed: %s\n", File, Line, Condition);
  std::abort();
}

}  // namespace console::detail

#if defined(SKYTALLY_CHECKS)
#define SKYTALLY_EXPECTS(Condition) \
  ((Condition) ? void(0) : ::console::detail::Precondition_Failed(#Condition, __FILE__, __LINE__))
#else
#define SKYTALLY_EXPECTS(Condition) void(0)
#endif
