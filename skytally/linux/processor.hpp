// What the fault handling needs to know of the processor: where glibc's
// signal context keeps the stack pointer, and whether the failure path's
// flags may be used in a signal handler. A port to another processor adds
// its lines here and its name to the list of processors in
// cmake/platform.cmake.
#pragma once

#include <ucontext.h>

#include <atomic>
#include <cstdint>

namespace rainfall {

// The flags are word-sized atomics (Flag, last_chance.hpp). Every processor
// here has word-sized atomic instructions, or a load-reserved and
// store-conditional pair, but ARM before v6 (Debian's armel), which has
// none: there the compiler calls libgcc's __sync routines, which Linux
// backs with its kernel helper __kuser_cmpxchg, restartable and lock-free,
// though the compiler cannot promise it.
#if defined(__arm__) && __ARM_ARCH < 6
inline constexpr bool Flags_Lock_Free = true;
#else
inline constexpr bool Flags_Lock_Free = std::atomic<int>::is_always_lock_free;
#endif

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
#error \
    "the stack pointer of a signal context on this processor: see the list of processors in cmake/platform.cmake"
#endif
}

}  // namespace rainfall
