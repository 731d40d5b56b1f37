// Records that only Linux can make: an output that keeps every write
// apart (one end of a packet socket pair), outputs and inputs in memory
// (memory files), and an output on /dev/full.
#pragma once

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/text_file.hpp"

namespace test {

// A stream over a new memory file holding Bytes, its offset at 0.
inline std::FILE* Memory_File(const std::string& Bytes = {}) {
  const int Descriptor = memfd_create("test", 0);
  if (Descriptor < 0) std::abort();
  if (!Bytes.empty() && write(Descriptor, Bytes.data(), Bytes.size()) != static_cast<ssize_t>(Bytes.size())) {
    std::abort();
  }
  lseek(Descriptor, 0, SEEK_SET);
  std::FILE* Stream = fdopen(Descriptor, Bytes.empty() ? "w+" : "r");
  if (Stream == nullptr) std::abort();
  return Stream;
}

// An output record on a packet socket: the other end receives every write
// as one packet, so a test sees how many writes each operation made and
// what each carried.
class Counting_Output {
 public:
  Counting_Output() {
    int Ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, Ends) != 0) std::abort();
    Receiver_ = Ends[1];
    Stream_ = fdopen(Ends[0], "w");
    if (Stream_ == nullptr) std::abort();
    console::Open_System_File(File, Stream_, console::File_Mode::Out_File);
  }
  ~Counting_Output() {
    std::fclose(Stream_);
    close(Receiver_);
  }
  Counting_Output(const Counting_Output&) = delete;
  Counting_Output& operator=(const Counting_Output&) = delete;

  // Every write so far, one string each.
  const std::vector<std::string>& Writes() {
    static char Packet[1 << 16];
    for (;;) {
      const ssize_t Got = recv(Receiver_, Packet, sizeof Packet, MSG_DONTWAIT);
      if (Got < 0) break;
      Writes_.emplace_back(Packet, static_cast<std::size_t>(Got));
    }
    return Writes_;
  }

  std::string Bytes() {
    std::string All;
    for (const auto& W : Writes()) All += W;
    return All;
  }

  console::Text_File File;

 private:
  std::FILE* Stream_;
  int Receiver_;
  std::vector<std::string> Writes_;
};

// An output record on a memory file, for outputs of any length.
class Memory_Output {
 public:
  Memory_Output() : Stream_(Memory_File()) {
    console::Open_System_File(File, Stream_, console::File_Mode::Out_File);
  }
  ~Memory_Output() { std::fclose(Stream_); }
  Memory_Output(const Memory_Output&) = delete;
  Memory_Output& operator=(const Memory_Output&) = delete;

  std::string Bytes() const {
    std::string All;
    char Chunk[4096];
    for (off_t At = 0;;) {
      const ssize_t Got = pread(File.Descriptor, Chunk, sizeof Chunk, At);
      if (Got <= 0) break;
      All.append(Chunk, static_cast<std::size_t>(Got));
      At += Got;
    }
    return All;
  }

  console::Text_File File;

 private:
  std::FILE* Stream_;
};

// An output record on /dev/full: every write is refused with "No space
// left on device".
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

  console::Text_File File;

 private:
  std::FILE* Stream_;
};

}  // namespace test
