// Processor faults, by the names of the fault table, turned into the
// errors of the failure report. The platform's part (linux/, windows/) learns
// of a fault and names it; the table here is the same everywhere.
#pragma once

#include <cstdint>

#include "console/errors.hpp"

namespace rainfall {

// The faults of the fault table: Access_Violation stands for
// "EXCEPTION_ACCESS_VIOLATION", and so on.
enum class Fault_Name : std::uint8_t {
  Access_Violation,
  Stack_Overflow,
  Array_Bounds_Exceeded,
  Datatype_Misalignment,
  Flt_Denormal_Operand,
  Flt_Divide_By_Zero,
  Flt_Invalid_Operation,
  Flt_Overflow,
  Flt_Underflow,
  Int_Divide_By_Zero,
  Int_Overflow,
  Flt_Stack_Check,
  Priv_Instruction,
  Single_Step,
  Noncontinuable_Exception,
  Invalid_Disposition,
  Other,  // any other fault
};

// What the platform's part learns of one fault.
struct Fault {
  Fault_Name Name;
  std::uintptr_t Address;    // for an access violation: the address whose access failed
  bool Page_Above_Readable;  // the memory 4096 bytes above that address can be read
};

// The error kind and message of a fault:
//
//   fault                                   kind              message
//   EXCEPTION_ACCESS_VIOLATION at a         STORAGE_ERROR     stack overflow or erroneous
//     multiple of 4 whose next page above                     memory access
//     can be read
//   EXCEPTION_ACCESS_VIOLATION, any other   PROGRAM_ERROR     the fault's name
//   EXCEPTION_STACK_OVERFLOW                STORAGE_ERROR     the fault's name
//   ARRAY_BOUNDS_EXCEEDED, DATATYPE_        CONSTRAINT_ERROR  the fault's name
//     MISALIGNMENT, FLT_DENORMAL_OPERAND,
//     FLT_DIVIDE_BY_ZERO, FLT_INVALID_
//     OPERATION, FLT_OVERFLOW, FLT_UNDERFLOW,
//     INT_DIVIDE_BY_ZERO, INT_OVERFLOW
//   FLT_STACK_CHECK, PRIV_INSTRUCTION,      PROGRAM_ERROR     the fault's name
//     SINGLE_STEP, NONCONTINUABLE_EXCEPTION,
//     INVALID_DISPOSITION
//   any other fault                         PROGRAM_ERROR     unhandled signal
console::Exception_Occurrence Fault_Occurrence(const Fault& F) noexcept;

// The platform's part: registers the handler of processor faults, which
// ends the run through the last-chance step for faults.
void Install_Fault_Handler() noexcept;

}  // namespace rainfall
