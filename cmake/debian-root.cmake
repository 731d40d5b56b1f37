# A root of Debian's own packages for a machine: its C library, C++
# runtime, GoogleTest, MPFR and GMP, taken by name from the Debian archive
# of one suite, downloaded and unpacked into the build folder once and
# reused after. apt checks every index against Debian's archive keyring and
# every package against its index; nothing is installed on the build
# machine, and apt keeps its lists and downloads in the root's own folders.
#
#   ROOT/sysroot           every package unpacked: the headers and
#                          libraries the build finds, and the libraries
#                          the programs run with (qemu-user -L)
#   ROOT/packages/NAME     each package with its control files, where
#                          dpkg-shlibdeps reads the symbols and shlibs
#                          files that give the package's dependencies
#
# The mirror is Debian's own unless SKYTALLY_DEBIAN_MIRROR names another.
set(skytally_root_packages libc6 libgcc-s1 libstdc++6 libgtest-dev libmpfr6 libmpfr-dev libgmp10 libgmp-dev)

function(skytally_root_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "the Debian root: ${command} failed:\n${output}")
  endif()
endfunction()

# A package's links that name a path from the machine's root (the dynamic
# loader's /lib64/ld.so.1 on mips64el) made relative, so that they lead
# into the root here too.
function(skytally_root_relative_links sysroot)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true ${sysroot}/*)
  foreach(entry ${entries})
    if(IS_SYMLINK ${entry})
      file(READ_SYMLINK ${entry} target)
      if(IS_ABSOLUTE ${target})
        get_filename_component(folder ${entry} DIRECTORY)
        file(RELATIVE_PATH relative ${folder} ${sysroot}${target})
        file(REMOVE ${entry})
        file(CREATE_LINK ${relative} ${entry} SYMBOLIC)
      endif()
    endif()
  endforeach()
endfunction()

function(skytally_debian_root arch suite root)
  set(stamp_text "${arch} ${suite} ${skytally_root_packages}")
  if(EXISTS ${root}/complete)
    file(READ ${root}/complete done)
    if(done STREQUAL stamp_text)
      return()
    endif()
  endif()
  if(DEFINED ENV{SKYTALLY_DEBIAN_MIRROR})
    set(mirror $ENV{SKYTALLY_DEBIAN_MIRROR})
  else()
    set(mirror http://deb.debian.org)
  endif()
  message(STATUS "skytally: Debian ${suite}'s packages for ${arch}, into ${root}")
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/apt/lists/partial ${root}/apt/cache/archives/partial ${root}/apt/sources.list.d ${root}/downloads
       ${root}/sysroot ${root}/packages)
  set(source "[arch=${arch} signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]")
  file(WRITE ${root}/apt/sources.list
       "deb ${source} ${mirror}/debian ${suite} main\n"
       "deb ${source} ${mirror}/debian ${suite}-updates main\n"
       "deb ${source} ${mirror}/debian-security ${suite}-security main\n")
  find_program(APT_GET apt-get REQUIRED)
  find_program(DPKG_DEB dpkg-deb REQUIRED)
  # apt on its own folders: no lock, no status of installed packages, the
  # machine's architecture replaced by the root's.
  set(apt ${APT_GET} -qq -o Dir::Etc::SourceList=${root}/apt/sources.list -o Dir::Etc::SourceParts=${root}/apt/sources.list.d
      -o Dir::State::Lists=${root}/apt/lists -o Dir::Cache=${root}/apt/cache -o Dir::State::Status=/dev/null
      -o Debug::NoLocking=1 -o APT::Architecture=${arch} -o APT::Architectures=${arch})
  skytally_root_run(${apt} update)
  skytally_root_run(${CMAKE_COMMAND} -E chdir ${root}/downloads ${apt} download ${skytally_root_packages})
  file(GLOB debs ${root}/downloads/*.deb)
  foreach(deb ${debs})
    get_filename_component(name ${deb} NAME)
    string(REGEX REPLACE "_.*" "" name ${name})
    skytally_root_run(${DPKG_DEB} -x ${deb} ${root}/sysroot)
    skytally_root_run(${DPKG_DEB} -R ${deb} ${root}/packages/${name})
  endforeach()
  skytally_root_relative_links(${root}/sysroot)
  file(REMOVE_RECURSE ${root}/apt/cache)
  file(WRITE ${root}/complete "${stamp_text}")
endfunction()
