# What both Windows toolchain files set, from the machine's row of
# MACHINES.md (machines.cmake), named by the GNU triple of Debian's
# mingw-w64 cross compiler: the processor's name as Windows gives it, the
# POSIX thread model, the runtime linked statically (skytally.exe needs
# no DLL beyond Windows' own), and every program run under wine.
include(${CMAKE_CURRENT_LIST_DIR}/machines.cmake)

macro(skytally_windows_machine triple)
  skytally_machine_row(${triple} machine)
  set(SKYTALLY_MACHINE ${triple})
  set(CMAKE_SYSTEM_NAME Windows)
  set(CMAKE_SYSTEM_PROCESSOR ${machine_processor})
  set(CMAKE_C_COMPILER ${triple}-gcc-posix)
  set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
  set(CMAKE_RC_COMPILER ${triple}-windres)
  set(CMAKE_FIND_ROOT_PATH /usr/${triple})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${machine_emulator})
  # Debian's wine command starts the 32-bit loader, which hands a 64-bit
  # program on through a shell start that now and then fails ("ShellExecuteEx
  # failed"): 64-bit programs run under the 64-bit loader itself.
  if("${machine_processor}" STREQUAL "AMD64" AND EXISTS /usr/lib/wine/wine64)
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
  endif()
endmacro()
