// The one thing of the fault handling that differs from processor to
// processor: where glibc's signal context keeps the stack pointer. A port
// to another processor adds its line here and its name to the list of
// processors in the top CMakeLists.txt.
#pragma once

#include <ucontext.h>

#include <cstdint>

namespace rainfall {

inline std::uintptr_t Stack_Pointer(const ucontext_t& Context) noexcept {
  const auto& M = Context.uc_mcontext;
#if defined(__x86_64__)
  return static_cast<std::uintptr_t>(M.gregs[REG_RSP]);
#elif defined(__i386__)
  return static_cast<std::uintptr_t>(M.gregs[REG_ESP]);
#elif defined(__aarch64__)
  return static_cast<std::uintptr_t>(M.sp);
#elif defined(__arm__)
  return static_cast<std::uintptr_t>(M.arm_sp);
#elif defined(__powerpc64__)
  return static_cast<std::uintptr_t>(M.gp_regs[1]);
#elif defined(__s390x__)
  return static_cast<std::uintptr_t>(M.gregs[15]);
#elif defined(__mips__)
  return static_cast<std::uintptr_t>(M.gregs[29]);
#elif defined(__riscv)
  return static_cast<std::uintptr_t>(M.__gregs[2]);
#else
#error "the stack pointer of a signal context on this processor: see the list of processors in CMakeLists.txt"
#endif
}

}  // namespace rainfall
