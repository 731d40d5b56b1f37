// What the program itself needs of the operating system, beside the text
// layer: the failure report's own writes and exit, and the start-up's
// choice of how a refused write fails. Defined with the rest of the
// platform's part, in console/posix/ or console/windows/.
#pragma once

namespace console::platform {

// One byte straight to standard error; safe in a fault handler.
void Write_Error_Byte(char Byte) noexcept;

// Ends the process at once with the status: no exit handler runs.
[[noreturn]] void Exit_At_Once(int Status) noexcept;

// A write to a closed pipe or past the file size limit fails with its
// error number instead of ending the process.
void Keep_Write_Failures_As_Errors() noexcept;

}  // namespace console::platform
