# The folder of a Debian root (tools/debian-root) claimed in places that
# hold a user's files: made, taken or refused, and none of the user's files
# removed or changed; and the machines a suite's release file names.
# Run with cmake -DSOURCE_DIR=... -DSCRATCH=... -P, under the build's own
# policies.
#
# Each claim is a run of the script for s390x's bookworm root in the place,
# from a mirror that is not there: a folder it takes, it marks, and the
# fetch that fails there leaves nothing of what the script makes. A
# refusal names what it refused.
cmake_minimum_required(VERSION 3.19)
set(script ${SOURCE_DIR}/tools/debian-root)
set(marker .skytally-root)
set(parts apt downloads sysroot packages complete)

# In SCRATCH/NAME, the user's files USER (a name ending in / an empty
# folder) and the script's files BUILD made, and the root's place a user's
# link to LINK (a path in SCRATCH/NAME that is not there) if LINK is given,
# then claimed: refused, or taken.
function(check name outcome)
  cmake_parse_arguments(case "" "LINK" "USER;BUILD" ${ARGN})
  set(dir ${SCRATCH}/${name})
  file(MAKE_DIRECTORY ${dir})
  foreach(file ${case_USER} ${case_BUILD})
    if(file MATCHES "/$")
      file(MAKE_DIRECTORY ${dir}/${file})
    else()
      file(WRITE ${dir}/${file} "${name}: ${file}\n")
    endif()
  endforeach()
  if(DEFINED case_LINK)
    file(CREATE_LINK ${dir}/${case_LINK} ${dir}/s390x-bookworm SYMBOLIC)
  endif()
  file(GLOB_RECURSE before LIST_DIRECTORIES true ${dir}/*)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SKYTALLY_DEBIAN_MIRROR=file://${SCRATCH}/no-mirror ${script} s390x
                          bookworm ${dir} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(root ${dir}/s390x-bookworm)
  if(outcome STREQUAL "refused")
    file(GLOB_RECURSE after LIST_DIRECTORIES true ${dir}/*)
    string(REGEX REPLACE "[ \n]+" " " message "${output}")
    if(status EQUAL 0 OR NOT message MATCHES "(holds files|is a file) it did not make")
      message(SEND_ERROR "${name}: not refused (status ${status}):\n${output}")
    elseif(NOT after STREQUAL before)
      message(SEND_ERROR "${name}: refused, but the place changed:\n${before}\nto\n${after}")
    endif()
  elseif(output MATCHES "it did not make")
    message(SEND_ERROR "${name}: refused (status ${status}):\n${output}")
  else()
    if(NOT EXISTS ${root}/${marker})
      message(SEND_ERROR "${name}: ${root} taken without the script's mark")
    endif()
    foreach(part ${parts})
      if(EXISTS ${root}/${part})
        message(SEND_ERROR "${name}: the script's ${root}/${part} not removed")
      endif()
    endforeach()
  endif()
  if(DEFINED case_LINK)
    if(NOT IS_SYMLINK ${dir}/s390x-bookworm)
      message(SEND_ERROR "${name}: the user's link ${dir}/s390x-bookworm is gone")
    else()
      file(READ_SYMLINK ${dir}/s390x-bookworm target)
      if(NOT target STREQUAL "${dir}/${case_LINK}")
        message(SEND_ERROR "${name}: the user's link ${dir}/s390x-bookworm leads to ${target}")
      endif()
    endif()
    if(EXISTS ${dir}/${case_LINK})
      message(SEND_ERROR "${name}: ${dir}/${case_LINK}, where the user's link leads, was made")
    endif()
  endif()
  foreach(file ${case_USER})
    if(file MATCHES "/$")
      if(NOT IS_DIRECTORY ${dir}/${file})
        message(SEND_ERROR "${name}: the user's folder ${dir}/${file} is gone")
      endif()
    elseif(NOT EXISTS ${dir}/${file} OR IS_DIRECTORY ${dir}/${file})
      message(SEND_ERROR "${name}: the user's ${dir}/${file} is gone")
    else()
      file(READ ${dir}/${file} content)
      if(NOT content STREQUAL "${name}: ${file}\n")
        message(SEND_ERROR "${name}: the user's ${dir}/${file} changed to: ${content}")
      endif()
    endif()
  endforeach()
endfunction()

# The cases in a folder of this run's own under SCRATCH, removed after:
# the test removes nothing it did not make.
string(RANDOM LENGTH 12 run)
set(SCRATCH ${SCRATCH}/run-${run})
if(EXISTS ${SCRATCH})
  message(FATAL_ERROR "${SCRATCH} is there already")
endif()
file(MAKE_DIRECTORY ${SCRATCH})
check(user_file refused USER s390x-bookworm/notes)
check(user_hidden_file refused USER s390x-bookworm/.notes)
check(user_folder refused USER s390x-bookworm/lib/)
check(not_a_folder refused USER s390x-bookworm)
check(link_to_nothing refused LINK nowhere/root)
check(link_into_user_folder refused USER home/notes LINK home/root)
check(files_beside taken USER notes other-root/sysroot/)
check(empty_folder taken USER s390x-bookworm/)
check(marked_folder taken USER notes s390x-bookworm/notes
      BUILD s390x-bookworm/${marker} s390x-bookworm/sysroot/usr/lib/libc.so.6 s390x-bookworm/complete)

# Whether a suite has a machine, from its release file: a whole name of its
# architectures, never a part of one.
file(WRITE ${SCRATCH}/InRelease "Origin: Debian\nSuite: stable\nArchitectures: all amd64 arm64 armel armhf i386 ppc64el "
                                "riscv64 s390x\nComponents: main contrib\n")
foreach(case riscv64:TRUE s390x:TRUE amd64:TRUE mipsel:FALSE mips64el:FALSE arm:FALSE 64:FALSE main:FALSE)
  string(REPLACE ":" ";" case ${case})
  list(GET case 0 arch)
  list(GET case 1 want)
  execute_process(COMMAND bash -c "source \"$1\" && release_has \"$2\" \"$3\"" release_has ${script} ${SCRATCH}/InRelease
                          ${arch}
                  RESULT_VARIABLE status)
  if(status EQUAL 0)
    set(got TRUE)
  else()
    set(got FALSE)
  endif()
  if(NOT got STREQUAL want)
    message(SEND_ERROR "release file: ${arch} is there: ${got}, not ${want}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
