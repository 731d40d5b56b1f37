# The Linux machine of Debian's cross compiler arm-linux-gnueabihf: its row of MACHINES.md.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(arm-linux-gnueabihf)
