# DEC Alpha Linux (Debian's port alpha), run under qemu-user, on the cross
# toolchain's own libraries: Debian's ports archive is not reachable here.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(alpha alpha-linux-gnu OWN_LIBRARIES EMULATOR qemu-alpha)
