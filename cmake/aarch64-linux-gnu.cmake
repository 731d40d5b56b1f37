# 64-bit ARM Linux (Debian's arm64), run under qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(aarch64 aarch64-linux-gnu EMULATOR qemu-aarch64)
