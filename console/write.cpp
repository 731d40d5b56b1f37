/*
 * Refuses a null or input handle before a writer uses it, and raises a failed write as
 * DEVICE_ERROR from errno.
 */
#include "write.hpp"

#include <cerrno>
#include <cstring>

#include "console/errors.hpp"

namespace console {

Text_File& Check_Write_Status(File_Type File) {
  if (File == nullptr) Raise(Error_Kind::STATUS_ERROR, "file not open");
  if (File->Mode == File_Mode::In_File) Raise(Error_Kind::MODE_ERROR, "file not writable");
  return *File;
}

void Write_Failed() { Raise(Error_Kind::DEVICE_ERROR, std::strerror(errno)); }

}  // namespace console
