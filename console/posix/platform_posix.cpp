// The POSIX platform: Linux and the C library's streams.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform.hpp"

namespace console::platform {

bool Read_Failed(std::FILE* Stream) noexcept { return ferror_unlocked(Stream) != 0; }

bool Unget_Byte(int Byte, std::FILE* Stream) noexcept { return ungetc(Byte, Stream) != EOF; }

void Clear_Error(std::FILE* Stream) noexcept { clearerr_unlocked(Stream); }

bool Is_Regular_File(std::FILE* Stream) noexcept {
  const int Descriptor = fileno(Stream);
  struct stat Info;
  return Descriptor >= 0 && fstat(Descriptor, &Info) == 0 && S_ISREG(Info.st_mode);
}

bool Write_Line_End_At_Once(std::FILE* Stream) noexcept { return write(fileno(Stream), "\n", 1) == 1; }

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
