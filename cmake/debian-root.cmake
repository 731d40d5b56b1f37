# A root of Debian's own packages for a machine: its C library, C++
# runtime, GoogleTest, MPFR and GMP, taken by name from the Debian archive
# of one suite, downloaded and unpacked once into a folder of its own,
# ARCH-SUITE, in the place given (the build folder's debian-root, or the
# folder SKYTALLY_DEBIAN_ROOT names), and reused after. apt checks every
# index against Debian's archive keyring and every package against its
# index; nothing is installed on the build machine, and apt keeps its lists
# and downloads in the root's own folders.
#
#   ROOT/sysroot           every package unpacked: the headers and
#                          libraries the build finds, and the libraries
#                          the programs run with (qemu-user -L)
#   ROOT/packages/NAME     each package with its control files, where
#                          dpkg-shlibdeps reads the symbols and shlibs
#                          files that give the package's dependencies
#   ROOT/apt               apt's sources and lists
#   ROOT/downloads         the packages apt downloaded
#   ROOT/complete          the stamp: the root is whole, of these packages,
#                          or the suite has no such architecture
#
# The build never removes what it did not make. A folder it makes, or an
# empty one it finds, it marks as its own first of all (ROOT/.skytally-root);
# a folder that holds anything else and not the mark is refused and left as
# it is. In a folder of its own it removes only the parts above, to make
# them again; the place given is never removed or emptied, so that the
# roots of several machines and suites can share it.
#
# The mirror is Debian's own unless SKYTALLY_DEBIAN_MIRROR names another.
# The runtime the program links against, whose symbols files give its
# package's dependencies, then what the tests need.
set(skytally_root_runtime_packages libc6 libgcc-s1 libstdc++6)
set(skytally_root_packages ${skytally_root_runtime_packages} libgtest-dev libmpfr6 libmpfr-dev libgmp10 libgmp-dev)
set(skytally_root_marker .skytally-root)
set(skytally_root_parts apt downloads sysroot packages complete)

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

# The folder of the root of SUITE's packages for ARCH in the place DIR, into
# OUT_VAR: made and marked if there is none, marked if it is empty, taken as
# it is if it has the mark; anything else stops the configuration.
function(skytally_debian_root_folder dir arch suite out_var)
  set(root ${dir}/${arch}-${suite})
  set(marker ${root}/${skytally_root_marker})
  set(advice "Move it away, or name another place with -DSKYTALLY_DEBIAN_ROOT=DIR.")
  if(NOT EXISTS ${root} AND NOT IS_SYMLINK ${root})
    file(MAKE_DIRECTORY ${root})
  elseif(NOT IS_DIRECTORY ${root})
    message(FATAL_ERROR "the Debian root: ${root} is a file the build did not make, not a folder; "
                        "it is left as it is. ${advice}")
  elseif(NOT EXISTS ${marker})
    file(GLOB entries LIST_DIRECTORIES true ${root}/*)
    if(entries)
      message(FATAL_ERROR "the Debian root: ${root} holds files the build did not make (it has no "
                          "${skytally_root_marker}); it is left as it is. ${advice}")
    endif()
  endif()
  if(NOT EXISTS ${marker})
    list(JOIN skytally_root_parts ", " parts)
    file(WRITE ${marker} "The build's root of Debian ${suite}'s packages for ${arch}: the build removes and "
                         "makes again ${parts} here, and nothing else.\n")
  endif()
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# What the build makes in a root of its own removed, to be made again;
# nothing else in the folder is touched.
function(skytally_debian_root_clear root)
  foreach(part ${skytally_root_parts})
    file(REMOVE_RECURSE ${root}/${part})
  endforeach()
endfunction()

# Whether the suite whose release file is RELEASE has the architecture
# ARCH, into OUT_VAR: a whole name of its Architectures field.
function(skytally_debian_release_has release arch out_var)
  file(STRINGS ${release} field REGEX "^Architectures:")
  string(REGEX REPLACE "^Architectures:" "" field "${field}")
  string(STRIP "${field}" field)
  string(REGEX REPLACE "[ \t]+" ";" architectures "${field}")
  list(FIND architectures ${arch} index)
  if(index GREATER -1)
    set(${out_var} TRUE PARENT_SCOPE)
  else()
    set(${out_var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The root of SUITE's packages for ARCH in the place DIR, made unless it is
# whole, its folder's path into OUT_VAR; nothing there if the suite has no
# such architecture (Debian 13 has no mips64el and no mipsel).
function(skytally_debian_root arch suite dir out_var)
  skytally_debian_root_folder(${dir} ${arch} ${suite} root)
  set(${out_var} ${root} PARENT_SCOPE)
  set(stamp_text "${arch} ${suite} ${skytally_root_packages}")
  set(absent_text "${arch} ${suite}: no such architecture in the archive")
  if(EXISTS ${root}/complete)
    file(READ ${root}/complete done)
    if(done STREQUAL stamp_text)
      return()
    elseif(done STREQUAL absent_text)
      set(${out_var} "" PARENT_SCOPE)
      return()
    endif()
  endif()
  if(DEFINED ENV{SKYTALLY_DEBIAN_MIRROR})
    set(mirror $ENV{SKYTALLY_DEBIAN_MIRROR})
  else()
    set(mirror http://deb.debian.org)
  endif()
  message(STATUS "skytally: Debian ${suite}'s packages for ${arch}, into ${root}")
  skytally_debian_root_clear(${root})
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
  file(GLOB release ${root}/apt/lists/*_dists_${suite}_InRelease)
  if(NOT release)
    message(FATAL_ERROR "the Debian root: apt fetched no release file of ${suite}")
  endif()
  skytally_debian_release_has(${release} ${arch} has_arch)
  if(NOT has_arch)
    message(STATUS "skytally: Debian ${suite} has no ${arch}")
    file(WRITE ${root}/complete "${absent_text}")
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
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
