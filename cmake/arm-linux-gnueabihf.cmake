# 32-bit ARM Linux with hardware floating point (Debian's armhf), run
# under qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(armv7l arm-linux-gnueabihf EMULATOR qemu-arm)
