#include "run.hpp"

#include <cfenv>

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
  // First of all: where an error escapes to.
  Set_Escape(Last_Chance_Handler);
  Set_Floating_Point_Environment();
  console::platform::Keep_Write_Failures_As_Errors();
  Install_Fault_Handler();
  Initialize_Standard_Files();
  Body();
  End_Of_Run();
  return 0;
}

}  // namespace rainfall
