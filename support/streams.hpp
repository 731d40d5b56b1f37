// Text_File records for driving the readers and the writers of the text
// layer from tests, fuzz targets and benchmarks: one base that owns the
// stream, and the records over temporary files that every platform has.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/char_source.hpp"
#include "console/text_file.hpp"

namespace test {

// A temporary file back at its start, its end and error marks cleared: a
// seek that cannot fail on such a file, checked all the same.
inline void Rewind(std::FILE* Stream) {
  if (std::fseek(Stream, 0, SEEK_SET) != 0) std::abort();
  std::clearerr(Stream);
}

// A record opened over a stream that it owns and closes with itself. A
// record that reads takes the block it reads into, which outlives it.
class Stream_Record {
 public:
  Stream_Record(const Stream_Record&) = delete;
  Stream_Record& operator=(const Stream_Record&) = delete;

  console::Text_File File;

 protected:
  Stream_Record(std::FILE* Stream, console::File_Mode Mode, console::Input_Block* Block = nullptr)
      : Stream_(Stream) {
    if (Stream_ == nullptr) std::abort();
    Reopen(Mode, Block);
  }
  ~Stream_Record() { std::fclose(Stream_); }

  // A fresh record over the same stream, from where the stream stands.
  void Reopen(console::File_Mode Mode, console::Input_Block* Block = nullptr) {
    console::Open_System_File(File, Stream_, Mode, Block);
  }

  std::FILE* Stream() const noexcept { return Stream_; }

 private:
  std::FILE* Stream_;
};

// A new temporary file holding Bytes, its offset at 0.
inline std::FILE* Temporary_File(const std::string& Bytes = {}) {
  std::FILE* Stream = std::tmpfile();
  if (Stream == nullptr) std::abort();
  if (!Bytes.empty()) std::fwrite(Bytes.data(), Bytes.size(), 1, Stream);
  Rewind(Stream);
  return Stream;
}

// The stream, switched to no buffering.
inline std::FILE* Unbuffered(std::FILE* Stream) {
  if (Stream != nullptr) std::setvbuf(Stream, nullptr, _IONBF, 0);
  return Stream;
}

// An input record over a temporary regular file holding Bytes. A record
// that is not marked regular reads like a pipe or a terminal.
class Input : public Stream_Record {
 public:
  explicit Input(const std::string& Bytes, bool Regular = false)
      : Stream_Record(Temporary_File(Bytes), console::File_Mode::In_File, &Block_) {
    File.Is_Regular_File = Regular;
  }

  // Everything not yet read, through the character source.
  std::string Rest() {
    std::string Left;
    for (int C = console::Getc(File); C != console::End_Of_Input; C = console::Getc(File)) {
      Left.push_back(static_cast<char>(C));
    }
    return Left;
  }

 private:
  console::Input_Block Block_;
};

// An output record over an unbuffered temporary file.
class Output : public Stream_Record {
 public:
  Output() : Stream_Record(Unbuffered(Temporary_File()), console::File_Mode::Out_File) {}

  std::string Bytes() {
    std::string All;
    Rewind(Stream());
    for (int C = std::fgetc(Stream()); C != EOF; C = std::fgetc(Stream()))
      All.push_back(static_cast<char>(C));
    std::fseek(Stream(), 0, SEEK_END);
    return All;
  }
};

}  // namespace test
