# 64-bit Windows (Debian's g++-mingw-w64-x86-64), run under wine.
include(${CMAKE_CURRENT_LIST_DIR}/windows-machine.cmake)
skytally_windows_machine(AMD64 x86_64-w64-mingw32)
