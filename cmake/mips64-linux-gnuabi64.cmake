# The Linux machine of Debian's cross compiler mips64-linux-gnuabi64: its row of MACHINES.md.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(mips64-linux-gnuabi64)
