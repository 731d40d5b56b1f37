// The Windows part of the fault handling: processor faults arrive as
// structured exceptions, whose codes are the fault table's own names.
#include <windows.h>

#include <cstdint>

#include "faults.hpp"
#include "last_chance.hpp"

namespace rainfall {

namespace {

struct Code_Row {
  DWORD Code;
  Fault_Name Name;
};

constexpr Code_Row Code_Table[] = {
    {EXCEPTION_ACCESS_VIOLATION, Fault_Name::Access_Violation},
    {EXCEPTION_STACK_OVERFLOW, Fault_Name::Stack_Overflow},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, Fault_Name::Array_Bounds_Exceeded},
    {EXCEPTION_DATATYPE_MISALIGNMENT, Fault_Name::Datatype_Misalignment},
    {EXCEPTION_FLT_DENORMAL_OPERAND, Fault_Name::Flt_Denormal_Operand},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, Fault_Name::Flt_Divide_By_Zero},
    {EXCEPTION_FLT_INVALID_OPERATION, Fault_Name::Flt_Invalid_Operation},
    {EXCEPTION_FLT_OVERFLOW, Fault_Name::Flt_Overflow},
    {EXCEPTION_FLT_UNDERFLOW, Fault_Name::Flt_Underflow},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, Fault_Name::Int_Divide_By_Zero},
    {EXCEPTION_INT_OVERFLOW, Fault_Name::Int_Overflow},
    {EXCEPTION_FLT_STACK_CHECK, Fault_Name::Flt_Stack_Check},
    {EXCEPTION_PRIV_INSTRUCTION, Fault_Name::Priv_Instruction},
    {EXCEPTION_SINGLE_STEP, Fault_Name::Single_Step},
    {EXCEPTION_NONCONTINUABLE_EXCEPTION, Fault_Name::Noncontinuable_Exception},
    {EXCEPTION_INVALID_DISPOSITION, Fault_Name::Invalid_Disposition},
};

constexpr std::uintptr_t Page_Size = 4096;

static_assert(Flag::is_always_lock_free, "the failure path's flags are read and set in the fault handler");

// Stack kept back for the handler when the stack overflows.
constexpr ULONG Stack_Guarantee = 32 * 1024;

// Committed memory that may be read, and no guard page.
bool Readable(std::uintptr_t Address) noexcept {
  MEMORY_BASIC_INFORMATION Info;
  if (VirtualQuery(reinterpret_cast<const void*>(Address), &Info, sizeof Info) != sizeof Info) return false;
  constexpr DWORD Reading = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                            PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  return Info.State == MEM_COMMIT && (Info.Protect & Reading) != 0 && (Info.Protect & PAGE_GUARD) == 0;
}

// Error codes of the system (severity "error", not a program's own code):
// every processor fault, and no language's exception.
bool Is_System_Error(DWORD Code) noexcept { return (Code & 0xF0000000u) == 0xC0000000u; }

// Sees every exception before any frame does: a fault is reported and ends
// the run; anything else goes on to its handlers.
LONG CALLBACK Fault_Handler(EXCEPTION_POINTERS* Pointers) {
  const EXCEPTION_RECORD& Record = *Pointers->ExceptionRecord;
  Fault F{Fault_Name::Other, 0, false};
  for (const Code_Row& Row : Code_Table) {
    if (Row.Code == Record.ExceptionCode) F.Name = Row.Name;
  }
  if (F.Name == Fault_Name::Other && !Is_System_Error(Record.ExceptionCode)) return EXCEPTION_CONTINUE_SEARCH;
  if (F.Name == Fault_Name::Access_Violation && Record.NumberParameters >= 2) {
    F.Address = static_cast<std::uintptr_t>(Record.ExceptionInformation[1]);
    F.Page_Above_Readable = F.Address <= UINTPTR_MAX - Page_Size && Readable(F.Address + Page_Size);
  }
  Last_Chance_After_Fault(Fault_Occurrence(F));
}

}  // namespace

void Install_Fault_Handler() noexcept {
  ULONG Guarantee = Stack_Guarantee;
  SetThreadStackGuarantee(&Guarantee);
  AddVectoredExceptionHandler(1, Fault_Handler);
}

}  // namespace rainfall
