# 32-bit little-endian MIPS Linux (Debian's mipsel), run under qemu-user,
# with a root of Debian's packages for it: its multiarch packages
# cannot be installed beside the build machine's here. It has neither the
# x87 unit nor 128-bit integers: the software format in 64-bit words.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(mipsel mipsel-linux-gnu DEBIAN_ROOT EMULATOR qemu-mipsel)
