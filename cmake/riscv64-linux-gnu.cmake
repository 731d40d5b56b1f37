# 64-bit RISC-V Linux (Debian's riscv64), run under qemu-user, on Debian's
# multiarch libraries. riscv64 is a release architecture from Debian 13 on:
# Debian 12 has no riscv64 packages, and Debian 13's need a newer C library
# than Debian 12's cross compiler builds with. So the machine that builds
# it is Debian 13 or later, with `dpkg --add-architecture riscv64` (CI's is
# a fresh Debian 13 root, .ci/machine-in-root).
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(riscv64 riscv64-linux-gnu EMULATOR qemu-riscv64)
