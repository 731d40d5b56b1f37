# 64-bit IBM Z Linux (Debian's s390x, big-endian), run under qemu-user.
# Its multiarch packages cannot be installed beside the build machine's
# here.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(s390x s390x-linux-gnu OWN_LIBRARIES EMULATOR qemu-s390x)
