// The Windows platform: the C runtime's descriptors in text mode. A line
// end written reaches the console, pipe or file as CR LF, and CR LF read
// comes in as one line end.
#include <errno.h>
#include <io.h>
#include <stdlib.h>
#include <windows.h>

#include "platform.hpp"

namespace console::platform {

int Descriptor_Of(std::FILE* Stream) noexcept { return _fileno(Stream); }

// A regular file is a disk file; consoles, pipes and devices are not.
bool Is_Regular_File(int Descriptor) noexcept {
  if (Descriptor < 0) return false;
  const auto Handle = reinterpret_cast<HANDLE>(_get_osfhandle(Descriptor));
  return Handle != INVALID_HANDLE_VALUE && GetFileType(Handle) == FILE_TYPE_DISK;
}

// At most what the runtime's own streams ask for at a time: a console
// refuses reads far larger than that on some versions of Windows.
constexpr std::size_t Largest_Read = 4096;

long Read_Block(int Descriptor, unsigned char* Buffer, std::size_t Capacity) noexcept {
  return _read(Descriptor, Buffer, static_cast<unsigned>(Capacity < Largest_Read ? Capacity : Largest_Read));
}

// Text mode reads CR LF as one byte, so a count of bytes read says nothing
// exact about the file offset; the offset stays where the last read left
// it, as the runtime's own streams leave it.
void Give_Back(int, std::size_t) noexcept {}

bool Write_Rest(int Descriptor, const char* Block, std::size_t Length, long Put) noexcept {
  for (;;) {
    if (Put < 0) return false;
    if (Put == 0) {  // a device that takes nothing would be asked for ever
      errno = EIO;
      return false;
    }
    Block += Put;
    Length -= static_cast<std::size_t>(Put);
    if (Length == 0) return true;
    Put = _write(Descriptor, Block,
                 static_cast<unsigned>(Length < Largest_Transfer ? Length : Largest_Transfer));
  }
}

void Write_Error_Byte(char Byte) noexcept { (void)_write(2, &Byte, 1); }

void Exit_At_Once(int Status) noexcept { _exit(Status); }

// Windows ends no process for a write to a closed pipe or a full disk: the
// write fails with its error number.
void Keep_Write_Failures_As_Errors() noexcept {}

}  // namespace console::platform
