// Preconditions and invariants, checked in the debug, sanitizer and fuzzing
// builds (SKYTALLY_CHECKS) and compiled out of every other: a broken one
// stops the program at once with the condition and its place. A
// precondition (SKYTALLY_EXPECTS) is what a function asks of its caller; an
// invariant (SKYTALLY_INVARIANT) is what the code's own steps make true,
// which no caller can break.
#pragma once

namespace console::detail {

// Says on the standard error which condition failed, and where, then
// aborts. Out of line, so that each check costs its place a test and a
// call.
[[noreturn]] void Precondition_Failed(const char* Condition, const char* File, int Line) noexcept;

// The same report, of an invariant.
[[noreturn]] void Invariant_Failed(const char* Condition, const char* File, int Line) noexcept;

}  // namespace console::detail

#if defined(SKYTALLY_CHECKS)
#define SKYTALLY_EXPECTS(Condition) \
  ((Condition) ? void(0) : ::console::detail::Precondition_Failed(#Condition, __FILE__, __LINE__))
#define SKYTALLY_INVARIANT(Condition) \
  ((Condition) ? void(0) : ::console::detail::Invariant_Failed(#Condition, __FILE__, __LINE__))
#else
#define SKYTALLY_EXPECTS(Condition) void(0)
#define SKYTALLY_INVARIANT(Condition) void(0)
#endif
