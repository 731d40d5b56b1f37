/*
 * Passes hand-made fault descriptions to Fault_Occurrence and compares the error kind and the
 * message of what comes back. The descriptions are plain data in one table, so no real fault is
 * raised and the rows need no order. A loop takes them one after another, and a mismatch does not
 * stop it.
 */
#include "faults.hpp"
#include "values.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using console::Error_Kind;
using namespace rainfall;

// F is the input; Id and Message are the expected results, checked apart.
struct Row {
  Fault F;
  Error_Kind Id;
  const char* Message;
};

TEST(Fault_Occurrence, Follows_The_Fault_Table) {
  // The access-violation rows show that two conditions must hold together: 0x7000 with true gives
  // STORAGE_ERROR, while 0x7002 with true, or 0x7000 with false, gives PROGRAM_ERROR. The last row
  // repeats 0x7000 with true under Other and still expects PROGRAM_ERROR, so that pair must not
  // count for an unknown fault.
  const Row Rows[] = {
      // An access violation: the address and what lies above it decide.
      {{Fault_Name::Access_Violation, 0x7000, true},
       Error_Kind::STORAGE_ERROR,
       "stack overflow or erroneous memory access"},
      {{Fault_Name::Access_Violation, 0x7002, true}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_ACCESS_VIOLATION"},
      {{Fault_Name::Access_Violation, 0x7000, false},
       Error_Kind::PROGRAM_ERROR,
       "EXCEPTION_ACCESS_VIOLATION"},
      {{Fault_Name::Stack_Overflow, 0x7000, true}, Error_Kind::STORAGE_ERROR, "EXCEPTION_STACK_OVERFLOW"},
      {{Fault_Name::Array_Bounds_Exceeded, 0, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
      {{Fault_Name::Datatype_Misalignment, 0, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_DATATYPE_MISALIGNMENT"},
      {{Fault_Name::Flt_Denormal_Operand, 0, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_FLT_DENORMAL_OPERAND"},
      {{Fault_Name::Flt_Divide_By_Zero, 0, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
      {{Fault_Name::Flt_Invalid_Operation, 0, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_FLT_INVALID_OPERATION"},
      {{Fault_Name::Flt_Overflow, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_OVERFLOW"},
      {{Fault_Name::Flt_Underflow, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_UNDERFLOW"},
      {{Fault_Name::Int_Divide_By_Zero, 0, false},
       Error_Kind::CONSTRAINT_ERROR,
       "EXCEPTION_INT_DIVIDE_BY_ZERO"},
      {{Fault_Name::Int_Overflow, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_INT_OVERFLOW"},
      {{Fault_Name::Flt_Stack_Check, 0, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_FLT_STACK_CHECK"},
      {{Fault_Name::Priv_Instruction, 0, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_PRIV_INSTRUCTION"},
      {{Fault_Name::Single_Step, 0, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_SINGLE_STEP"},
      {{Fault_Name::Noncontinuable_Exception, 0, false},
       Error_Kind::PROGRAM_ERROR,
       "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
      {{Fault_Name::Invalid_Disposition, 0, false},
       Error_Kind::PROGRAM_ERROR,
       "EXCEPTION_INVALID_DISPOSITION"},
      {{Fault_Name::Other, 0x7000, true}, Error_Kind::PROGRAM_ERROR, "unhandled signal"},
  };
  for (const Row& R : Rows) {
    const auto Occurrence = Fault_Occurrence(R.F);
    // The kind alone would not tell which row failed, as many rows share one, so the message goes
    // with it.
    EXPECT_EQ(Occurrence.Id, R.Id) << R.Message;
    EXPECT_EQ(test::Message_Of(Occurrence), R.Message);
  }
}

}  // namespace
