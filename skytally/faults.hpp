// Processor faults, which Linux reports as signals, turned into the errors
// of the failure report.
#pragma once

#include <cstdint>

#include "console/errors.hpp"

// What the handler learns of one fault.
struct Fault {
  int Signal;
  int Code;                    // si_code: how the signal came about
  std::uintptr_t Address;      // the address whose access failed
  bool Near_Stack_Pointer;     // that address lies within reach of the stack pointer
  bool Page_Above_Readable;    // the memory 4096 bytes above that address can be read
};

// The error kind and message of a fault:
//
//   signal and code                        kind              message
//   SIGSEGV near the stack pointer         STORAGE_ERROR     EXCEPTION_STACK_OVERFLOW
//   SIGSEGV, SIGBUS (BUS_ADRERR,           STORAGE_ERROR     stack overflow or erroneous
//     BUS_OBJERR), other access faults,                      memory access
//     at a multiple of 4 whose next page
//     above can be read
//   the same, any other address            PROGRAM_ERROR     EXCEPTION_ACCESS_VIOLATION
//   SIGSEGV SEGV_BNDERR                    CONSTRAINT_ERROR  EXCEPTION_ARRAY_BOUNDS_EXCEEDED
//   SIGBUS BUS_ADRALN                      CONSTRAINT_ERROR  EXCEPTION_DATATYPE_MISALIGNMENT
//   SIGFPE FPE_INTDIV                      CONSTRAINT_ERROR  EXCEPTION_INT_DIVIDE_BY_ZERO
//   SIGFPE FPE_INTOVF                      CONSTRAINT_ERROR  EXCEPTION_INT_OVERFLOW
//   SIGFPE FPE_FLTDIV                      CONSTRAINT_ERROR  EXCEPTION_FLT_DIVIDE_BY_ZERO
//   SIGFPE FPE_FLTOVF                      CONSTRAINT_ERROR  EXCEPTION_FLT_OVERFLOW
//   SIGFPE FPE_FLTUND (and denormal)       CONSTRAINT_ERROR  EXCEPTION_FLT_UNDERFLOW
//   SIGFPE FPE_FLTINV                      CONSTRAINT_ERROR  EXCEPTION_FLT_INVALID_OPERATION
//   SIGFPE FPE_FLTSUB                      CONSTRAINT_ERROR  EXCEPTION_ARRAY_BOUNDS_EXCEEDED
//   SIGILL ILL_PRVOPC, ILL_PRVREG          PROGRAM_ERROR     EXCEPTION_PRIV_INSTRUCTION
//   anything else, and every signal sent   PROGRAM_ERROR     unhandled signal
//     by a process (kill, sigqueue)
//
// Every floating-point exception is masked, so the SIGFPE rows for reals
// arise only if code unmasks them.
console::Exception_Occurrence Fault_Occurrence(const Fault& F) noexcept;

// Registers the handler for SIGSEGV, SIGBUS, SIGFPE and SIGILL, on an
// alternate signal stack so that a stack overflow is reported too. The
// handler ends the run through the last-chance step for faults.
void Install_Fault_Handler() noexcept;
