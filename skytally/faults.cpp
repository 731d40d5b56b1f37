#include "faults.hpp"

using console::Error_Kind;
using console::Make_Occurrence;

namespace {

struct Fault_Row {
  Fault_Name Name;
  Error_Kind Id;
  const char* Message;
};

constexpr Fault_Row Fault_Table[] = {
    {Fault_Name::EXCEPTION_ACCESS_VIOLATION, Error_Kind::PROGRAM_ERROR, "EXCEPTION_ACCESS_VIOLATION"},
    {Fault_Name::EXCEPTION_STACK_OVERFLOW, Error_Kind::STORAGE_ERROR, "EXCEPTION_STACK_OVERFLOW"},
    {Fault_Name::EXCEPTION_ARRAY_BOUNDS_EXCEEDED, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {Fault_Name::EXCEPTION_DATATYPE_MISALIGNMENT, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {Fault_Name::EXCEPTION_FLT_DENORMAL_OPERAND, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_DENORMAL_OPERAND"},
    {Fault_Name::EXCEPTION_FLT_DIVIDE_BY_ZERO, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {Fault_Name::EXCEPTION_FLT_INVALID_OPERATION, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_INVALID_OPERATION"},
    {Fault_Name::EXCEPTION_FLT_OVERFLOW, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_OVERFLOW"},
    {Fault_Name::EXCEPTION_FLT_UNDERFLOW, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_UNDERFLOW"},
    {Fault_Name::EXCEPTION_INT_DIVIDE_BY_ZERO, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {Fault_Name::EXCEPTION_INT_OVERFLOW, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_INT_OVERFLOW"},
    {Fault_Name::EXCEPTION_FLT_STACK_CHECK, Error_Kind::PROGRAM_ERROR, "EXCEPTION_FLT_STACK_CHECK"},
    {Fault_Name::EXCEPTION_PRIV_INSTRUCTION, Error_Kind::PROGRAM_ERROR, "EXCEPTION_PRIV_INSTRUCTION"},
    {Fault_Name::EXCEPTION_SINGLE_STEP, Error_Kind::PROGRAM_ERROR, "EXCEPTION_SINGLE_STEP"},
    {Fault_Name::EXCEPTION_NONCONTINUABLE_EXCEPTION, Error_Kind::PROGRAM_ERROR, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
    {Fault_Name::EXCEPTION_INVALID_DISPOSITION, Error_Kind::PROGRAM_ERROR, "EXCEPTION_INVALID_DISPOSITION"},
};

}  // namespace

console::Exception_Occurrence Fault_Occurrence(const Fault& F) noexcept {
  if (F.Name == Fault_Name::EXCEPTION_ACCESS_VIOLATION && F.Address % 4 == 0 && F.Page_Above_Readable) {
    return Make_Occurrence(Error_Kind::STORAGE_ERROR, "stack overflow or erroneous memory access");
  }
  for (const Fault_Row& Row : Fault_Table) {
    if (Row.Name == F.Name) return Make_Occurrence(Row.Id, Row.Message);
  }
  return Make_Occurrence(Error_Kind::PROGRAM_ERROR, "unhandled signal");
}
