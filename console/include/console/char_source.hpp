// The character source of the number readers: bytes of an input stream,
// with CR LF read as LF and end of input final once reported.
#pragma once

#include <cstdio>

#include "platform.hpp"
#include "text_file.hpp"

namespace console {

inline constexpr int End_Of_Input = EOF;

namespace detail {
// The rare cases of Getc, kept out of line: a read error and a carriage
// return, which needs a look at the next byte.
int Getc_Slow(Text_File& File, int C);
[[noreturn]] void Ungetc_Refused();
}  // namespace detail

// The next byte (0 .. 255), or End_Of_Input. DEVICE_ERROR on a read error.
inline int Getc(Text_File& File) {
  if (File.Pushed_Back >= 0) {
    const int C = File.Pushed_Back;
    File.Pushed_Back = -1;
    return C;
  }
  if (platform::At_End(File.Stream)) return End_Of_Input;
  const int C = platform::Get_Byte(File.Stream);
  if (C == '\r' || C == EOF) return detail::Getc_Slow(File, C);
  return C;
}

// Hands one byte back, delivered again by the next Getc; End_Of_Input is
// not handed back. A second byte before the next Getc is refused with
// DEVICE_ERROR; the loaders never hand back two bytes in a row.
inline void Ungetc(int Character, Text_File& File) {
  if (Character == End_Of_Input) return;
  if (File.Pushed_Back >= 0) detail::Ungetc_Refused();
  File.Pushed_Back = Character;
}

}  // namespace console
