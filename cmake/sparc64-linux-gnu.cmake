# 64-bit SPARC Linux (Debian's port sparc64, big-endian, strict
# alignment), run under qemu-user, on the cross toolchain's own libraries:
# Debian's ports archive is not reachable here.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(sparc64 sparc64-linux-gnu OWN_LIBRARIES EMULATOR qemu-sparc64)
