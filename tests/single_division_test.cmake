# The verdicts of cmake/single_division.cmake on the compilers at hand: a
# scratch project that includes it after cmake/single_rounding.cmake,
# configured into SCRATCH/CASE, the extended format in software. Run with
# cmake -DSOURCE_DIR=... -DSCRATCH=... -DCASE=... -P, CASE one of:
#
#   native   the build machine's own compiler (where it is x86-64's): the
#            float division is an instruction
#   armhf    arm-linux-gnueabihf-g++, hard floats: an instruction
#   armel    arm-linux-gnueabi-g++, soft floats: a routine of the
#            compiler's runtime, so the extended format's steps stay
#
# Nothing is linked, so no machine's libraries are needed. A case whose
# compiler is not installed is skipped, saying so.
cmake_minimum_required(VERSION 3.19)

set(dir ${SCRATCH}/${CASE})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/source)
file(WRITE ${dir}/source/CMakeLists.txt "cmake_minimum_required(VERSION 3.19)
project(single_division LANGUAGES CXX)
set(SKYTALLY_EXTENDED soft)
include(${SOURCE_DIR}/cmake/single_rounding.cmake)
include(${SOURCE_DIR}/cmake/single_division.cmake)
file(WRITE \${CMAKE_BINARY_DIR}/verdict.txt \"\${SKYTALLY_SINGLE_DIVISION}\")
")
set(options -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY)
cmake_host_system_information(RESULT machine QUERY OS_PLATFORM)

if(CASE STREQUAL "native")
  if(NOT machine STREQUAL "x86_64")
    message("skipped: the build machine is ${machine}, not x86-64")
    return()
  endif()
  set(verdict ON)
else()
  if(CASE STREQUAL "armhf")
    set(triple arm-linux-gnueabihf)
    set(verdict ON)
  elseif(CASE STREQUAL "armel")
    set(triple arm-linux-gnueabi)
    set(verdict OFF)
  else()
    message(FATAL_ERROR "no such case: ${CASE}")
  endif()
  find_program(compiler ${triple}-g++)
  if(NOT compiler)
    message("skipped: ${triple}-g++ is not installed (Debian's g++-${triple})")
    return()
  endif()
  list(APPEND options -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=arm -DCMAKE_CXX_COMPILER=${compiler})
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CXX --unset=CXXFLAGS ${CMAKE_COMMAND} -S ${dir}/source
                        -B ${dir}/build ${options}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CASE}: the configure failed (status ${status}):\n${output}")
endif()
file(READ ${dir}/build/verdict.txt got)
if(NOT got STREQUAL verdict)
  message(FATAL_ERROR "${CASE}: small quotients in single ${got}, not ${verdict}:\n${output}")
endif()
file(REMOVE_RECURSE ${dir})
