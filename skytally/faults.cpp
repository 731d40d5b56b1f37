/*
 * Turns a described processor fault into the error kind and message that the failure report
 * prints. One kind of access violation is decided first from its address and the page above it;
 * every other fault is looked up by name in a constant table, with a general answer for names that
 * have no row. The Linux signal handler calls this while the fault is being handled, so the work
 * is kept to comparisons, reads of constant data and building the occurrence.
 */
#include "faults.hpp"

namespace rainfall {

using console::Error_Kind;
using console::Make_Occurrence;

namespace {

struct Fault_Row {
  Fault_Name Name;
  Error_Kind Id;
  const char* Message;
};

// Rows are found by name, so their order need not follow the enumeration. A name without a row,
// such as Other, gets the answer after the loop.
constexpr Fault_Row Fault_Table[] = {
    {Fault_Name::Access_Violation, Error_Kind::PROGRAM_ERROR, "EXCEPTION_ACCESS_VIOLATION"},
    {Fault_Name::Stack_Overflow, Error_Kind::STORAGE_ERROR, "EXCEPTION_STACK_OVERFLOW"},
    {Fault_Name::Array_Bounds_Exceeded, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {Fault_Name::Datatype_Misalignment, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {Fault_Name::Flt_Denormal_Operand, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_DENORMAL_OPERAND"},
    {Fault_Name::Flt_Divide_By_Zero, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {Fault_Name::Flt_Invalid_Operation, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_INVALID_OPERATION"},
    {Fault_Name::Flt_Overflow, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_OVERFLOW"},
    {Fault_Name::Flt_Underflow, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_FLT_UNDERFLOW"},
    {Fault_Name::Int_Divide_By_Zero, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {Fault_Name::Int_Overflow, Error_Kind::CONSTRAINT_ERROR, "EXCEPTION_INT_OVERFLOW"},
    {Fault_Name::Flt_Stack_Check, Error_Kind::PROGRAM_ERROR, "EXCEPTION_FLT_STACK_CHECK"},
    {Fault_Name::Priv_Instruction, Error_Kind::PROGRAM_ERROR, "EXCEPTION_PRIV_INSTRUCTION"},
    {Fault_Name::Single_Step, Error_Kind::PROGRAM_ERROR, "EXCEPTION_SINGLE_STEP"},
    {Fault_Name::Noncontinuable_Exception, Error_Kind::PROGRAM_ERROR, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
    {Fault_Name::Invalid_Disposition, Error_Kind::PROGRAM_ERROR, "EXCEPTION_INVALID_DISPOSITION"},
};

}  // namespace

console::Exception_Occurrence Fault_Occurrence(const Fault& F) noexcept {
  // Must come before the search, since the table's own Access_Violation row would answer
  // PROGRAM_ERROR. With a readable page above, address 8192 gives STORAGE_ERROR here, while 8194
  // leaves remainder 2 and goes on to the table.
  if (F.Name == Fault_Name::Access_Violation && F.Address % 4 == 0 && F.Page_Above_Readable) {
    return Make_Occurrence(Error_Kind::STORAGE_ERROR, "stack overflow or erroneous memory access");
  }
  for (const Fault_Row& Row : Fault_Table) {
    if (Row.Name == F.Name) return Make_Occurrence(Row.Id, Row.Message);
  }
  return Make_Occurrence(Error_Kind::PROGRAM_ERROR, "unhandled signal");
}

}  // namespace rainfall
