// Everything the text layer and the program need of the operating system.
// The build adds the folder of one platform (posix/, ...), which defines
// these: the calls on the hot path inline in platform_inline.hpp, the
// rest in that folder's source.
#pragma once

#include <cstddef>
#include <cstdio>

namespace console::platform {

// The stream calls of one thread, without the stream's lock.

// The next byte, or EOF at the end of the input or on a read error.
inline int Get_Byte(std::FILE* Stream) noexcept;
// The end-of-input indicator of the stream.
inline bool At_End(std::FILE* Stream) noexcept;
// The error indicator of the stream.
bool Read_Failed(std::FILE* Stream) noexcept;
// Hands one byte back to the stream; false when it is refused.
bool Unget_Byte(int Byte, std::FILE* Stream) noexcept;

// One byte out; false when the stream refuses it.
inline bool Put_Byte(int Byte, std::FILE* Stream) noexcept;
// A block out as one write; false when the stream refuses it, with the
// reason in errno.
inline bool Write_Block(const char* Block, std::size_t Length, std::FILE* Stream) noexcept;
// Clears the stream's error indicator.
void Clear_Error(std::FILE* Stream) noexcept;

// Whether the stream's descriptor is a regular disk file.
bool Is_Regular_File(std::FILE* Stream) noexcept;

// For the end of a run that cannot raise: a line end straight to the
// stream's descriptor, and one byte straight to standard error. Both are
// safe in a fault handler.
bool Write_Line_End_At_Once(std::FILE* Stream) noexcept;
void Write_Error_Byte(char Byte) noexcept;

// Ends the process at once with the status: no exit handler runs.
[[noreturn]] void Exit_At_Once(int Status) noexcept;

// A write to a closed pipe or past the file size limit fails with its
// error number instead of ending the process.
void Keep_Write_Failures_As_Errors() noexcept;

}  // namespace console::platform

#include "platform_inline.hpp"
