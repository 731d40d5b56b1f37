# 64-bit ARM Linux, cross-built with Debian's g++-aarch64-linux-gnu against
# the arm64 multiarch libraries, and run under qemu-user with those
# libraries: under the emulator, the cross toolchain's own C library
# (Debian 12's libc6-arm64-cross) never starts a second thread.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
