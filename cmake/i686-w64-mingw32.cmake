# 32-bit Windows (Debian's g++-mingw-w64-i686), run under wine.
include(${CMAKE_CURRENT_LIST_DIR}/windows-machine.cmake)
skytally_windows_machine(x86 i686-w64-mingw32)
