// The Windows platform: the C runtime's descriptors. Writes go through its
// text mode, so a line end written reaches the console, pipe or file as
// CR LF. Reads take the bytes as they are, in its binary mode: the layer
// reads CR LF as one line end itself, as on every platform, and only the
// text mode's end of input at a SUB character is kept here.
#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#include <windows.h>

#include <cstring>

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

// The SUB character (Ctrl-Z): the text mode's end of input.
constexpr unsigned char End_Of_Text = 26;

void Prepare_For_Reading(int Descriptor) noexcept { (void)_setmode(Descriptor, _O_BINARY); }

long Read_Block(int Descriptor, unsigned char* Buffer, std::size_t Capacity, bool& Ended) noexcept {
  const int Got =
      _read(Descriptor, Buffer, static_cast<unsigned>(Capacity < Largest_Read ? Capacity : Largest_Read));
  if (Got <= 0) {
    Ended = Got == 0;
    return Got;
  }
  const void* const Sub = std::memchr(Buffer, End_Of_Text, static_cast<std::size_t>(Got));
  Ended = Sub != nullptr;
  return Ended ? static_cast<long>(static_cast<const unsigned char*>(Sub) - Buffer) : Got;
}

// The offset stays where the last read left it, as the runtime's own
// streams leave it, and as Windows users of the program have always seen.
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
