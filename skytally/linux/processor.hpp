// What the fault handling needs to know of the processor: whether the
// failure path's flags may be used in a signal handler, and where glibc's
// signal context keeps the stack pointer. The processors listed in
// Stack_Pointer are those whose stack pointer the fault handler knows:
// cmake/platform.cmake compiles this header when a build is configured,
// and on a processor missing there (the #error below) the handler tells a
// stack overflow by the main thread's stack bounds instead
// (SKYTALLY_STACK_BOUNDS, which leaves Stack_Pointer out). Each
// processor's line names it as `uname -m` does, as its row of MACHINES.md
// does.
#pragma once

#include <signal.h>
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

#if !defined(SKYTALLY_STACK_BOUNDS)
// The stack pointer of the interrupted code, from the third argument of
// an SA_SIGINFO handler. On every processor but sparc64 that argument is a
// ucontext_t. On sparc64 the kernel passes glibc's struct sigcontext
// instead (its setup_rt_frame puts the frame's siginfo address there, and
// that struct begins with the 128 bytes of the siginfo), whose registers
// keep the stack pointer biased by 2047 bytes.
inline std::uintptr_t Stack_Pointer(const void* Context) noexcept {
#if defined(__sparc__) && defined(__arch64__)  // sparc64
  constexpr std::uintptr_t Stack_Bias = 2047;
  const auto& R = static_cast<const sigcontext*>(Context)->sigc_regs;
  return static_cast<std::uintptr_t>(R.u_regs[14]) + Stack_Bias;
#else
  const auto& M = static_cast<const ucontext_t*>(Context)->uc_mcontext;
#if defined(__x86_64__)       // x86_64
  return static_cast<std::uintptr_t>(M.gregs[REG_RSP]);
#elif defined(__i386__)       // i686
  return static_cast<std::uintptr_t>(M.gregs[REG_ESP]);
#elif defined(__aarch64__)    // aarch64
  return static_cast<std::uintptr_t>(M.sp);
#elif defined(__arm__)        // armv7l armv5tel
  return static_cast<std::uintptr_t>(M.arm_sp);
#elif defined(__powerpc64__)  // ppc64le ppc64
  return static_cast<std::uintptr_t>(M.gp_regs[1]);
#elif defined(__powerpc__)    // ppc (after powerpc64, which defines it too)
  return static_cast<std::uintptr_t>(M.uc_regs->gregs[1]);
#elif defined(__s390x__)      // s390x
  return static_cast<std::uintptr_t>(M.gregs[15]);
#elif defined(__mips__)       // mips64el mipsel mips64 mips
  return static_cast<std::uintptr_t>(M.gregs[29]);
#elif defined(__riscv)        // riscv64
  return static_cast<std::uintptr_t>(M.__gregs[2]);
#elif defined(__m68k__)       // m68k
  return static_cast<std::uintptr_t>(M.gregs[R_SP]);
#elif defined(__alpha__)      // alpha
  return static_cast<std::uintptr_t>(M.sc_regs[30]);
#elif defined(__hppa__)       // parisc
  return static_cast<std::uintptr_t>(M.sc_gr[30]);
#elif defined(__sh__)         // sh4
  return static_cast<std::uintptr_t>(M.gregs[15]);
#elif defined(__loongarch__)  // loongarch64
  return static_cast<std::uintptr_t>(M.__gregs[3]);
#else
#error "no stack pointer known for this processor: its signal context's stack pointer goes here"
#endif
#endif
}
#endif

}  // namespace rainfall
