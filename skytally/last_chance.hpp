// How a run that cannot go on ends: the end-of-run step, the failure
// report on standard error, exit status 1.
#pragma once

#include <atomic>

#include "console/errors.hpp"

namespace rainfall {

// The flags of the failure path, which it reads and sets also when it
// runs in a fault's signal handler (Last_Chance_After_Fault): word-sized,
// because a byte-sized atomic is not lock-free on every processor (riscv64
// has no byte-sized atomic operations). Each system's fault handler checks
// that they are lock-free where it runs.
using Flag = std::atomic<int>;

// The end-of-run step of the text layer, at most once per process. An
// error it raises escapes as any other, and is reported as the step's
// failure: PROGRAM_ERROR in place of the error it met.
void End_Of_Run();

// Where every raised error escapes to (Run sets it): the end-of-run step,
// then the report, then exit status 1. An error raised by the step itself
// enters it anew, and the report is then the step's failure.
[[noreturn]] void Last_Chance_Handler(const console::Exception_Occurrence& Occurrence) noexcept;

// The same for a processor fault, from its signal handler: only what is
// safe there, and the process ends at once. Once a report has begun, a
// fault writes nothing more and only ends the process with status 1.
[[noreturn]] void Last_Chance_After_Fault(console::Exception_Occurrence Occurrence) noexcept;

}  // namespace rainfall
