#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "probe_platform.hpp"

void* Two_Read_Only_Pages() { return mmap(nullptr, 8192, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0); }

// The last 4096 bytes of a read-only page whose next page is unmapped, on
// machines with pages of 4 KiB and of more.
void* Read_Only_Below_A_Hole() {
  const auto Page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto* Pages = static_cast<char*>(mmap(nullptr, 2 * Page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  munmap(Pages + Page, Page);
  return Pages + Page - 4096;
}

// A page of an empty file mapped below a readable page, or below a hole:
// a read of it is past the file's end.
bool Platform_Fault(const char* Name) {
  const bool Alone = std::strcmp(Name, "beyond-end-alone") == 0;
  if (!Alone && std::strcmp(Name, "beyond-end") != 0) return false;
  const auto Page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto* Pages = static_cast<char*>(mmap(nullptr, 2 * Page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  std::FILE* Empty = std::tmpfile();
  if (Pages == MAP_FAILED || Empty == nullptr) return false;
  if (mmap(Pages, Page, PROT_READ, MAP_SHARED | MAP_FIXED, fileno(Empty), 0) == MAP_FAILED) return false;
  if (Alone) munmap(Pages + Page, Page);
  return *reinterpret_cast<volatile char*>(Pages) != 0;
}

void Close_Standard_Output() { close(STDOUT_FILENO); }
