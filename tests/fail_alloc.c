/* Preloaded into a test run: the first FAIL_ALLOC_AFTER memory requests
 * (0 when unset) are met by the C library's allocator, and every later one
 * fails, as when memory is exhausted. */
#include <errno.h>
#include <stddef.h>
#include <stdlib.h>

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

static long Left = -1;

static int Granted(void) {
  if (Left < 0) {
    const char* After = getenv("FAIL_ALLOC_AFTER");
    Left = After != NULL ? strtol(After, NULL, 10) : 0;
  }
  if (Left == 0) {
    errno = ENOMEM;
    return 0;
  }
  --Left;
  return 1;
}

void* malloc(size_t size) { return Granted() ? __libc_malloc(size) : NULL; }

void* calloc(size_t count, size_t size) { return Granted() ? __libc_calloc(count, size) : NULL; }

void* realloc(void* block, size_t size) { return Granted() ? __libc_realloc(block, size) : NULL; }

void* memalign(size_t alignment, size_t size) { return Granted() ? __libc_memalign(alignment, size) : NULL; }

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** block, size_t alignment, size_t size) {
  void* p = memalign(alignment, size);
  if (p == NULL) return ENOMEM;
  *block = p;
  return 0;
}
