# The Linux machine of Debian's cross compiler sh4-linux-gnu: its row of MACHINES.md.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(sh4-linux-gnu)
