# What the program needs at run time: the C library alone, never the C++
# library or the GCC runtime, whether as a library it names (an ELF
# program's NEEDED entries, a Windows program's DLLs: the program names
# only the libraries it takes something from) or linked into it (a static
# runtime, known by its own symbols). Run with cmake -DPROGRAM=...
# -DOBJDUMP=... -P, OBJDUMP the build's toolchain's objdump.
cmake_minimum_required(VERSION 3.19)

execute_process(COMMAND ${OBJDUMP} -p -t ${PROGRAM} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)

# The libraries it names.
string(REGEX MATCHALL "\n[ \t]*(NEEDED|DLL Name:) +[^\n]+" named "${dump}")
if(NOT named)
  message(FATAL_ERROR "${PROGRAM} names no library at all: not what objdump shows of a program")
endif()
foreach(line ${named})
  if(line MATCHES "(stdc\\+\\+|libgcc_s)")
    string(STRIP "${line}" line)
    message(SEND_ERROR "${PROGRAM} needs the C++ runtime: ${line}")
  endif()
endforeach()

# The C++ runtime's own symbols, with the leading underscore of 32-bit
# Windows or none: the exception support of its ABI and the unwinder,
# operators new and delete, run-time types. The C library's own __cxa_
# functions are no part of it. (The code of the standard library's
# headers is the program's own: a build that does not inline it holds it
# as the program's functions.)
set(runtime "_?(__cxa_[a-z_]+|__gxx_personality[a-z0-9_]*|_Unwind_[A-Za-z_]+|_Zn[wa][^ \n]*|_Zd[la][^ \n]*|_ZT[IS][^ \n]*)")
string(REGEX MATCHALL "[ \t]${runtime}(\n|$)" symbols "${dump}")
set(found)
foreach(symbol ${symbols})
  string(STRIP "${symbol}" symbol)
  if(NOT symbol MATCHES "^_?__cxa_(atexit|finalize|thread_atexit)")
    list(APPEND found ${symbol})
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " found)
  message(SEND_ERROR "${PROGRAM} has the C++ runtime's symbols:\n  ${found}")
endif()
