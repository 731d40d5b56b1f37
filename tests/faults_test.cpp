#include <gtest/gtest.h>

#include <string>

#include "faults.hpp"

namespace {

using console::Error_Kind;

struct Row {
  Fault F;
  Error_Kind Id;
  const char* Message;
};

TEST(Fault_Occurrence, Follows_The_Fault_Table) {
  const Row Rows[] = {
      // An access violation: the address and what lies above it decide.
      {{Fault_Name::EXCEPTION_ACCESS_VIOLATION, 0x7000, true}, Error_Kind::STORAGE_ERROR,
       "stack overflow or erroneous memory access"},
      {{Fault_Name::EXCEPTION_ACCESS_VIOLATION, 0x7002, true}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_ACCESS_VIOLATION"},
      {{Fault_Name::EXCEPTION_ACCESS_VIOLATION, 0x7000, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_ACCESS_VIOLATION"},
      {{Fault_Name::EXCEPTION_STACK_OVERFLOW, 0x7000, true}, Error_Kind::STORAGE_ERROR, "EXCEPTION_STACK_OVERFLOW"},
      {{Fault_Name::EXCEPTION_ARRAY_BOUNDS_EXCEEDED, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
      {{Fault_Name::EXCEPTION_DATATYPE_MISALIGNMENT, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_DATATYPE_MISALIGNMENT"},
      {{Fault_Name::EXCEPTION_FLT_DENORMAL_OPERAND, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_DENORMAL_OPERAND"},
      {{Fault_Name::EXCEPTION_FLT_DIVIDE_BY_ZERO, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
      {{Fault_Name::EXCEPTION_FLT_INVALID_OPERATION, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_INVALID_OPERATION"},
      {{Fault_Name::EXCEPTION_FLT_OVERFLOW, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_OVERFLOW"},
      {{Fault_Name::EXCEPTION_FLT_UNDERFLOW, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_UNDERFLOW"},
      {{Fault_Name::EXCEPTION_INT_DIVIDE_BY_ZERO, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
      {{Fault_Name::EXCEPTION_INT_OVERFLOW, 0, false}, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_INT_OVERFLOW"},
      {{Fault_Name::EXCEPTION_FLT_STACK_CHECK, 0, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_FLT_STACK_CHECK"},
      {{Fault_Name::EXCEPTION_PRIV_INSTRUCTION, 0, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_PRIV_INSTRUCTION"},
      {{Fault_Name::EXCEPTION_SINGLE_STEP, 0, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_SINGLE_STEP"},
      {{Fault_Name::EXCEPTION_NONCONTINUABLE_EXCEPTION, 0, false}, Error_Kind::PROGRAM_ERROR,
       "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
      {{Fault_Name::EXCEPTION_INVALID_DISPOSITION, 0, false}, Error_Kind::PROGRAM_ERROR, "EXCEPTION_INVALID_DISPOSITION"},
      {{Fault_Name::Other, 0x7000, true}, Error_Kind::PROGRAM_ERROR, "unhandled signal"},
  };
  for (const Row& R : Rows) {
    const auto Occurrence = Fault_Occurrence(R.F);
    EXPECT_EQ(Occurrence.Id, R.Id) << R.Message;
    EXPECT_EQ(std::string(Occurrence.Msg, static_cast<std::size_t>(Occurrence.Msg_Length)), R.Message);
  }
}

}  // namespace
