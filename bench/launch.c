/* launch PROGRAM [ARG...]: runs the program with this process's standard
 * streams and prints, on standard error, one line:
 *   wall-seconds user-seconds system-seconds peak-RSS-KiB read-calls write-calls exit-status
 * read from the child's own accounting (wait4 and /proc/PID/io), so that
 * the small launcher adds almost nothing to what is measured. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  struct timespec start, stop;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  siginfo_t info;
  waitid(P_PID, (id_t)pid, &info, WEXITED | WNOWAIT);
  clock_gettime(CLOCK_MONOTONIC, &stop);
  char path[64], text[512];
  long long syscr = -1, syscw = -1;
  snprintf(path, sizeof path, "/proc/%d/io", (int)pid);
  FILE* io = fopen(path, "r");
  if (io) {
    while (fgets(text, sizeof text, io)) {
      sscanf(text, "syscr: %lld", &syscr);
      sscanf(text, "syscw: %lld", &syscw);
    }
    fclose(io);
  }
  int status;
  struct rusage usage;
  wait4(pid, &status, 0, &usage);
  double wall = (double)(stop.tv_sec - start.tv_sec) + (double)(stop.tv_nsec - start.tv_nsec) * 1e-9;
  const double user = (double)usage.ru_utime.tv_sec + (double)usage.ru_utime.tv_usec * 1e-6;
  const double sys = (double)usage.ru_stime.tv_sec + (double)usage.ru_stime.tv_usec * 1e-6;
  fprintf(stderr, "%.6f %.6f %.6f %ld %lld %lld %d\n", wall, user, sys, usage.ru_maxrss, syscr, syscw,
          WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return 0;
}
