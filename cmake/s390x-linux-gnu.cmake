# 64-bit IBM Z Linux (Debian's s390x, big-endian), cross-built with Debian's g++-s390x-linux-gnu
# against the cross toolchain's own libraries, and run under qemu-user.
# Debian 12's multiarch packages for it cannot be installed beside the
# machine's own here, so GoogleTest is built from its sources and what
# needs GNU MPFR (the references and the fuzz targets) is left out.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
set(SKYTALLY_REFERENCES OFF CACHE BOOL "")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
