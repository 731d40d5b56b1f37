/* launch PROGRAM [ARG...]: runs the program with this process's standard
 * streams and prints, on standard error, one line:
 *   wall-seconds user-seconds system-seconds peak-RSS-KiB read-calls write-calls exit-status
 * read from the child's own accounting (wait4 and /proc/PID/io), so that
 * the small launcher adds almost nothing to what is measured. The child's
 * /proc/PID/io is read as it exits, while it still exists, which any
 * user's tracer may do: the launcher traces the child for that one stop
 * (PTRACE_O_TRACEEXIT), and for no system call. Where tracing is refused,
 * the counts are -1. */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* The child's read and write calls so far, from /proc/PID/io. */
static void count_calls(pid_t pid, long long* syscr, long long* syscw) {
  char path[64], text[512];
  snprintf(path, sizeof path, "/proc/%d/io", (int)pid);
  FILE* io = fopen(path, "r");
  if (!io) return;
  while (fgets(text, sizeof text, io)) {
    sscanf(text, "syscr: %lld", syscr);
    sscanf(text, "syscw: %lld", syscw);
  }
  fclose(io);
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  struct timespec start, stop;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = fork();
  if (pid == 0) {
    ptrace(PTRACE_TRACEME, 0, NULL, NULL); /* refused: no stop at exit, no counts */
    execv(argv[1], argv + 1);
    _exit(127);
  }
  long long syscr = -1, syscw = -1;
  int status;
  struct rusage usage;
  /* Each stop: the exec, the exit, or a signal, which is passed on. */
  for (;;) {
    if (wait4(pid, &status, 0, &usage) < 0) return 2;
    if (!WIFSTOPPED(status)) break;
    int pass = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      clock_gettime(CLOCK_MONOTONIC, &stop);
      count_calls(pid, &syscr, &syscw);
    } else if (WSTOPSIG(status) == SIGTRAP && syscr < 0) {
      ptrace(PTRACE_SETOPTIONS, pid, NULL, (void*)(long)(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
    } else {
      pass = WSTOPSIG(status);
    }
    ptrace(PTRACE_CONT, pid, NULL, (void*)(long)pass);
  }
  if (syscr < 0) clock_gettime(CLOCK_MONOTONIC, &stop);
  double wall = (double)(stop.tv_sec - start.tv_sec) + (double)(stop.tv_nsec - start.tv_nsec) * 1e-9;
  const double user = (double)usage.ru_utime.tv_sec + (double)usage.ru_utime.tv_usec * 1e-6;
  const double sys = (double)usage.ru_stime.tv_sec + (double)usage.ru_stime.tv_usec * 1e-6;
  fprintf(stderr, "%.6f %.6f %.6f %ld %lld %lld %d\n", wall, user, sys, usage.ru_maxrss, syscr, syscw,
          WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return 0;
}
