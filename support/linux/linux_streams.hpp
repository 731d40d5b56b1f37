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
#include "streams.hpp"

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
class Counting_Output : public Stream_Record {
 public:
  Counting_Output() : Counting_Output(Packet_Pair()) {}
  ~Counting_Output() { close(Receiver_); }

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

 private:
  struct Ends {
    std::FILE* Writer;
    int Receiver;
  };

  static Ends Packet_Pair() {
    int Pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, Pair) != 0) std::abort();
    return {fdopen(Pair[0], "w"), Pair[1]};
  }

  explicit Counting_Output(Ends Pair)
      : Stream_Record(Pair.Writer, console::File_Mode::Out_File), Receiver_(Pair.Receiver) {}

  int Receiver_;
  std::vector<std::string> Writes_;
};

// An output record on a memory file, for outputs of any length.
class Memory_Output : public Stream_Record {
 public:
  Memory_Output() : Stream_Record(Memory_File(), console::File_Mode::Out_File) {}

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
};

// An output record on /dev/full: every write is refused with "No space
// left on device".
class Full_Output : public Stream_Record {
 public:
  Full_Output() : Stream_Record(Unbuffered(std::fopen("/dev/full", "w")), console::File_Mode::Out_File) {}
};

}  // namespace test
