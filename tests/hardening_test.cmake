# The hardening flags in the program's own compile and link, each given
# once: added by the build where the flags it is given lack them, and a
# distribution's own, fortify level too, left to stand where they have
# them. Run with cmake -DSOURCE_DIR=... -DSCRATCH=... -DGENERATOR=...
# -DCXX=... -DC=... [-DTOOLCHAIN=...] [-DDEBIAN_ROOT=... -DDEBIAN_SUITE=...]
# -P: the project configured as a release without its tests, with the
# compilers (and toolchain file) of the build that runs this, into
# SCRATCH, and only the program built.
cmake_minimum_required(VERSION 3.19)

# The program configured and built in SCRATCH/NAME with the flags FLAGS
# (CFLAGS and CXXFLAGS) and LDFLAGS as a distribution gives them; its
# compile of main.cpp and its link into COMPILE and LINK, the build's cache
# in the scratch folder's CMakeCache.txt.
function(build name flags ldflags)
  set(dir ${SCRATCH}/${name})
  file(REMOVE_RECURSE ${dir})
  set(options -DSKYTALLY_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${C})
  if(TOOLCHAIN)
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
  endif()
  if(DEBIAN_ROOT)
    list(APPEND options -DSKYTALLY_DEBIAN_ROOT=${DEBIAN_ROOT} -DSKYTALLY_DEBIAN_SUITE=${DEBIAN_SUITE})
  endif()
  set(env ${CMAKE_COMMAND} -E env --unset=CPPFLAGS "CFLAGS=${flags}" "CXXFLAGS=${flags}" "LDFLAGS=${ldflags}")
  execute_process(COMMAND ${env} ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${dir} -G ${GENERATOR} ${options}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the project does not configure:\n${output}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir} --target skytally --verbose
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the program does not build:\n${output}")
  endif()
  string(REGEX MATCH "[^\n]* -c [^\n]*/skytally/main\\.cpp[^\n]*" compile "${output}")
  string(REGEX MATCH "[^\n]* -o (skytally/)?skytally [^\n]*" link "${output}")
  if(NOT compile OR NOT link)
    message(FATAL_ERROR "${name}: the program's compile or link is not in the build's output:\n${output}")
  endif()
  set(compile "${compile}" PARENT_SCOPE)
  set(link "${link}" PARENT_SCOPE)
endfunction()

# Each of the FLAGS in LINE as many times as WANT says.
function(given name line want)
  foreach(flag ${ARGN})
    string(REGEX MATCHALL " ${flag}" found " ${line}")
    list(LENGTH found count)
    if(NOT count EQUAL want)
      message(SEND_ERROR "${name}: ${flag} given ${count} times, not ${want}, in:\n${line}")
    endif()
  endforeach()
endfunction()

# The build's own checks of what the compiler has, from its cache.
function(has name variable)
  load_cache(${SCRATCH}/${name} READ_WITH_PREFIX "" ${variable})
  set(${variable} "${${variable}}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})

# No flags given: the build adds each the compiler has, once.
build(plain "" "")
has(plain SKYTALLY_HAS_STACK_PROTECTOR)
has(plain SKYTALLY_HAS_STACK_CLASH_PROTECTION)
has(plain SKYTALLY_FORTIFY_UNNAMED)
set(carried)
foreach(check STACK_PROTECTOR:-fstack-protector-strong STACK_CLASH_PROTECTION:-fstack-clash-protection)
  string(REPLACE ":" ";" check ${check})
  list(GET check 0 feature)
  list(GET check 1 flag)
  if(SKYTALLY_HAS_${feature})
    given(plain "${compile}" 1 ${flag})
    list(APPEND carried ${flag})
  else()
    given(plain "${compile}" 0 ${flag})
  endif()
endforeach()
if(SKYTALLY_FORTIFY_UNNAMED)
  given(plain "${compile}" 1 -D_FORTIFY_SOURCE=2)
endif()
given(plain "${link}" 1 -Wl,-z,relro -Wl,-z,now)

# A distribution's flags that carry them, with a fortify level of its own:
# each once, and its level the one given.
list(JOIN carried " " flags)
build(distribution "${flags} -D_FORTIFY_SOURCE=3" "-Wl,-z,relro -Wl,-z,now")
given(distribution "${compile}" 1 ${carried} -D_FORTIFY_SOURCE=3)
given(distribution "${compile}" 0 -D_FORTIFY_SOURCE=2)
given(distribution "${link}" 1 -Wl,-z,relro -Wl,-z,now)

file(REMOVE_RECURSE ${SCRATCH})
