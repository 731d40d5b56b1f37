// Writing texts, lines and line ends on a text stream, and the shared steps
// that every writer goes through.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform.hpp"
#include "text_file.hpp"

namespace console {

void Put(File_Type File, std::string_view Item);
void Put(std::string_view Item);

void Put_Line(File_Type File, std::string_view Item);
void Put_Line(std::string_view Item);

void New_Line(File_Type File, Positive_Count Spacing = 1);
void New_Line(Positive_Count Spacing = 1);

// STATUS_ERROR for a handle that refers to no open record, MODE_ERROR for
// an input record.
Text_File& Check_Write_Status(File_Type File);

// One byte to the stream's descriptor.
void Putc(int Character, Text_File& File);

namespace detail {
// DEVICE_ERROR with the platform's text for the error number in errno.
[[noreturn]] void Write_Failed();
}  // namespace detail

// A block of bytes to the stream's descriptor, in a single write. Inline:
// each call level between a writer and the system call costs a
// mispredicted return after it.
inline void Write_Buf(Text_File& File, const char* Buf, std::size_t Length) {
  if (Length != 0 && !platform::Write_Block(File.Descriptor, Buf, Length)) detail::Write_Failed();
}

// A formatted number field: kept on one line when lines are bounded, then
// written as one text.
void Put_Item(File_Type File, std::string_view Item);

}  // namespace console
