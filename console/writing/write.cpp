/*
 * Failure path of Write_Buf; errno must still be the write's.
 */
#include "write.hpp"

#include <cerrno>
#include <cstring>

#include "console/errors.hpp"

namespace console {

void Write_Failed() { Raise(Error_Kind::DEVICE_ERROR, std::strerror(errno)); }

}  // namespace console
