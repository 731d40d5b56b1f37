# 64-bit little-endian MIPS Linux (Debian's mips64el), cross-built with Debian's g++-mips64el-linux-gnuabi64
# against the cross toolchain's own libraries, and run under qemu-user.
# Debian 12's multiarch packages for it cannot be installed beside the
# machine's own here, so GoogleTest is built from its sources and what
# needs GNU MPFR (the references and the fuzz targets) is left out.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(CMAKE_C_COMPILER mips64el-linux-gnuabi64-gcc)
set(CMAKE_CXX_COMPILER mips64el-linux-gnuabi64-g++)
set(CMAKE_LIBRARY_ARCHITECTURE mips64el-linux-gnuabi64)
set(SKYTALLY_REFERENCES OFF CACHE BOOL "")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mips64el -L /usr/mips64el-linux-gnuabi64)
