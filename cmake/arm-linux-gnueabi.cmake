# 32-bit ARM Linux with software floating point (Debian's armel), cross-built
# with g++-arm-linux-gnueabi against the cross toolchain's own libraries,
# and run under qemu-user. Debian 12's multiarch packages for it cannot be
# installed beside the machine's own here, so GoogleTest is built from its
# sources and what needs GNU MPFR (the references and the fuzz targets) is
# left out.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(CMAKE_C_COMPILER arm-linux-gnueabi-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabi)
set(SKYTALLY_REFERENCES OFF CACHE BOOL "")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabi)
