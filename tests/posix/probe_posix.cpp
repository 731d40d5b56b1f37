/*
 * Provides memory that cannot be written and closes standard output's descriptor.
 */
#include <sys/mman.h>
#include <unistd.h>

#include "probe_platform.hpp"

void* Two_Read_Only_Pages() { return mmap(nullptr, 8192, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0); }

void Close_Standard_Output() { close(STDOUT_FILENO); }
