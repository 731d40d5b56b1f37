# 64-bit RISC-V Linux (Debian's riscv64), cross-built with Debian's g++-riscv64-linux-gnu
# against the cross toolchain's own libraries, and run under qemu-user.
# Debian 12's multiarch packages for it cannot be installed beside the
# machine's own here, so GoogleTest is built from its sources and what
# needs GNU MPFR (the references and the fuzz targets) is left out.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CMAKE_C_COMPILER riscv64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER riscv64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE riscv64-linux-gnu)
set(SKYTALLY_REFERENCES OFF CACHE BOOL "")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/riscv64-linux-gnu)
