#include <io.h>
#include <windows.h>

#include "probe_platform.hpp"

void* Two_Read_Only_Pages() { return VirtualAlloc(nullptr, 8192, MEM_COMMIT | MEM_RESERVE, PAGE_READONLY); }

void Close_Standard_Output() { _close(1); }
