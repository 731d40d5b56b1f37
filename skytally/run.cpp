#include "run.hpp"

#include <cfenv>
#include <exception>
#include <new>

#include "console/errors.hpp"
#include "console/extended.hpp"
#include "console/system.hpp"
#include "console/text_file.hpp"
#include "faults.hpp"
#include "last_chance.hpp"

namespace rainfall {

using namespace console;

namespace {

// The default environment: round to nearest with ties to even, every
// floating-point exception masked, flags clear; then the extended format's
// own mode.
void Set_Floating_Point_Environment() noexcept {
  std::fesetenv(FE_DFL_ENV);
  Set_Extended_Mode();
}

}  // namespace

int Run(void (*Body)()) {
  // First of all: the runtime may be unable to raise even the first error.
  std::set_terminate(Last_Chance_After_Terminate);
  Set_Floating_Point_Environment();
  console::platform::Keep_Write_Failures_As_Errors();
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

}  // namespace rainfall
