// Error kinds of the text layer and the record that carries a raised error.
#pragma once

#include <cstdint>

namespace console {

enum class Error_Kind : std::uint8_t {
  DATA_ERROR,
  END_ERROR,
  DEVICE_ERROR,
  STATUS_ERROR,
  MODE_ERROR,
  LAYOUT_ERROR,
  CONSTRAINT_ERROR,
  STORAGE_ERROR,
  PROGRAM_ERROR,
};

// The fixed upper-case name of a kind, as the failure report prints it.
const char* Full_Name(Error_Kind Id) noexcept;

// What a raised error carries to the last-chance step: its kind and a
// message of at most 200 characters (0 characters: no message).
struct Exception_Occurrence {
  static constexpr int Max_Msg_Length = 200;

  Error_Kind Id;
  int Msg_Length;
  char Msg[Max_Msg_Length];
};

// Builds the occurrence; a longer message keeps its first 200 characters.
Exception_Occurrence Make_Occurrence(Error_Kind Id, const char* Message) noexcept;

// Where a raised error goes: a function that never returns. A program
// sets it before anything can raise: skytally's entry point to the
// last-chance step, which ends the run; a test program to one that throws
// the occurrence back to the test.
using Escape = void (*)(const Exception_Occurrence& Occurrence);
void Set_Escape(Escape To) noexcept;

// Raises the error: hands its occurrence to the escape.
[[noreturn]] void Raise(Error_Kind Id, const char* Message);

}  // namespace console
