# What every Linux toolchain file sets, from the machine's row of
# MACHINES.md (machines.cmake), named by the GNU triple of Debian's cross
# compiler for it: the processor's name, Debian's name for the machine
# (the package's architecture), the emulator its programs run under, and
# where its libraries come from:
#
# - multiarch: Debian's multiarch libraries for the machine, in the folder
#   the row names or else in the triple's, which the programs run with under
#   the emulator (-L /), not with the cross toolchains' own C libraries,
#   which fail under the emulator on some machines (MACHINES.md says how).
# - root: a root of Debian's packages for the machine, fetched before
#   configuring by tools/debian-root into its folder ARCH-SUITE in the place
#   SKYTALLY_DEBIAN_ROOT names (the build folder's debian-root unless
#   given): for a machine whose multiarch packages cannot be installed
#   beside the build machine's. The cross compiler keeps its own C library
#   and C++ runtime to build with, so the root is of the build machine's
#   own Debian release (its VERSION_CODENAME), whose packages are of the
#   same versions: SKYTALLY_DEBIAN_SUITE names another (sid, where the
#   codename is the coming release's). GoogleTest, MPFR and GMP come from
#   the root, the programs run with the root's libraries, and the package's
#   dependencies are computed from the root's symbols files. A release
#   without the machine (Debian 13 has no mips64el and no mipsel) has a
#   root of nothing but its stamp: the machine is then built on its own
#   toolchain's libraries. Configuring never fetches a root: a missing one
#   stops it with the command that fetches it.
# - own toolchain's: the cross toolchain's own libraries, for a machine
#   whose packages the reachable archive does not have (Debian's ports,
#   and architectures of no Debian release, such as big-endian mips):
#   there GoogleTest is built from its sources, and what needs GNU MPFR
#   (the references and the fuzz targets) is left out.
include(${CMAKE_CURRENT_LIST_DIR}/machines.cmake)
get_filename_component(skytally_debian_root_command ${CMAKE_CURRENT_LIST_DIR}/../tools/debian-root ABSOLUTE)

# The root of Debian's packages for the machine, as tools/debian-root made
# it, into machine_debian_root: empty if the suite has no such machine.
macro(skytally_linux_machine_root)
  # The root's place reaches the compiler checks' projects too, which
  # find the root there whole.
  if(NOT SKYTALLY_DEBIAN_ROOT)
    set(SKYTALLY_DEBIAN_ROOT ${CMAKE_BINARY_DIR}/debian-root)
  endif()
  if(NOT SKYTALLY_DEBIAN_SUITE)
    file(STRINGS /etc/os-release machine_codename REGEX "^VERSION_CODENAME=")
    string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" SKYTALLY_DEBIAN_SUITE "${machine_codename}")
    if(NOT SKYTALLY_DEBIAN_SUITE)
      message(FATAL_ERROR "the Debian root: /etc/os-release names no Debian release; name the one of the cross "
                          "compiler with -DSKYTALLY_DEBIAN_SUITE=SUITE")
    endif()
  endif()
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SKYTALLY_DEBIAN_ROOT SKYTALLY_DEBIAN_SUITE)
  set(machine_debian_root ${SKYTALLY_DEBIAN_ROOT}/${SKYTALLY_DEBIAN_ARCH}-${SKYTALLY_DEBIAN_SUITE})
  if(NOT EXISTS ${machine_debian_root}/complete)
    message(FATAL_ERROR "There is no root of Debian ${SKYTALLY_DEBIAN_SUITE}'s packages for ${SKYTALLY_DEBIAN_ARCH} "
                        "in ${SKYTALLY_DEBIAN_ROOT}: run `${skytally_debian_root_command} ${SKYTALLY_DEBIAN_ARCH} "
                        "${SKYTALLY_DEBIAN_SUITE} ${SKYTALLY_DEBIAN_ROOT}` first.")
  endif()
  file(READ ${machine_debian_root}/complete machine_stamp)
  if(machine_stamp MATCHES ": no such architecture in the archive$")
    set(machine_debian_root "")
  endif()
endmacro()

# The root's headers and libraries found before any other, its libraries
# given to the linker for the libraries they need in turn, and the C
# library's folders given to dpkg-shlibdeps, which reads its symbols file
# there: the program needs no other library.
macro(skytally_linux_machine_use_root)
  set(machine_root ${machine_debian_root}/sysroot)
  set(CMAKE_FIND_ROOT_PATH ${machine_root})
  set(machine_libraries ${machine_root}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
  set(CMAKE_C_FLAGS_INIT "-idirafter ${machine_root}/usr/include/${CMAKE_LIBRARY_ARCHITECTURE}")
  set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
  set(CMAKE_EXE_LINKER_FLAGS_INIT
      "-Wl,-rpath-link,${machine_libraries}:${machine_root}/lib/${CMAKE_LIBRARY_ARCHITECTURE}")
  set(SKYTALLY_SHLIBDEPS_DIRS ${machine_debian_root}/packages/libc6/lib/${CMAKE_LIBRARY_ARCHITECTURE}
                              ${machine_debian_root}/packages/libc6/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
endmacro()

macro(skytally_linux_machine triple)
  skytally_machine_row(${triple} machine)
  set(SKYTALLY_MACHINE ${triple})
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${machine_processor})
  set(CMAKE_C_COMPILER ${triple}-gcc)
  set(CMAKE_CXX_COMPILER ${triple}-g++)
  if(machine_libraries MATCHES "^multiarch \\((.+)\\)$")
    set(CMAKE_LIBRARY_ARCHITECTURE ${CMAKE_MATCH_1})
  else()
    set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
  endif()
  set(SKYTALLY_DEBIAN_ARCH ${machine_debian})
  set(machine_root /)
  set(machine_own_libraries OFF)
  if(machine_libraries STREQUAL "root")
    skytally_linux_machine_root()
    if(machine_debian_root)
      skytally_linux_machine_use_root()
    else()
      # The release has no such machine: built as on a release that has none.
      set(machine_own_libraries ON)
    endif()
  elseif(machine_libraries STREQUAL "own toolchain's")
    set(machine_own_libraries ON)
  endif()
  if(machine_own_libraries)
    set(SKYTALLY_REFERENCES OFF CACHE BOOL "")
    set(SKYTALLY_OWN_LIBRARIES ON CACHE INTERNAL "The cross toolchain's own libraries, which are no Debian packages")
    set(machine_root /usr/${triple})
  endif()
  if(NOT machine_emulator STREQUAL "none")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${machine_emulator} -L ${machine_root})
  endif()
endmacro()
