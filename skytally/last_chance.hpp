// How a run that cannot go on ends: the end-of-run step, the failure
// report on standard error, exit status 1.
#pragma once

#include <atomic>

#include "console/errors.hpp"

// Set once the end-of-run step has been entered; it runs at most once.
extern std::atomic<bool> Runtime_Finalized;

// The end-of-run step of the text layer, at most once per process. If it
// fails, PROGRAM_ERROR is raised in place of the error it met.
void End_Of_Run();

// Writes the characters one per write straight to standard error,
// skipping carriage returns; failed writes are ignored.
void To_Stderr(const char* Text, int Length) noexcept;

// The end-of-run step, then the report, then exit status 1.
[[noreturn]] void Last_Chance_Handler(const console::Exception_Occurrence& Occurrence) noexcept;

// The same for a processor fault, from its signal handler: only what is
// safe there, and the process ends at once.
[[noreturn]] void Last_Chance_After_Fault(console::Exception_Occurrence Occurrence) noexcept;
