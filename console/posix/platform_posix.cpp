// The POSIX platform: file descriptors and the calls POSIX defines for
// them, nothing beyond.
#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform.hpp"

namespace console::platform {

int Descriptor_Of(std::FILE* Stream) noexcept { return fileno(Stream); }

bool Is_Regular_File(int Descriptor) noexcept {
  struct stat Info;
  return Descriptor >= 0 && fstat(Descriptor, &Info) == 0 && S_ISREG(Info.st_mode);
}

// A descriptor gives its bytes as they are.
void Prepare_For_Reading(int) noexcept {}

long Read_Block(int Descriptor, unsigned char* Buffer, std::size_t Capacity, bool& Ended) noexcept {
  ssize_t Got;
  do {
    Got = read(Descriptor, Buffer, Capacity);
  } while (Got < 0 && errno == EINTR);
  Ended = Got == 0;
  return static_cast<long>(Got);
}

void Give_Back(int Descriptor, std::size_t Unused) noexcept {
  if (Unused != 0) (void)lseek(Descriptor, -static_cast<off_t>(Unused), SEEK_CUR);
}

bool Write_Rest(int Descriptor, const char* Block, std::size_t Length, long Put) noexcept {
  for (;;) {
    if (Put < 0) {
      if (errno != EINTR) return false;
    } else if (Put == 0) {  // a device that takes nothing would be asked for ever
      errno = EIO;
      return false;
    } else {
      Block += Put;
      Length -= static_cast<std::size_t>(Put);
      if (Length == 0) return true;
    }
    Put = write(Descriptor, Block, Length);
  }
}

void Write_Error_Byte(char Byte) noexcept {
  const ssize_t Ignored = write(STDERR_FILENO, &Byte, 1);
  (void)Ignored;
}

void Exit_At_Once(int Status) noexcept { _exit(Status); }

void Keep_Write_Failures_As_Errors() noexcept {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

}  // namespace console::platform
