#include "console/expects.hpp"

#include <cstdio>
#include <cstdlib>

namespace console::detail {

namespace {

// The report of a failed check of either kind, then the end.
[[noreturn]] void Check_Failed(const char* Kind, const char* Condition, const char* File, int Line) noexcept {
  std::fprintf(stderr, "%s:%d: %s failed: %s\n", File, Line, Kind, Condition);
  std::abort();
}

}  // namespace

void Precondition_Failed(const char* Condition, const char* File, int Line) noexcept {
  Check_Failed("precondition", Condition, File, Line);
}

void Invariant_Failed(const char* Condition, const char* File, int Line) noexcept {
  Check_Failed("invariant", Condition, File, Line);
}

}  // namespace console::detail
