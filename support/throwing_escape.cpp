// The escape of every test program: a raised error is thrown, as its
// occurrence, back to the test that raised it. The test programs link the
// text layer's build that unwinds (console_unwinding), whose code is the
// program's own, compiled with exceptions.
#include "console/errors.hpp"

namespace {

[[noreturn]] void Throw(const console::Exception_Occurrence& Occurrence) { throw Occurrence; }

// Set as the program starts, before any test runs.
const bool Escape_Set = (console::Set_Escape(Throw), true);

}  // namespace
