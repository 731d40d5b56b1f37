#include <io.h>
#include <windows.h>

#include "probe_platform.hpp"

void* Two_Read_Only_Pages() { return VirtualAlloc(nullptr, 8192, MEM_COMMIT | MEM_RESERVE, PAGE_READONLY); }

// Two pages reserved, the first committed read-only, the second not.
void* Read_Only_Below_A_Hole() {
  void* Pages = VirtualAlloc(nullptr, 8192, MEM_RESERVE, PAGE_NOACCESS);
  return VirtualAlloc(Pages, 4096, MEM_COMMIT, PAGE_READONLY);
}

// Windows has no faults of its own beyond those of every platform.
bool Platform_Fault(const char*) { return false; }

void Close_Standard_Output() { _close(1); }
