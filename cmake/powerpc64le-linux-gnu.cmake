# 64-bit little-endian POWER Linux (Debian's ppc64el), run under qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(ppc64le powerpc64le-linux-gnu EMULATOR qemu-ppc64le)
