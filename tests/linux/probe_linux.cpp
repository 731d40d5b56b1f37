#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>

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

void Close_Standard_Output() { close(STDOUT_FILENO); }
