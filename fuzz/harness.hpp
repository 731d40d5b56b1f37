// What the fuzz targets share: Text_File records over memory, and the
// check that no single input takes long.
#pragma once

#include <time.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/char_source.hpp"
#include "console/text_file.hpp"
#include "streams.hpp"

namespace harness {

inline double Cpu_Seconds() noexcept {
  timespec T;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
  return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) * 1e-9;
}

// An input record over a copy of the bytes; Regular says whether it reads
// like a regular file (form feeds are page marks) or like a pipe.
class Memory_Input {
 public:
  Memory_Input(const std::uint8_t* Data, std::size_t Size, bool Regular)
      : Bytes_(reinterpret_cast<const char*>(Data), Size) {
    Stream_ = Size == 0 ? std::fopen("/dev/null", "r") : fmemopen(Bytes_.data(), Size, "r");
    if (Stream_ == nullptr) std::abort();
    console::Open_System_File(File, Stream_, "*fuzz-input", console::File_Mode::In_File);
    File.Is_Regular_File = Regular;
  }
  ~Memory_Input() { std::fclose(Stream_); }
  Memory_Input(const Memory_Input&) = delete;
  Memory_Input& operator=(const Memory_Input&) = delete;

  // The next character a read would see, left in place.
  int Peek() {
    const int C = console::Getc(File);
    console::Ungetc(C, File);
    return C;
  }

  console::Text_File File;

 private:
  std::string Bytes_;
  std::FILE* Stream_;
};

// The output record: test::Counting_Output, which collects what is written.
using Memory_Output = test::Counting_Output;

// Runs one input through a target's check. In the fuzzing build it also
// stops the process when the input takes more than 10 ms of CPU time, on
// three runs in a row (a slow input is slow every time; a page fault storm
// or a cold cache is not). Replays under sanitizers skip the timing.
template <typename Check>
int Run(Check&& Body, const std::uint8_t* Data, std::size_t Size) {
#ifdef SKYTALLY_FUZZ_TIMING
  for (int Attempt = 0; Attempt < 3; ++Attempt) {
    const double Start = Cpu_Seconds();
    Body(Data, Size);
    const double Elapsed = Cpu_Seconds() - Start;
    if (Elapsed <= 0.010) return 0;
    std::fprintf(stderr, "one input took %.1f ms\n", Elapsed * 1e3);
  }
  std::abort();
#else
  Body(Data, Size);
  return 0;
#endif
}

// A failed oracle: says what and stops.
[[noreturn]] inline void Fail(const char* What, const std::string& Detail) {
  std::fprintf(stderr, "oracle failed: %s: %s\n", What, Detail.c_str());
  std::abort();
}

}  // namespace harness
