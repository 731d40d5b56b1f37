// The character source of the number readers: the bytes of an input
// record's block, read from its descriptor a block at a time, with CR LF
// read as LF and end of input final once reported.
#pragma once

#include <cstdio>

#include "console/text_file.hpp"

namespace console {

inline constexpr int End_Of_Input = EOF;

namespace detail {
// The rare cases of Getc, kept out of line: an empty block, which is
// refilled, and a carriage return, which needs a look at the next byte.
int Getc_Refill(Text_File& File);
int Getc_After_Return(Text_File& File);
[[noreturn]] void Ungetc_Refused();
}  // namespace detail

// A reader's hold on an input record for the span of one read: the block
// position and the column stay in the source (in registers, once inlined)
// and go back to the record before a refill and when the source ends,
// also when an error passes out of the read.
class Char_Source {
 public:
  explicit Char_Source(Text_File& File) noexcept
      : File_(File), Next_(File.Next_Byte), End_(File.End_Byte), Col_(File.Col) {}
  ~Char_Source() { Put_Back(); }
  Char_Source(const Char_Source&) = delete;
  Char_Source& operator=(const Char_Source&) = delete;

  // The next byte (0 .. 255), or End_Of_Input. DEVICE_ERROR on a read error.
  int Getc() {
    if (Next_ == End_) return Slow(detail::Getc_Refill);
    const int C = *Next_++;
    if (C == '\r') return Slow(detail::Getc_After_Return);
    return C;
  }

  // Hands back the byte the last Getc delivered, so that the next Getc
  // delivers it again; End_Of_Input is not handed back. The block always
  // keeps that one byte; a second in a row may be refused with
  // DEVICE_ERROR, and the loaders never hand back two.
  void Ungetc(int Character) {
    if (Character == End_Of_Input) return;
    if (Next_ == File_.Block->Bytes) detail::Ungetc_Refused();
    --Next_;
  }

  Text_File& File() noexcept { return File_; }
  Count& Col() noexcept { return Col_; }

 private:
  // Gives the position and column back to the record, for a step that
  // works on the record itself; Take_Back takes them up again after it.
  void Put_Back() noexcept {
    File_.Next_Byte = Next_;
    File_.Col = Col_;
  }
  void Take_Back() noexcept {
    Next_ = File_.Next_Byte;
    End_ = File_.End_Byte;
    Col_ = File_.Col;
  }

  // Step changes the record only when it returns, not when it raises.
  int Slow(int (*Step)(Text_File&)) {
    Put_Back();
    const int C = Step(File_);
    Take_Back();
    return C;
  }

  Text_File& File_;
  const unsigned char* Next_;
  const unsigned char* End_;
  Count Col_;
};

// One byte through a source of its own, for callers outside the readers.
inline int Getc(Text_File& File) { return Char_Source(File).Getc(); }

inline void Ungetc(int Character, Text_File& File) { Char_Source(File).Ungetc(Character); }

}  // namespace console
