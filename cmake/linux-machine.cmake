# What every Linux toolchain file sets, from the machine's processor name
# and the GNU triple of Debian's cross compiler for it.
#
# The libraries are Debian's multiarch ones for the machine (MULTIARCH names
# them where that differs from the triple), and the programs run under the
# qemu-user program EMULATOR where the machine needs one, with those
# libraries (-L /), not with the cross toolchains' own C libraries, which
# fail under the emulator on some machines (the README's Platforms notes
# say how).
#
# DEBIAN_ROOT takes them instead from a root of Debian's packages for the
# machine (debian-root.cmake), in a folder of its own, ARCH-SUITE, in the
# build folder's debian-root or in the place that SKYTALLY_DEBIAN_ROOT
# names: for a machine whose multiarch packages cannot be installed beside
# the build machine's. The cross compiler keeps its own C library and C++
# runtime to build with, so the root is of the build machine's own Debian
# release (its VERSION_CODENAME), whose packages are of the same versions:
# SKYTALLY_DEBIAN_SUITE names another (sid, where the codename is the
# coming release's). GoogleTest, MPFR and GMP come from the root, the
# programs run with the root's libraries, and the package's dependencies
# are computed from the root's symbols files. A release without the
# machine (Debian 13 has no mips64el and no mipsel) gives no root: the
# machine is then built as OWN_LIBRARIES says.
#
# OWN_LIBRARIES takes the cross toolchain's own libraries, for a machine
# whose packages the reachable archive does not have (Debian's ports):
# there GoogleTest is built from its sources, and what needs GNU MPFR (the
# references and the fuzz targets) is left out.
macro(skytally_linux_machine processor triple)
  cmake_parse_arguments(machine "OWN_LIBRARIES;DEBIAN_ROOT" "MULTIARCH;EMULATOR" "" ${ARGN})
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${processor})
  set(CMAKE_C_COMPILER ${triple}-gcc)
  set(CMAKE_CXX_COMPILER ${triple}-g++)
  if(machine_MULTIARCH)
    set(CMAKE_LIBRARY_ARCHITECTURE ${machine_MULTIARCH})
  else()
    set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
  endif()
  # Debian's name for the machine, where dpkg-dev is installed: the
  # package's architecture, and the root's.
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE SKYTALLY_DEBIAN_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(machine_root /)
  set(machine_own_libraries ${machine_OWN_LIBRARIES})
  if(machine_DEBIAN_ROOT)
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
    include(${CMAKE_CURRENT_LIST_DIR}/debian-root.cmake)
    if(NOT SKYTALLY_DEBIAN_ARCH)
      message(FATAL_ERROR "the Debian root: dpkg-architecture (dpkg-dev) names no Debian machine for "
                          "${CMAKE_LIBRARY_ARCHITECTURE}")
    endif()
    skytally_debian_root(${SKYTALLY_DEBIAN_ARCH} ${SKYTALLY_DEBIAN_SUITE} ${SKYTALLY_DEBIAN_ROOT} machine_debian_root)
  endif()
  if(machine_DEBIAN_ROOT AND NOT machine_debian_root)
    # The release has no such machine: built as on a release that has none.
    set(machine_own_libraries ON)
  elseif(machine_DEBIAN_ROOT)
    set(machine_root ${machine_debian_root}/sysroot)
    set(CMAKE_FIND_ROOT_PATH ${machine_root})
    set(machine_libraries ${machine_root}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
    set(CMAKE_C_FLAGS_INIT "-idirafter ${machine_root}/usr/include/${CMAKE_LIBRARY_ARCHITECTURE}")
    set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
    set(CMAKE_EXE_LINKER_FLAGS_INIT
        "-Wl,-rpath-link,${machine_libraries}:${machine_root}/lib/${CMAKE_LIBRARY_ARCHITECTURE}")
    # Where dpkg-shlibdeps looks for the libraries the program needs: in
    # each package's own folder, beside its control files.
    set(SKYTALLY_SHLIBDEPS_DIRS)
    foreach(machine_package ${skytally_root_runtime_packages})
      list(APPEND SKYTALLY_SHLIBDEPS_DIRS
           ${machine_debian_root}/packages/${machine_package}/lib/${CMAKE_LIBRARY_ARCHITECTURE}
           ${machine_debian_root}/packages/${machine_package}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
    endforeach()
  endif()
  if(machine_own_libraries)
    set(SKYTALLY_REFERENCES OFF CACHE BOOL "")
    set(SKYTALLY_OWN_LIBRARIES ON CACHE INTERNAL "The cross toolchain's own libraries, which are no Debian packages")
    set(machine_root /usr/${triple})
  endif()
  if(machine_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${machine_EMULATOR} -L ${machine_root})
  endif()
endmacro()
