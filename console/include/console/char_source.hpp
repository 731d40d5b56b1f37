// The character source of the number readers: the bytes of an input
// record's block, read from its descriptor a block at a time, with CR LF
// read as LF and end of input final once reported.
#pragma once

#include <cstdio>

#include "text_file.hpp"

namespace console {

inline constexpr int End_Of_Input = EOF;

namespace detail {
// The rare cases of Getc, kept out of line: an empty block, which is
// refilled, and a carriage return, which needs a look at the next byte.
int Getc_Refill(Text_File& File);
int Getc_After_Return(Text_File& File);
[[noreturn]] void Ungetc_Refused();
}  // namespace detail

// The next byte (0 .. 255), or End_Of_Input. DEVICE_ERROR on a read error.
inline int Getc(Text_File& File) {
  if (File.Next_Byte == File.End_Byte) return detail::Getc_Refill(File);
  const int C = *File.Next_Byte++;
  if (C == '\r') return detail::Getc_After_Return(File);
  return C;
}

// Hands back the byte the last Getc delivered, so that the next Getc
// delivers it again; End_Of_Input is not handed back. The block always
// keeps that one byte; a second in a row may be refused with DEVICE_ERROR,
// and the loaders never hand back two.
inline void Ungetc(int Character, Text_File& File) {
  if (Character == End_Of_Input) return;
  if (File.Next_Byte == File.Block->Bytes) detail::Ungetc_Refused();
  --File.Next_Byte;
}

}  // namespace console
