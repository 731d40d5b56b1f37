# What both Windows toolchain files set, from the processor's name as
# Windows gives it and the GNU triple of Debian's mingw-w64 cross compiler:
# the POSIX thread model, the runtime linked statically (skytally.exe needs
# no DLL beyond Windows' own), and every program run under wine.
macro(skytally_windows_machine processor triple)
  set(CMAKE_SYSTEM_NAME Windows)
  set(CMAKE_SYSTEM_PROCESSOR ${processor})
  set(CMAKE_C_COMPILER ${triple}-gcc-posix)
  set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
  set(CMAKE_RC_COMPILER ${triple}-windres)
  set(CMAKE_FIND_ROOT_PATH /usr/${triple})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
  set(CMAKE_CROSSCOMPILING_EMULATOR wine)
  # Debian's wine command starts the 32-bit loader, which hands a 64-bit
  # program on through a shell start that now and then fails ("ShellExecuteEx
  # failed"): 64-bit programs run under the 64-bit loader itself.
  if("${processor}" STREQUAL "AMD64" AND EXISTS /usr/lib/wine/wine64)
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
  endif()
endmacro()
