# 64-bit big-endian POWER Linux (Debian's port ppc64), run under qemu-user,
# on the cross toolchain's own libraries: Debian's ports archive is not
# reachable here.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(ppc64 powerpc64-linux-gnu OWN_LIBRARIES EMULATOR qemu-ppc64)
