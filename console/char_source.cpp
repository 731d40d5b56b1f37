#include "char_source.hpp"

#include "errors.hpp"

namespace console {

namespace {

void Check_Read_Error(std::FILE* Stream) {
  if (platform::Read_Failed(Stream)) Raise(Error_Kind::DEVICE_ERROR, "character source: read failed");
}

}  // namespace

namespace detail {

int Getc_Slow(Text_File& File, int C) {
  std::FILE* const Stream = File.Stream;
  if (C == EOF) {
    Check_Read_Error(Stream);
    return End_Of_Input;
  }
  // A carriage return right before a line feed is dropped.
  const int Next = platform::Get_Byte(Stream);
  if (Next == '\n') return '\n';
  if (Next == EOF) {
    Check_Read_Error(Stream);
  } else if (!platform::Unget_Byte(Next, Stream)) {
    Raise(Error_Kind::DEVICE_ERROR, "character source: look-ahead not handed back");
  }
  return '\r';
}

void Ungetc_Refused() {
  // The record holds one character handed back; it cannot take a second.
  Raise(Error_Kind::DEVICE_ERROR, "character source: push-back refused");
}

}  // namespace detail

}  // namespace console
