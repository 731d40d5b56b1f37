#include "console/expects.hpp"

#include <cstdio>
#include <cstdlib>

namespace console::detail {

void Precondition_Failed(const char* Condition, const char* File, int Line) noexcept {
  std::fprintf(stderr, "%s:%d: precondition failed: %s\n", File, Line, Condition);
  std::abort();
}

}  // namespace console::detail
