# What the program needs at run time: the C library alone, never the C++
# library or the GCC runtime, whether as a library it names (an ELF
# program's NEEDED entries, a Windows program's DLLs) or linked into it (a
# static runtime's symbols, which stand in its symbol table as the ones it
# takes from a library do). Run with cmake -DPROGRAM=... -DOBJDUMP=... -P,
# OBJDUMP the build's toolchain's objdump.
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

# The C++ runtime's symbols, with the leading underscore of 32-bit Windows
# or none: the standard library's (namespace std), its run-time types,
# operators new and delete, the exception support of its ABI and the
# unwinder. The C library's own __cxa_ functions are no part of it.
set(runtime "_?(_ZN?K?St|_ZT[ISV]|_Zn[wa]|_Zd[la]|__cxa_[a-z_]+|__gxx_personality|_Unwind_)[^ \n]*")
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
