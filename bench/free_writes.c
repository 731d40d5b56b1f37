/* Preloaded into a run (LD_PRELOAD), makes every write to standard output
 * free: it returns at once as if the whole block went out, so that what is
 * left of a run's time is the program's own work. For bench/system.py. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

ssize_t write(int fd, const void* buf, size_t count) {
  static ssize_t (*real_write)(int, const void*, size_t);
  if (fd == 1) return (ssize_t)count;
  if (!real_write) real_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  return real_write(fd, buf, count);
}
