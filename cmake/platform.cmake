# The platform seam: the operating system's part, and the extended format
# of the x87 unit or of the software implementation.
# SKYTALLY_PLATFORM names the text layer's part (console/posix/ asks only
# for POSIX calls), SKYTALLY_SYSTEM the rest (the fault handling, the test
# streams and probes), which use Linux's own calls.
if(WIN32)
  set(SKYTALLY_PLATFORM windows)
  set(SKYTALLY_SYSTEM windows)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(SKYTALLY_PLATFORM posix)
  set(SKYTALLY_SYSTEM linux)
else()
  message(FATAL_ERROR "skytally has not been ported to ${CMAKE_SYSTEM_NAME}. A port needs the text layer's "
          "platform part (console/posix/ asks only for POSIX calls), the fault handling's (skytally/linux/ "
          "uses Linux's: process_vm_readv, glibc's signal context, the si_code values) and the test "
          "streams' (support/linux/: memfd_create, packet sockets).")
endif()
# How the fault handler tells a stack overflow from another access fault
# (skytally/linux/faults_linux.cpp): by the interrupted code's stack
# pointer on the processors whose signal context skytally/linux/
# processor.hpp knows, elsewhere by the main thread's stack bounds, which
# SKYTALLY_STACK_BOUNDS chooses on every processor.
if(SKYTALLY_SYSTEM STREQUAL "linux")
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_INCLUDES ${PROJECT_SOURCE_DIR}/skytally/linux)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("#include \"processor.hpp\"
int main() { return 0; }" SKYTALLY_PROCESSOR_KNOWN)
  unset(CMAKE_REQUIRED_INCLUDES)
  if(SKYTALLY_STACK_BOUNDS OR NOT SKYTALLY_PROCESSOR_KNOWN)
    set(SKYTALLY_STACK_RULE bounds)
  else()
    set(SKYTALLY_STACK_RULE pointer)
  endif()
  if(NOT SKYTALLY_PROCESSOR_KNOWN)
    message(STATUS "skytally: ${CMAKE_SYSTEM_PROCESSOR}: skytally/linux/processor.hpp has no line for its stack "
                   "pointer; stack overflows are told by the main thread's stack bounds (MACHINES.md, Adding a "
                   "machine)")
  endif()
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
  set(SKYTALLY_HAS_X87 ON)
else()
  set(SKYTALLY_HAS_X87 OFF)
endif()
# The software format builds everywhere: with the compiler's 128-bit
# integers where it has them, otherwise with two 64-bit words.
if(SKYTALLY_HAS_X87 AND NOT SKYTALLY_SOFT_EXTENDED)
  set(SKYTALLY_EXTENDED x87)
else()
  set(SKYTALLY_EXTENDED soft)
endif()
if(SKYTALLY_STACK_RULE)
  set(skytally_stack_rule ", stack overflows by the stack ${SKYTALLY_STACK_RULE}")
endif()
message(STATUS "skytally: system ${SKYTALLY_SYSTEM}, extended format ${SKYTALLY_EXTENDED}${skytally_stack_rule}")
# What the arithmetic needs of the machine: each float addition rounded
# to single.
include(${CMAKE_CURRENT_LIST_DIR}/single_rounding.cmake)
# Whether a float division is an instruction, with those options.
include(${CMAKE_CURRENT_LIST_DIR}/single_division.cmake)
