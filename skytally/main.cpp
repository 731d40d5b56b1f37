// The entry point: the floating-point environment, the text layer, the
// dialogue, and the two ways a run ends.
#include <xmmintrin.h>

#include <new>

#include "console/errors.hpp"
#include "console/extended.hpp"
#include "console/text_file.hpp"
#include "dialogue.hpp"
#include "last_chance.hpp"

namespace {

// SSE control: round to nearest, every exception masked, flags clear.
constexpr unsigned int Sse_Control_Word = 0x1F80;

void Set_Floating_Point_Environment() noexcept {
  console::Set_Extended_Mode();
  _mm_setcsr(Sse_Control_Word);
}

}  // namespace

int main(int, char**) {
  Set_Floating_Point_Environment();
  console::Initialize_Standard_Files();
  try {
    skytally();
    End_Of_Run();
  } catch (const console::Exception_Occurrence& Occurrence) {
    Last_Chance_Handler(Occurrence);
  } catch (const std::bad_alloc&) {
    Last_Chance_Handler(console::Make_Occurrence(console::Error_Kind::STORAGE_ERROR, "heap exhausted"));
  }
  return 0;
}
