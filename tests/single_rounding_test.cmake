# The verdicts of cmake/single_rounding.cmake on the compilers at hand: a
# scratch project that includes it, configured into SCRATCH/CASE. Run with
# cmake -DSOURCE_DIR=... -DSCRATCH=... -DCASE=... -P, CASE one of:
#
#   native        the build machine's own compiler: float evaluated in
#                 float, so no remedy (where the build machine is x86-64)
#   i686          i686-linux-gnu-g++: float kept in the x87 unit's
#                 registers, so SSE is chosen, and proven by FLT_EVAL_METHOD
#   x87           the same compiler with the x87 forced after every other
#                 option (-mfpmath=387), so that the remedy cannot work, and
#                 no emulator to run the probe with: refused
#   x87_probe     the same, with an emulator that runs the probe and finds
#                 the sum not rounded to single: refused
#   x87_proven    the same, with one that finds it rounded: taken
#
# A case whose compiler is not installed is skipped, saying so.
cmake_minimum_required(VERSION 3.19)

set(dir ${SCRATCH}/${CASE})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/source)
file(WRITE ${dir}/source/CMakeLists.txt "cmake_minimum_required(VERSION 3.19)
project(single_rounding LANGUAGES CXX)
include(${SOURCE_DIR}/cmake/single_rounding.cmake)
if(SKYTALLY_FLOAT_IN_FLOAT)
  set(evaluated float)
else()
  set(evaluated wider)
endif()
file(WRITE \${CMAKE_BINARY_DIR}/verdict.txt \"\${evaluated} \${SKYTALLY_SINGLE_ROUNDING_OPTIONS}\")
")
set(options)
set(arithmetic "-ffp-contract=off;-fno-fast-math")
set(sse "-msse2;-mfpmath=sse")
cmake_host_system_information(RESULT machine QUERY OS_PLATFORM)

# A script at PATH that runs COMMAND with the arguments it is given.
function(script path command)
  file(WRITE ${path} "#!/bin/sh\n${command}\n")
  file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

if(CASE STREQUAL "native")
  if(NOT machine STREQUAL "x86_64")
    message("skipped: the build machine is ${machine}, not x86-64")
    return()
  endif()
  set(outcome taken)
  set(verdict "float ${arithmetic}")
else()
  find_program(i686 i686-linux-gnu-g++)
  if(NOT i686)
    message("skipped: i686-linux-gnu-g++ is not installed (Debian's g++-i686-linux-gnu)")
    return()
  endif()
  # The i686 machine as its toolchain file names it, with no emulator: its
  # programs are not run.
  list(APPEND options -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=i686)
  if(CASE STREQUAL "i686")
    list(APPEND options -DCMAKE_CXX_COMPILER=${i686})
    set(outcome taken)
    set(verdict "wider ${arithmetic};${sse}")
  else()
    script(${dir}/x87/i686-linux-gnu-g++ "exec '${i686}' \"$@\" -mfpmath=387")
    list(APPEND options -DCMAKE_CXX_COMPILER=${dir}/x87/i686-linux-gnu-g++)
    # The emulators that run the probe: one that finds the sum not
    # rounded, one that finds it rounded.
    script(${dir}/x87/probe-fails "exit 1")
    script(${dir}/x87/probe-passes "exit 0")
    if(CASE STREQUAL "x87")
      set(outcome refused)
      set(verdict "can only be proven by running a probe")
    elseif(CASE STREQUAL "x87_probe")
      list(APPEND options -DCMAKE_CROSSCOMPILING_EMULATOR=${dir}/x87/probe-fails)
      set(outcome refused)
      set(verdict "even with -msse2 -mfpmath=sse: the dialogue's sum would not be rounded")
    elseif(CASE STREQUAL "x87_proven")
      list(APPEND options -DCMAKE_CROSSCOMPILING_EMULATOR=${dir}/x87/probe-passes)
      set(outcome taken)
      set(verdict "wider ${arithmetic};${sse}")
    else()
      message(FATAL_ERROR "no such case: ${CASE}")
    endif()
  endif()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CXX --unset=CXXFLAGS ${CMAKE_COMMAND} -S ${dir}/source
                        -B ${dir}/build ${options}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \n]+" " " message "${output}")
if(outcome STREQUAL "refused")
  if(status EQUAL 0 OR NOT message MATCHES "${verdict}")
    message(FATAL_ERROR "${CASE}: not refused so (status ${status}):\n${output}")
  endif()
else()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CASE}: refused (status ${status}):\n${output}")
  endif()
  file(READ ${dir}/build/verdict.txt got)
  if(NOT got STREQUAL verdict)
    message(FATAL_ERROR "${CASE}: float evaluated in, and the options: \"${got}\", not \"${verdict}\":\n${output}")
  endif()
endif()
file(REMOVE_RECURSE ${dir})
