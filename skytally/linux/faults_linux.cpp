#include "faults_linux.hpp"

#include <pthread.h>
#include <signal.h>
#include <sys/uio.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <type_traits>

#include "faults.hpp"
#include "last_chance.hpp"
#include "processor.hpp"

namespace rainfall {

namespace {

struct Signal_Row {
  int Signal;
  int Code;
  Fault_Name Name;
};

constexpr Signal_Row Signal_Table[] = {
    {SIGSEGV, SEGV_BNDERR, Fault_Name::Array_Bounds_Exceeded},
    {SIGBUS, BUS_ADRALN, Fault_Name::Datatype_Misalignment},
    {SIGFPE, FPE_INTDIV, Fault_Name::Int_Divide_By_Zero},
    {SIGFPE, FPE_INTOVF, Fault_Name::Int_Overflow},
    {SIGFPE, FPE_FLTDIV, Fault_Name::Flt_Divide_By_Zero},
    {SIGFPE, FPE_FLTOVF, Fault_Name::Flt_Overflow},
    {SIGFPE, FPE_FLTUND, Fault_Name::Flt_Underflow},
    {SIGFPE, FPE_FLTINV, Fault_Name::Flt_Invalid_Operation},
    {SIGFPE, FPE_FLTSUB, Fault_Name::Array_Bounds_Exceeded},
    {SIGILL, ILL_PRVOPC, Fault_Name::Priv_Instruction},
    {SIGILL, ILL_PRVREG, Fault_Name::Priv_Instruction},
};

// A fault address this close to the stack pointer, or this far beyond
// the bounds the stack may grow to, means the stack has run into its
// guard.
constexpr std::uintptr_t Stack_Reach = std::uintptr_t{64} * 1024;
constexpr std::uintptr_t Page_Size = 4096;

bool Is_Access_Fault(int Signal, int Code) noexcept {
  return Signal == SIGSEGV || (Signal == SIGBUS && (Code == BUS_ADRERR || Code == BUS_OBJERR));
}

bool Readable(std::uintptr_t Address) noexcept {
  char Byte;
  iovec Local{&Byte, 1};
  iovec Remote{reinterpret_cast<void*>(Address), 1};
  return process_vm_readv(getpid(), &Local, 1, &Remote, 1, 0) == 1;
}

#if defined(SKYTALLY_STACK_BOUNDS)
// The main thread's stack as the system reports it: from its top down to
// the lowest address it may grow to, by its size limit (RLIMIT_STACK) or
// the mapping below it, however little of it is mapped yet. Taken when the
// program starts, on the main thread, since the handler may not read it
// (the system reads /proc/self/maps for it); empty where the system cannot
// tell.
struct Stack_Bounds {
  std::uintptr_t Low, High;
};

Stack_Bounds Main_Thread_Stack() noexcept {
  Stack_Bounds Bounds{0, 0};
  pthread_attr_t Attributes;
  if (pthread_getattr_np(pthread_self(), &Attributes) != 0) return Bounds;
  void* Low = nullptr;
  std::size_t Size = 0;
  if (pthread_attr_getstack(&Attributes, &Low, &Size) == 0) {
    Bounds.Low = reinterpret_cast<std::uintptr_t>(Low);
    Bounds.High = Bounds.Low + Size;
  }
  pthread_attr_destroy(&Attributes);
  return Bounds;
}

const Stack_Bounds Main_Stack = Main_Thread_Stack();

// The stack grows down to its limit, or to the kernel's guard gap above
// the mapping below it (up, on hppa): a fault within the bounds, or within
// reach beyond either end, is the stack's.
bool Near_Stack(std::uintptr_t Address, const void* /*Context*/) noexcept {
  if (Main_Stack.High == 0) return false;
  if (Address < Main_Stack.Low) return Main_Stack.Low - Address <= Stack_Reach;
  return Address < Main_Stack.High || Address - Main_Stack.High < Stack_Reach;
}
#else
bool Near_Stack(std::uintptr_t Address, const void* Context) noexcept {
  const std::uintptr_t Pointer = Stack_Pointer(Context);
  return (Address > Pointer ? Address - Pointer : Pointer - Address) <= Stack_Reach;
}
#endif

constexpr int Fault_Signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// Flags_Lock_Free is stated for the word-sized atomic that Flag is.
static_assert(std::is_same_v<Flag, std::atomic<int>> && Flags_Lock_Free,
              "the failure path's flags are read and set in the signal handler");

alignas(16) char Alternate_Stack[64 * 1024];

// Calls only functions of the C library, which the loader has bound at
// start-up (the program is linked with -z now): a fault inside a library
// mapping cannot recur here through a lazy symbol lookup.
void Fault_Handler(int Signal, siginfo_t* Info, void* Context) {
  const auto Address = reinterpret_cast<std::uintptr_t>(Info->si_addr);
  bool Stack_Fault = false, Page_Above_Readable = false;
  if (Info->si_code > 0 && Is_Access_Fault(Signal, Info->si_code)) {
    Stack_Fault = Near_Stack(Address, Context);
    Page_Above_Readable = Address <= UINTPTR_MAX - Page_Size && Readable(Address + Page_Size);
  }
  Last_Chance_After_Fault(
      Fault_Occurrence(Linux_Fault(Signal, Info->si_code, Address, Stack_Fault, Page_Above_Readable)));
}

}  // namespace

Fault Linux_Fault(int Signal, int Code, std::uintptr_t Address, bool Near_Stack,
                  bool Page_Above_Readable) noexcept {
  Fault F{Fault_Name::Other, Address, Page_Above_Readable};
  // A signal sent by a process (si_code 0 or below) is no processor fault.
  if (Code <= 0) return F;
  for (const Signal_Row& Row : Signal_Table) {
    if (Row.Signal == Signal && Row.Code == Code) {
      F.Name = Row.Name;
      return F;
    }
  }
  if (Is_Access_Fault(Signal, Code)) {
    F.Name = Near_Stack ? Fault_Name::Stack_Overflow : Fault_Name::Access_Violation;
  }
  return F;
}

void Install_Fault_Handler() noexcept {
  // A parent may have left the fault signals blocked; a blocked fault
  // would end the process by the kernel, with no report.
  sigset_t Faults;
  sigemptyset(&Faults);
  for (const int Signal : Fault_Signals) sigaddset(&Faults, Signal);
  sigprocmask(SIG_UNBLOCK, &Faults, nullptr);

  stack_t Stack{};
  Stack.ss_sp = Alternate_Stack;
  Stack.ss_size = sizeof Alternate_Stack;
  sigaltstack(&Stack, nullptr);

  struct sigaction Action = {};
  Action.sa_sigaction = Fault_Handler;
  Action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  // A second fault while the handler runs ends the process at once.
  Action.sa_mask = Faults;
  for (const int Signal : Fault_Signals) sigaction(Signal, &Action, nullptr);
}

}  // namespace rainfall
