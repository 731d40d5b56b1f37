// What the fuzz targets share: Text_File records over memory, and the
// check that no single input takes long.
#pragma once

#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/char_source.hpp"
#include "console/text_file.hpp"
#include "linux/linux_streams.hpp"
#include "streams.hpp"

namespace harness {

inline double Cpu_Seconds() noexcept {
  timespec T;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
  return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) * 1e-9;
}

// An input record over the bytes. Read like a regular file (form feeds
// are page marks), it is a memory file, read a block at a time; read like
// a pipe, it is a packet socket that the bytes arrive on in pieces of 1 to
// 64 bytes, each read taking one piece, so that every input also puts the
// ends of the reader's blocks at places of its own.
class Memory_Input : public test::Stream_Record {
 public:
  Memory_Input(const std::uint8_t* Data, std::size_t Size, bool Regular)
      : Stream_Record(Stream_Of(std::string(reinterpret_cast<const char*>(Data), Size), Regular),
                      console::File_Mode::In_File, &Block_) {
    File.Is_Regular_File = Regular;
  }

  // The next character a read would see, left in place.
  int Peek() {
    const int C = console::Getc(File);
    console::Ungetc(C, File);
    return C;
  }

 private:
  static std::FILE* Stream_Of(const std::string& Bytes, bool Regular) {
    return Regular ? test::Memory_File(Bytes) : In_Pieces(Bytes);
  }

  // The reading end of a packet socket holding the bytes, in pieces whose
  // lengths follow from the bytes themselves; at most 256 pieces, the last
  // taking what is left, which the socket's buffer holds without a reader.
  static std::FILE* In_Pieces(const std::string& Bytes) {
    int Ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, Ends) != 0) std::abort();
    const int Room = 1 << 20;
    setsockopt(Ends[0], SOL_SOCKET, SO_SNDBUF, &Room, sizeof Room);
    std::uint32_t Hash = 2166136261u;
    for (const char C : Bytes) Hash = (Hash ^ static_cast<unsigned char>(C)) * 16777619u;
    std::size_t At = 0;
    for (int Piece = 1; At < Bytes.size(); ++Piece) {
      Hash = Hash * 1103515245u + 12345u;
      std::size_t Length = Piece == 256 ? Bytes.size() - At : 1 + (Hash >> 16) % 64;
      if (Length > Bytes.size() - At) Length = Bytes.size() - At;
      if (send(Ends[0], Bytes.data() + At, Length, 0) != static_cast<ssize_t>(Length)) std::abort();
      At += Length;
    }
    close(Ends[0]);
    std::FILE* Stream = fdopen(Ends[1], "r");
    if (Stream == nullptr) std::abort();
    return Stream;
  }

  console::Input_Block Block_;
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
