// The Linux part of the fault handling: Linux reports processor faults as
// signals, each with a code that tells how it came about.
#pragma once

#include <cstdint>

#include "faults.hpp"

namespace rainfall {

// The fault-table name of a signal and its code (si_code):
//
//   signal and code                        name
//   SIGSEGV near the stack pointer         EXCEPTION_STACK_OVERFLOW
//   SIGSEGV SEGV_BNDERR, SIGFPE FPE_FLTSUB EXCEPTION_ARRAY_BOUNDS_EXCEEDED
//   SIGSEGV, SIGBUS BUS_ADRERR/BUS_OBJERR  EXCEPTION_ACCESS_VIOLATION
//   SIGBUS BUS_ADRALN                      EXCEPTION_DATATYPE_MISALIGNMENT
//   SIGFPE FPE_INTDIV, FPE_INTOVF          EXCEPTION_INT_DIVIDE_BY_ZERO, _INT_OVERFLOW
//   SIGFPE FPE_FLTDIV, FPE_FLTOVF,         EXCEPTION_FLT_DIVIDE_BY_ZERO, _FLT_OVERFLOW,
//     FPE_FLTUND, FPE_FLTINV                 _FLT_UNDERFLOW, _FLT_INVALID_OPERATION
//   SIGILL ILL_PRVOPC, ILL_PRVREG          EXCEPTION_PRIV_INSTRUCTION
//   anything else, and every signal sent   Other
//     by a process (kill, sigqueue)
//
// Every floating-point exception is masked, so the SIGFPE rows for reals
// arise only if code unmasks them.
Fault Linux_Fault(int Signal, int Code, std::uintptr_t Address, bool Near_Stack_Pointer,
                  bool Page_Above_Readable) noexcept;

}  // namespace rainfall
