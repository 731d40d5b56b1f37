// The Windows platform: the C runtime's streams in text mode.
#include <io.h>
#include <stdlib.h>
#include <windows.h>

#include "platform.hpp"

namespace console::platform {

bool Read_Failed(std::FILE* Stream) noexcept { return ferror(Stream) != 0; }

bool Unget_Byte(int Byte, std::FILE* Stream) noexcept { return ungetc(Byte, Stream) != EOF; }

void Clear_Error(std::FILE* Stream) noexcept { clearerr(Stream); }

// A regular file is a disk file; consoles, pipes and devices are not.
bool Is_Regular_File(std::FILE* Stream) noexcept {
  const int Descriptor = _fileno(Stream);
  if (Descriptor < 0) return false;
  const auto Handle = reinterpret_cast<HANDLE>(_get_osfhandle(Descriptor));
  return Handle != INVALID_HANDLE_VALUE && GetFileType(Handle) == FILE_TYPE_DISK;
}

// The descriptor is in text mode too, so the line end reaches it as CR LF.
bool Write_Line_End_At_Once(std::FILE* Stream) noexcept { return _write(_fileno(Stream), "\n", 1) == 1; }

void Write_Error_Byte(char Byte) noexcept { (void)_write(2, &Byte, 1); }

void Exit_At_Once(int Status) noexcept { _exit(Status); }

// Windows ends no process for a write to a closed pipe or a full disk: the
// write fails with its error number.
void Keep_Write_Failures_As_Errors() noexcept {}

}  // namespace console::platform
