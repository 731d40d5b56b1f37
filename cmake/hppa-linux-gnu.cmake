# 32-bit PA-RISC Linux (Debian's port hppa, big-endian, its stack growing
# upwards), run under qemu-user, on the cross toolchain's own libraries:
# Debian's ports archive is not reachable here.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(parisc hppa-linux-gnu OWN_LIBRARIES EMULATOR qemu-hppa)
