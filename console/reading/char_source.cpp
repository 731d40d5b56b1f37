#include "console/char_source.hpp"

#include <cerrno>
#include <cstring>

#include "console/errors.hpp"
#include "platform.hpp"

namespace console {

namespace {

// Reads the next block after the byte last delivered, which stays in
// front of it for Ungetc. False at the end of the input, which is final.
// A read that fails is a DEVICE_ERROR with the system's text for the
// error; a record opened without a block has nowhere to read to.
bool Refill(Text_File& File) {
  if (File.Block == nullptr) Raise(Error_Kind::DEVICE_ERROR, "character source: read failed");
  unsigned char* const Start = File.Block->Bytes;
  Start[0] = File.End_Byte[-1];
  bool Ended = false;
  const long Got = platform::Read_Block(File.Descriptor, Start + 1, Input_Block_Size - 1, Ended);
  if (Got < 0) Raise(Error_Kind::DEVICE_ERROR, std::strerror(errno));
  File.Next_Byte = Start + 1;
  File.End_Byte = File.Next_Byte + Got;
  File.Input_Ended = Ended;
  return Got != 0;
}

}  // namespace

namespace detail {

int Getc_Refill(Text_File& File) {
  if (File.Input_Ended || !Refill(File)) return End_Of_Input;
  const int C = *File.Next_Byte++;
  if (C == '\r') return Getc_After_Return(File);
  return C;
}

// A carriage return right before a line feed is dropped.
int Getc_After_Return(Text_File& File) {
  if (File.Next_Byte == File.End_Byte && (File.Input_Ended || !Refill(File))) return '\r';
  if (*File.Next_Byte != '\n') return '\r';
  ++File.Next_Byte;
  return '\n';
}

void Ungetc_Refused() {
  // The block keeps one byte delivered before the next; not a second.
  Raise(Error_Kind::DEVICE_ERROR, "character source: push-back refused");
}

}  // namespace detail

}  // namespace console
