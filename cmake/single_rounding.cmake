# The arithmetic's rule: the dialogue's sum is in single precision, each
# addition rounded to single. A compiler that evaluates float operations
# in their own format (FLT_EVAL_METHOD 0) keeps the rule as it stands.
# One that keeps them at a wider precision gets the known remedy for its
# processor, and the rule is then proven by computation: the probe
# single_rounding.cpp, compiled as the program is and run (under the
# build's emulator when cross-compiling). A machine with no remedy, or
# whose remedy fails the proof, is refused.
#
#   32-bit x86    -msse2 -mfpmath=sse: single precision in SSE, where
#                 each operation is rounded to its format
#   any other     -ffloat-store: each value stored to a float variable is
#                 rounded to single (m68k's FPU computes in extended
#                 registers, and g++ has no -fexcess-precision=standard
#                 for C++)
#
# SKYTALLY_SINGLE_ROUNDING_OPTIONS is what the text layer's users compile
# with, for the headers' inline arithmetic too (console/CMakeLists.txt).
include(CheckCXXSourceCompiles)

# The options every build of the arithmetic has: IEEE semantics, no
# contraction into fused operations.
set(skytally_arithmetic_options -ffp-contract=off -fno-fast-math)

# Whether the compiler, with the options after RESULT, evaluates float
# operations in float.
function(skytally_float_eval_method_is_0 result)
  list(JOIN ARGN " " CMAKE_REQUIRED_FLAGS)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("#include <cfloat>
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error float operations are not evaluated in float
#endif
int main() { return 0; }" ${result})
  set(${result} ${${result}} PARENT_SCOPE)
endfunction()

# Whether the probe, compiled with the options after RESULT, finds each
# addition rounded to single.
function(skytally_single_rounding_proven result)
  # Optimised as the program is: at -O0 every value goes through memory.
  try_run(skytally_probe_status skytally_probe_compiled ${CMAKE_BINARY_DIR}/single_rounding
          ${CMAKE_CURRENT_LIST_DIR}/single_rounding.cpp COMPILE_DEFINITIONS -O2 ${ARGN}
          COMPILE_OUTPUT_VARIABLE compile_output)
  if(NOT skytally_probe_compiled)
    message(FATAL_ERROR "skytally: the arithmetic's probe does not compile:\n${compile_output}")
  endif()
  if(skytally_probe_status STREQUAL "0")
    set(${result} ON PARENT_SCOPE)
  else()
    set(${result} OFF PARENT_SCOPE)
  endif()
endfunction()

skytally_float_eval_method_is_0(SKYTALLY_FLOAT_IN_FLOAT ${skytally_arithmetic_options})
if(SKYTALLY_FLOAT_IN_FLOAT)
  set(skytally_remedy)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$")
  set(skytally_remedy -msse2 -mfpmath=sse)
else()
  set(skytally_remedy -ffloat-store)
endif()
if(skytally_remedy)
  list(JOIN skytally_remedy " " skytally_remedy_text)
  skytally_float_eval_method_is_0(SKYTALLY_FLOAT_IN_FLOAT_REMEDIED ${skytally_arithmetic_options} ${skytally_remedy})
  if(NOT SKYTALLY_FLOAT_IN_FLOAT_REMEDIED)
    if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
      message(FATAL_ERROR "skytally: this compiler keeps float arithmetic at a wider precision than single, and the "
              "remedy ${skytally_remedy_text} can only be proven by running a probe: give the build an emulator "
              "(CMAKE_CROSSCOMPILING_EMULATOR).")
    endif()
    skytally_single_rounding_proven(skytally_proven ${skytally_arithmetic_options} ${skytally_remedy})
    if(NOT skytally_proven)
      message(FATAL_ERROR "skytally: this compiler keeps float arithmetic at a wider precision than single, even "
              "with ${skytally_remedy_text}: the dialogue's sum would not be rounded to single after each "
              "addition, and the totals would differ from every other machine's.")
    endif()
  endif()
  message(STATUS "skytally: float sums rounded to single with ${skytally_remedy_text}")
endif()
set(SKYTALLY_SINGLE_ROUNDING_OPTIONS ${skytally_arithmetic_options} ${skytally_remedy})
