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
#include "posix_streams.hpp"
#include "streams.hpp"

namespace harness {

inline double Cpu_Seconds() noexcept {
  timespec T;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
  return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) * 1e-9;
}

// An input record over a memory file holding the bytes; Regular says
// whether it reads like a regular file (form feeds are page marks) or like
// a pipe.
class Memory_Input {
 public:
  Memory_Input(const std::uint8_t* Data, std::size_t Size, bool Regular)
      : Stream_(test::Memory_File(std::string(reinterpret_cast<const char*>(Data), Size))) {
    console::Open_System_File(File, Stream_, console::File_Mode::In_File, &Block_);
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
  console::Input_Block Block_;
  std::FILE* Stream_;
};

// The output record: a memory file, which collects what is written.
using Memory_Output = test::Memory_Output;

// The CPU time that the text layer itself took for the current input: the
// references, far slower than the layer where a value takes many steps to
// settle, do not count.
inline double& Layer_Seconds() noexcept {
  static double Seconds = 0;
  return Seconds;
}

// Runs a call into the layer, counting its time (also when it raises).
template <typename Call>
decltype(auto) Timed(Call&& Work) {
#ifdef SKYTALLY_FUZZ_TIMING
  struct Clock {
    double Start = Cpu_Seconds();
    ~Clock() { Layer_Seconds() += Cpu_Seconds() - Start; }
  } Running;
#endif
  return Work();
}

// Runs one input through a target's check. In the fuzzing build it also
// stops the process when the layer takes more than 10 ms of CPU time for
// the input, on three runs in a row (a slow input is slow every time; a
// page fault storm or a cold cache is not). Replays under sanitizers skip
// the timing.
template <typename Check>
int Run(Check&& Body, const std::uint8_t* Data, std::size_t Size) {
#ifdef SKYTALLY_FUZZ_TIMING
  for (int Attempt = 0; Attempt < 3; ++Attempt) {
    Layer_Seconds() = 0;
    Body(Data, Size);
    const double Elapsed = Layer_Seconds();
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
