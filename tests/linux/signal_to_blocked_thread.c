// A probe of the platform alone, none of skytally's code: a thread blocked
// in write on a full pipe is sent SIGUSR1, whose handler is installed
// without SA_RESTART. Linux runs the handler and the write fails with
// EINTR; the interrupted calls' unit tests need exactly that. Exits 0 when
// it is so, and 1 with a message when the call was not interrupted within
// the bound (the signal is sent again and again until then).
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

static atomic_int Handled;
static atomic_int Interrupted;
static int Ends[2];

static void Count_Signal(int Signal) {
  (void)Signal;
  atomic_fetch_add(&Handled, 1);
}

// Writes into the full pipe until a write fails with EINTR.
static void* Write_Until_Interrupted(void* Unused) {
  (void)Unused;
  const char Byte = 'x';
  while (write(Ends[1], &Byte, 1) != -1 || errno != EINTR) {
  }
  atomic_store(&Interrupted, 1);
  return NULL;
}

static int Fill_Pipe(void) {
  if (pipe(Ends) != 0) return -1;
  const int Flags = fcntl(Ends[1], F_GETFL);
  if (fcntl(Ends[1], F_SETFL, Flags | O_NONBLOCK) != 0) return -1;
  static const char Block[4096];
  while (write(Ends[1], Block, sizeof Block) > 0) {
  }
  return fcntl(Ends[1], F_SETFL, Flags);
}

int main(void) {
  struct sigaction Action = {0};
  Action.sa_handler = Count_Signal;
  sigemptyset(&Action.sa_mask);
  pthread_t Writer;
  if (sigaction(SIGUSR1, &Action, NULL) != 0 || Fill_Pipe() != 0 ||
      pthread_create(&Writer, NULL, Write_Until_Interrupted, NULL) != 0) {
    perror("signal_to_blocked_thread");
    return 2;
  }
  const struct timespec Pause = {0, 50 * 1000 * 1000};
  for (int Tries = 0; Tries < 200 && !atomic_load(&Interrupted); ++Tries) {
    nanosleep(&Pause, NULL);
    pthread_kill(Writer, SIGUSR1);
  }
  if (!atomic_load(&Interrupted)) {
    printf("the write was never interrupted: %d of 200 signals handled in 10 s\n", atomic_load(&Handled));
    return 1;
  }
  printf("the blocked write was interrupted, the handler run %d times\n", atomic_load(&Handled));
  return 0;
}
