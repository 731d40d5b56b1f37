// The steps that every writer goes through: the check of the handle, and a
// block of bytes to the stream's descriptor.
#pragma once

#include <cstddef>

#include "console/errors.hpp"
#include "console/text_file.hpp"
#include "platform.hpp"

namespace console {

// STATUS_ERROR for a handle that refers to no open record, MODE_ERROR for
// an input record. Inline, as Write_Buf is: every writer starts with it.
inline Text_File& Check_Write_Status(File_Type File) {
  if (File == nullptr) Raise(Error_Kind::STATUS_ERROR, "file not open");
  if (File->Mode == File_Mode::In_File) Raise(Error_Kind::MODE_ERROR, "file not writable");
  return *File;
}

// DEVICE_ERROR with the platform's text for the error number in errno.
[[noreturn]] void Write_Failed();

// A block of bytes to the stream's descriptor, in a single write. Inline:
// each call level between a writer and the system call costs a
// mispredicted return after it.
inline void Write_Buf(Text_File& File, const char* Buf, std::size_t Length) {
  if (Length != 0 && !platform::Write_Block(File.Descriptor, Buf, Length)) Write_Failed();
}

}  // namespace console
