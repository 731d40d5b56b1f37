# Motorola 68000 Linux (Debian's port m68k), run under qemu-user, on the
# cross toolchain's own libraries: Debian's ports archive is not reachable
# here. Its compiler keeps float arithmetic in the FPU's extended
# registers: single_rounding.cmake applies the remedy and proves it.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(m68k m68k-linux-gnu OWN_LIBRARIES EMULATOR qemu-m68k)
