# The Windows machine of Debian's mingw-w64 cross compiler i686-w64-mingw32: its row of
# MACHINES.md.
include(${CMAKE_CURRENT_LIST_DIR}/windows-machine.cmake)
skytally_windows_machine(i686-w64-mingw32)
