#include "run.hpp"

#include <signal.h>
#include <xmmintrin.h>

#include <exception>
#include <new>

#include "console/errors.hpp"
#include "console/extended.hpp"
#include "console/text_file.hpp"
#include "faults.hpp"
#include "last_chance.hpp"

using namespace console;

namespace {

// SSE control: round to nearest, every exception masked, flags clear.
constexpr unsigned int Sse_Control_Word = 0x1F80;

void Set_Floating_Point_Environment() noexcept {
  Set_Extended_Mode();
  _mm_setcsr(Sse_Control_Word);
}

// A write to a closed pipe or past the file size limit fails with its
// error number instead of ending the process by a signal.
void Ignore_Write_Signals() noexcept {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

int Run(void (*Body)()) {
  // First of all: the runtime may be unable to raise even the first error.
  std::set_terminate(Last_Chance_After_Terminate);
  Set_Floating_Point_Environment();
  Ignore_Write_Signals();
  Install_Fault_Handler();
  Initialize_Standard_Files();
  // The error that ends the run is taken out of its handler, so that no
  // exception is active during the last chance.
  bool Completed = false;
  Exception_Occurrence Occurrence{};
  try {
    Body();
    End_Of_Run();
    Completed = true;
  } catch (const Exception_Occurrence& Raised) {
    Occurrence = Raised;
  } catch (const std::bad_alloc&) {
    Occurrence = Make_Occurrence(Error_Kind::STORAGE_ERROR, "heap exhausted");
  } catch (...) {
    // Keeps the exit status 0 or 1 whatever escapes.
    Occurrence = Make_Occurrence(Error_Kind::PROGRAM_ERROR, "unexpected exception");
  }
  if (!Completed) Last_Chance_Handler(Occurrence);
  return 0;
}
