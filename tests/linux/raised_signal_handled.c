// A probe of the platform alone, none of skytally's code: a signal that
// the thread raises itself, its handler installed with SA_SIGINFO, is
// handled before raise returns, as POSIX has it; the stack pointer's unit
// test needs exactly that. Exits 0 when it is so, and 1 with a message
// when the handler has not run.
#include <signal.h>
#include <stdio.h>
#include <string.h>

static volatile sig_atomic_t Handled;

static void Note_Signal(int Signal, siginfo_t* Info, void* Context) {
  (void)Signal;
  (void)Info;
  (void)Context;
  Handled = 1;
}

int main(void) {
  struct sigaction Action;
  memset(&Action, 0, sizeof Action);
  Action.sa_sigaction = Note_Signal;
  Action.sa_flags = SA_SIGINFO;
  sigemptyset(&Action.sa_mask);
  if (sigaction(SIGUSR2, &Action, NULL) != 0 || raise(SIGUSR2) != 0) {
    perror("raised_signal_handled");
    return 1;
  }
  if (!Handled) {
    fputs("raised_signal_handled: the handler of SIGUSR2 did not run before raise returned\n", stderr);
    return 1;
  }
  return 0;
}
