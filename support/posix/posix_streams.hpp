// Output records that only the C library of Linux can make: one that keeps
// every platform write apart (a cookie stream), and one on /dev/full.
#pragma once

#include <stdio.h>
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/text_file.hpp"

namespace test {

// An unbuffered output record that keeps every platform write apart, so a
// test sees how many writes each operation made and what each carried.
class Counting_Output {
 public:
  Counting_Output() {
    cookie_io_functions_t Functions{};
    Functions.write = [](void* Self, const char* Buf, std::size_t Size) -> ssize_t {
      static_cast<Counting_Output*>(Self)->Writes.emplace_back(Buf, Size);
      return static_cast<ssize_t>(Size);
    };
    Stream_ = fopencookie(this, "w", Functions);
    std::setvbuf(Stream_, nullptr, _IONBF, 0);
    console::Open_System_File(File, Stream_, console::File_Mode::Out_File);
  }
  ~Counting_Output() { std::fclose(Stream_); }
  Counting_Output(const Counting_Output&) = delete;
  Counting_Output& operator=(const Counting_Output&) = delete;

  std::string Bytes() const {
    std::string All;
    for (const auto& W : Writes) All += W;
    return All;
  }

  console::Text_File File;
  std::vector<std::string> Writes;

 private:
  std::FILE* Stream_;
};

// An unbuffered output record on /dev/full: every write is refused with
// "No space left on device".
class Full_Output {
 public:
  Full_Output() {
    Stream_ = std::fopen("/dev/full", "w");
    if (Stream_ == nullptr) std::abort();
    std::setvbuf(Stream_, nullptr, _IONBF, 0);
    console::Open_System_File(File, Stream_, console::File_Mode::Out_File);
  }
  ~Full_Output() { std::fclose(Stream_); }
  Full_Output(const Full_Output&) = delete;
  Full_Output& operator=(const Full_Output&) = delete;

  bool Error_Indicator() const { return std::ferror(Stream_) != 0; }

  console::Text_File File;

 private:
  std::FILE* Stream_;
};

}  // namespace test
