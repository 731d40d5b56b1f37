#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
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

namespace {

struct Mapping {
  std::uintptr_t Start, End;
};

// The first mapping of /proc/self/maps that ends above the address, or
// {0, 0}.
Mapping Mapping_Above(std::uintptr_t Address) {
  Mapping Found{0, 0};
  std::FILE* Maps = std::fopen("/proc/self/maps", "r");
  if (Maps == nullptr) return Found;
  unsigned long long Start = 0, End = 0;
  while (Found.End == 0 && std::fscanf(Maps, "%llx-%llx%*[^\n]", &Start, &End) == 2) {
    if (End > Address) Found = {static_cast<std::uintptr_t>(Start), static_cast<std::uintptr_t>(End)};
  }
  std::fclose(Maps);
  return Found;
}

// A write to an address that no stack overflow reaches, where nothing is
// mapped, nor in the page above: the first such address from 256 KiB above
// the top of the mapping that holds the probe's own frame up, or 256 KiB
// below the lowest address the stack's size limit lets it grow to.
bool Write_Beyond_The_Stack(bool Above) {
  constexpr std::uintptr_t Away = std::uintptr_t{256} * 1024;
  const auto Page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t Top = Mapping_Above(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0))).End;
  rlimit Limit{};
  if (Top == 0 || getrlimit(RLIMIT_STACK, &Limit) != 0 || Limit.rlim_cur == RLIM_INFINITY) return false;
  const auto Size = static_cast<std::uintptr_t>(Limit.rlim_cur);
  if (!Above && Top < Size + Away) return false;
  std::uintptr_t Address = Above ? Top + Away : (Top - Size - Away) / Page * Page;
  for (Mapping Next = Mapping_Above(Address); Next.End != 0 && Next.Start < Address + 2 * Page;
       Next = Mapping_Above(Address)) {
    if (!Above || Next.End > UINTPTR_MAX - 2 * Page) return false;
    Address = Next.End;
  }
  *reinterpret_cast<volatile int*>(Address) = 1;
  return true;
}

}  // namespace

// A page of an empty file mapped below a readable page, or below a hole:
// a read of it is past the file's end.
bool Platform_Fault(const char* Name) {
  if (std::strcmp(Name, "stack-above") == 0) return Write_Beyond_The_Stack(true);
  if (std::strcmp(Name, "stack-below") == 0) return Write_Beyond_The_Stack(false);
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
