# 64-bit little-endian POWER Linux (Debian's ppc64el), cross-built with
# g++-powerpc64le-linux-gnu against the ppc64el multiarch libraries, and
# run under qemu-user with those libraries: the cross toolchain's own C
# library (Debian 12's libc6-ppc64el-cross) aborts every program under the
# emulator with "stack smashing detected".
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_C_COMPILER powerpc64le-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE powerpc64le-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le -L /)
