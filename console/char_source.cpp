#include "char_source.hpp"

#include "errors.hpp"

namespace console {

namespace {

int Read_Byte(std::FILE* Stream) {
  const int C = getc_unlocked(Stream);
  if (C == EOF && ferror_unlocked(Stream)) {
    Raise(Error_Kind::DEVICE_ERROR, "character source: read failed");
  }
  return C;
}

}  // namespace

int Getc(Text_File& File) {
  if (File.Pushed_Back >= 0) {
    const int C = File.Pushed_Back;
    File.Pushed_Back = -1;
    return C;
  }
  std::FILE* const Stream = File.Stream;
  if (feof_unlocked(Stream)) return End_Of_Input;
  const int C = Read_Byte(Stream);
  if (C != '\r') return C;

  // A carriage return right before a line feed is dropped.
  const int Next = Read_Byte(Stream);
  if (Next == '\n') return '\n';
  if (Next != EOF && ungetc(Next, Stream) == EOF) {
    Raise(Error_Kind::DEVICE_ERROR, "character source: look-ahead not handed back");
  }
  return '\r';
}

void Ungetc(int Character, Text_File& File) {
  if (Character == End_Of_Input) return;
  // The record holds one character handed back; it cannot take a second.
  if (File.Pushed_Back >= 0) {
    Raise(Error_Kind::DEVICE_ERROR, "character source: push-back refused");
  }
  File.Pushed_Back = Character;
}

}  // namespace console
