# 64-bit little-endian MIPS Linux (Debian's mips64el), run under
# qemu-user, with a root of Debian's packages for it: its multiarch
# packages cannot be installed beside the build machine's here.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(mips64el mips64el-linux-gnuabi64 DEBIAN_ROOT EMULATOR qemu-mips64el)
