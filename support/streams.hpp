// Text_File records over temporary files, for driving the readers and the
// writers of the text layer from tests.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/char_source.hpp"
#include "console/text_file.hpp"

namespace test {

// An input record over a temporary regular file holding Bytes. A record
// that is not marked regular reads like a pipe or a terminal.
class Input {
 public:
  explicit Input(const std::string& Bytes, bool Regular = false) {
    Stream_ = std::tmpfile();
    if (!Bytes.empty()) std::fwrite(Bytes.data(), Bytes.size(), 1, Stream_);
    std::rewind(Stream_);
    console::Open_System_File(File, Stream_, console::File_Mode::In_File, &Block_);
    File.Is_Regular_File = Regular;
  }
  ~Input() { std::fclose(Stream_); }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Everything not yet read, through the character source.
  std::string Rest() {
    std::string Left;
    for (int C = console::Getc(File); C != console::End_Of_Input; C = console::Getc(File)) {
      Left.push_back(static_cast<char>(C));
    }
    return Left;
  }

  console::Text_File File;

 private:
  console::Input_Block Block_;
  std::FILE* Stream_;
};

// An output record over an unbuffered temporary file.
class Output {
 public:
  Output() {
    Stream_ = std::tmpfile();
    std::setvbuf(Stream_, nullptr, _IONBF, 0);
    console::Open_System_File(File, Stream_, console::File_Mode::Out_File);
  }
  ~Output() { std::fclose(Stream_); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  std::string Bytes() {
    std::string All;
    std::rewind(Stream_);
    for (int C = std::fgetc(Stream_); C != EOF; C = std::fgetc(Stream_)) All.push_back(static_cast<char>(C));
    std::fseek(Stream_, 0, SEEK_END);
    return All;
  }

  console::Text_File File;

 private:
  std::FILE* Stream_;
};

}  // namespace test
