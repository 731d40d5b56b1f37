// The character source of the number readers: bytes of an input stream,
// with CR LF read as LF and end of input final once reported.
#pragma once

#include <cstdio>

#include "text_file.hpp"

namespace console {

inline constexpr int End_Of_Input = EOF;

// The next byte (0 .. 255), or End_Of_Input. DEVICE_ERROR on a read error.
int Getc(Text_File& File);

// Hands one byte back, delivered again by the next Getc; End_Of_Input is
// not handed back. A second byte before the next Getc is refused with
// DEVICE_ERROR; the loaders never hand back two bytes in a row.
void Ungetc(int Character, Text_File& File);

}  // namespace console
