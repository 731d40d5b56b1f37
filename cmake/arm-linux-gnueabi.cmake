# 32-bit ARM Linux with software floating point and no atomic
# instructions (Debian's armel), run under qemu-user, with a root of
# Debian's packages for it: its multiarch packages cannot be installed
# beside the build machine's here.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(armv5tel arm-linux-gnueabi DEBIAN_ROOT EMULATOR qemu-arm)
