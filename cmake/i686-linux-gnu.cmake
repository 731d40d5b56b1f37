# 32-bit x86 Linux (Debian's i386), cross-built with g++-i686-linux-gnu,
# which unlike g++-multilib co-installs with the other cross compilers; the
# programs run natively on an x86-64 kernel.
include(${CMAKE_CURRENT_LIST_DIR}/linux-machine.cmake)
skytally_linux_machine(i686 i686-linux-gnu MULTIARCH i386-linux-gnu)
