# The Windows machine of Debian's mingw-w64 cross compiler x86_64-w64-mingw32: its row of
# MACHINES.md.
include(${CMAKE_CURRENT_LIST_DIR}/windows-machine.cmake)
skytally_windows_machine(x86_64-w64-mingw32)
