// The Linux part of the fault handling: Linux reports processor faults as
// signals, each with a code that tells how it came about.
#pragma once

#include <cstdint>

#include "faults.hpp"

namespace rainfall {

// The fault-table name of a signal and its code (si_code), by
// Signal_Table in faults_linux.cpp; an access fault (SIGSEGV, or SIGBUS
// BUS_ADRERR/BUS_OBJERR) within reach of the stack (of the interrupted
// code's stack pointer, or of the main thread's stack bounds where no
// stack pointer is known: faults_linux.cpp) is a stack overflow, any other
// an access violation; a signal sent by a process is Other. The manual
// page says the same for users.
//
// Every floating-point exception is masked, so the SIGFPE rows for reals
// arise only if code unmasks them.
Fault Linux_Fault(int Signal, int Code, std::uintptr_t Address, bool Near_Stack,
                  bool Page_Above_Readable) noexcept;

}  // namespace rainfall
