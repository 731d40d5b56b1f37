# 64-bit RISC-V Linux (Debian's riscv64), run under qemu-user. Debian 12
# has no multiarch packages for it.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(riscv64 riscv64-linux-gnu OWN_LIBRARIES EMULATOR qemu-riscv64)
