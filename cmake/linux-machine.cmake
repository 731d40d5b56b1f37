# What every Linux toolchain file sets, from the machine's processor name
# and the GNU triple of Debian's cross compiler for it.
#
# The libraries are Debian's multiarch ones for the machine (MULTIARCH names
# them where that differs from the triple), and the programs run under the
# qemu-user program EMULATOR where the machine needs one, with those
# libraries (-L /): under the emulator, the cross toolchains' own C
# libraries fail on some machines (on arm64 no second thread starts, on
# ppc64el every program aborts with "stack smashing detected").
#
# OWN_LIBRARIES takes the cross toolchain's own libraries instead, for a
# machine whose multiarch packages cannot be installed beside the build
# machine's: there GoogleTest is built from its sources, and what needs
# GNU MPFR (the references and the fuzz targets) is left out.
macro(skytally_linux_machine processor triple)
  cmake_parse_arguments(machine "OWN_LIBRARIES" "MULTIARCH;EMULATOR" "" ${ARGN})
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${processor})
  set(CMAKE_C_COMPILER ${triple}-gcc)
  set(CMAKE_CXX_COMPILER ${triple}-g++)
  if(machine_MULTIARCH)
    set(CMAKE_LIBRARY_ARCHITECTURE ${machine_MULTIARCH})
  else()
    set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
  endif()
  set(machine_root /)
  if(machine_OWN_LIBRARIES)
    set(SKYTALLY_REFERENCES OFF CACHE BOOL "")
    set(machine_root /usr/${triple})
  endif()
  if(machine_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${machine_EMULATOR} -L ${machine_root})
  endif()
endmacro()
