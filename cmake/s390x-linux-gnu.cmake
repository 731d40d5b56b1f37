# 64-bit IBM Z Linux (Debian's s390x, big-endian), run under qemu-user,
# with a root of Debian's packages for it: its multiarch packages
# cannot be installed beside the build machine's here.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(s390x s390x-linux-gnu DEBIAN_ROOT EMULATOR qemu-s390x)
