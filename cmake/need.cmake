# What a part of the build needs of the machine: found, or said missing in
# one sentence that names the Debian package that has it and how to build
# without that part.
#
#   skytally_need(PROGRAM|HEADER|LIBRARY VAR NAME PACKAGE PART ALTERNATIVE)
#
# finds the program, header or library NAME into the cache variable VAR
# (find_program, find_path, find_library), or stops the configuration with
# "For PART, NAME is missing: install Debian's PACKAGE, or ALTERNATIVE."
function(skytally_need kind var name package part alternative)
  if(kind STREQUAL "PROGRAM")
    find_program(${var} ${name})
  elseif(kind STREQUAL "HEADER")
    find_path(${var} ${name})
  elseif(kind STREQUAL "LIBRARY")
    find_library(${var} ${name})
  else()
    message(FATAL_ERROR "skytally_need: no kind ${kind}")
  endif()
  if(NOT ${var})
    message(FATAL_ERROR "For ${part}, ${name} is missing: install Debian's ${package}, or ${alternative}.")
  endif()
endfunction()

# The way round a part that only the tests need.
set(skytally_without_tests "configure with -DSKYTALLY_TESTS=OFF for the program alone")
