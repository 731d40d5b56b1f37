# Whether the reader of figures divides a small whole number by a small
# power of ten in single (console/reading/single_quotient.hpp): one
# division, where the extended format in software takes a long one. Where
# the extended format is the x87 unit's, its own division is one
# instruction already, and stays. A machine whose float division is a
# routine of the compiler's runtime (a soft-float ABI) keeps the extended
# format's steps too. That fact is found by compiling a float
# division with the options of the arithmetic
# (SKYTALLY_SINGLE_ROUNDING_OPTIONS, cmake/single_rounding.cmake, which
# has made sure that every float operation is rounded to single) and
# listing what the object refers to: an instruction refers to nothing.
#
# SKYTALLY_SINGLE_DIVISION is ON or OFF.
function(skytally_single_division_is_an_instruction result)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(library ${CMAKE_BINARY_DIR}/single_division/libquotient.a)
  try_compile(compiled ${CMAKE_BINARY_DIR}/single_division ${CMAKE_CURRENT_LIST_DIR}/single_division.cpp
              COMPILE_DEFINITIONS -O2 ${ARGN} COPY_FILE ${library} OUTPUT_VARIABLE compile_output)
  if(NOT compiled)
    message(FATAL_ERROR "skytally: the float division's probe does not compile:\n${compile_output}")
  endif()
  if(NOT CMAKE_NM)
    message(FATAL_ERROR "skytally: no nm for this compiler, to list what the float division's probe refers to")
  endif()
  execute_process(COMMAND ${CMAKE_NM} --undefined-only ${library} OUTPUT_VARIABLE undefined
                  COMMAND_ERROR_IS_FATAL ANY)
  # nm names the archive's member first, then one line a symbol: " U name".
  if(undefined MATCHES "[ \t]U[ \t]")
    set(${result} OFF PARENT_SCOPE)
  else()
    set(${result} ON PARENT_SCOPE)
  endif()
endfunction()

if(SKYTALLY_EXTENDED STREQUAL "x87")
  set(SKYTALLY_SINGLE_DIVISION OFF)
else()
  skytally_single_division_is_an_instruction(SKYTALLY_SINGLE_DIVISION ${SKYTALLY_SINGLE_ROUNDING_OPTIONS})
  if(SKYTALLY_SINGLE_DIVISION)
    message(STATUS "skytally: float division in an instruction: small quotients divided in single")
  else()
    message(STATUS "skytally: float division in a routine: small quotients divided in the extended format")
  endif()
endif()
