/*
 * Checks how a Linux signal becomes a reported error, without raising any signal: each fault is
 * given as plain values. A table pairs a signal, its code and the facts about the address with the
 * error kind and message expected. The test passes the five inputs of a row through Linux_Fault,
 * hands the result to Fault_Occurrence, and compares both parts of the occurrence. Rows share no
 * state, so their order does not matter.
 */
#include "linux/faults_linux.hpp"
#include "values.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

namespace {

using console::Error_Kind;
using namespace rainfall;

// The inputs of one fault, in the order Linux_Fault takes them. The rows fill this aggregate by
// position, so swapping the two flags would still compile and silently change the cases.
struct Signal_Fault {
  int Signal;
  // Has meaning only together with Signal, since Linux reuses the numbers: FPE_INTDIV, SEGV_MAPERR
  // and BUS_ADRALN are all 1.
  int Code;
  std::uintptr_t Address;
  // Outweighs the page flag in the access faults: SIGBUS with BUS_OBJERR at 0x7ff2 expects a stack
  // overflow although the page above is unreadable.
  bool Near_Stack;
  // Decides between rows that are otherwise equal: BUS_OBJERR at 0x8004 expects STORAGE_ERROR when
  // this is true and PROGRAM_ERROR when it is false.
  bool Page_Above_Readable;
};

struct Row {
  Signal_Fault F;
  Error_Kind Id;
  // Needed beside Id because kinds are shared: integer division by zero and integer overflow are
  // both CONSTRAINT_ERROR and differ only here.
  const char* Message;
};

// Each signal and code, named by the POSIX part and then reported by the
// fault table.
TEST(Linux_Fault, Signals_Follow_The_Fault_Table) {
  const Row Rows[] = {
      {{SIGFPE, FPE_INTDIV, 0, false, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
      {{SIGFPE, FPE_INTOVF, 0, false, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_INT_OVERFLOW"},
      {{SIGFPE, FPE_FLTDIV, 0, false, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
      {{SIGFPE, FPE_FLTOVF, 0, false, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_OVERFLOW"},
      {{SIGFPE, FPE_FLTUND, 0, false, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_UNDERFLOW"},
      {{SIGFPE, FPE_FLTINV, 0, false, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_FLT_INVALID_OPERATION"},
      {{SIGFPE, FPE_FLTSUB, 0, false, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
      {{SIGFPE, FPE_FLTRES, 0, false, false}, Error_Kind::PROGRAM_ERROR, "unhandled signal"},
      {{SIGBUS, BUS_ADRALN, 0, false, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_DATATYPE_MISALIGNMENT"},
      {{SIGILL, ILL_PRVOPC, 0, false, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_PRIV_INSTRUCTION"},
      {{SIGILL, ILL_PRVREG, 0, false, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_PRIV_INSTRUCTION"},
      {{SIGILL, ILL_ILLOPN, 0, false, false}, Error_Kind::PROGRAM_ERROR, "unhandled signal"},
      {{SIGSEGV, SEGV_BNDERR, 0, false, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
      // Access faults: the address and what lies above it decide.
      {{SIGSEGV, SEGV_MAPERR, 0x7000, false, true},
       Error_Kind::STORAGE_ERROR,
       "stack overflow or erroneous memory access"},
      {{SIGSEGV, SEGV_ACCERR, 0x7002, false, true}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_ACCESS_VIOLATION"},
      {{SIGSEGV, SEGV_MAPERR, 0x10, false, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_ACCESS_VIOLATION"},
      {{SIGSEGV, SEGV_MAPERR, 0x7ff0, true, true}, Error_Kind::STORAGE_ERROR, "EXCEPTION_STACK_OVERFLOW"},
      {{SIGSEGV, SI_KERNEL, 0, false, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_ACCESS_VIOLATION"},
      {{SIGBUS, BUS_ADRERR, 0x8000, false, true},
       Error_Kind::STORAGE_ERROR,
       "stack overflow or erroneous memory access"},
      {{SIGBUS, BUS_OBJERR, 0x8004, false, true},
       Error_Kind::STORAGE_ERROR,
       "stack overflow or erroneous memory access"},
      {{SIGBUS, BUS_OBJERR, 0x8004, false, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_ACCESS_VIOLATION"},
      {{SIGBUS, BUS_ADRERR, 0x7ff0, true, true}, Error_Kind::STORAGE_ERROR, "EXCEPTION_STACK_OVERFLOW"},
      {{SIGBUS, BUS_OBJERR, 0x7ff2, true, false}, Error_Kind::STORAGE_ERROR, "EXCEPTION_STACK_OVERFLOW"},
      // A bus error that is no access fault: a machine check, whatever
      // the address.
      {{SIGBUS, BUS_MCEERR_AR, 0x8000, false, true}, Error_Kind::PROGRAM_ERROR, "unhandled signal"},
      {{SIGBUS, BUS_MCEERR_AO, 0x7ff0, true, true}, Error_Kind::PROGRAM_ERROR, "unhandled signal"},
      // Signals sent by a process are no processor faults.
      {{SIGSEGV, SI_USER, 0, false, false}, Error_Kind::PROGRAM_ERROR, "unhandled signal"},
      {{SIGFPE, SI_QUEUE, 0, false, false}, Error_Kind::PROGRAM_ERROR, "unhandled signal"},
      {{SIGILL, SI_TKILL, 0, false, false}, Error_Kind::PROGRAM_ERROR, "unhandled signal"},
  };
  for (const Row& R : Rows) {
    const auto Occurrence = Fault_Occurrence(
        Linux_Fault(R.F.Signal, R.F.Code, R.F.Address, R.F.Near_Stack, R.F.Page_Above_Readable));
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
    EXPECT_EQ(Occurrence.Id, R.Id) << R.Message;
    // Signal and code are printed because many rows expect "unhandled signal"; where rows share
    // both numbers, as the SEGV_MAPERR ones do, the expected message tells them apart.
    EXPECT_EQ(test::Message_Of(Occurrence), R.Message) << "signal " << R.F.Signal << " code " << R.F.Code;
  }
}

}  // namespace
