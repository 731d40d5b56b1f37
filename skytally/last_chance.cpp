#include "last_chance.hpp"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/text_file.hpp"

using namespace console;

std::atomic<bool> Runtime_Finalized{false};

namespace {

constexpr const char* Finalize_Failed = "finalize/adjust raised exception";

void Text_To_Stderr(const char* Text) noexcept {
  To_Stderr(Text, static_cast<int>(std::strlen(Text)));
}

// A line feed, "raised ", the kind, " : " and the message when there is
// one, a line feed. Nothing else is ever written to standard error.
void Write_Report(const Exception_Occurrence& Occurrence) noexcept {
  Text_To_Stderr("\nraised ");
  Text_To_Stderr(Full_Name(Occurrence.Id));
  if (Occurrence.Msg_Length != 0) {
    Text_To_Stderr(" : ");
    To_Stderr(Occurrence.Msg, Occurrence.Msg_Length);
  }
  Text_To_Stderr("\n");
}

// True for the one caller that gets to run the end-of-run step.
bool Enter_Finalization() noexcept { return !Runtime_Finalized.exchange(true); }

}  // namespace

void End_Of_Run() {
  if (!Enter_Finalization()) return;
  bool Failed = false;
  try {
    Finalize();
  } catch (const Exception_Occurrence&) {
    Failed = true;  // recorded, not reported
  }
  if (Failed) Raise(Error_Kind::PROGRAM_ERROR, Finalize_Failed);
}

void To_Stderr(const char* Text, int Length) noexcept {
  for (int K = 0; K < Length; ++K) {
    if (Text[K] == '\r') continue;
    const ssize_t Ignored = write(STDERR_FILENO, &Text[K], 1);
    (void)Ignored;
  }
}

void Last_Chance_Handler(const Exception_Occurrence& Occurrence) noexcept {
  try {
    End_Of_Run();
  } catch (const Exception_Occurrence& Failure) {
    Last_Chance_Handler(Failure);
  }
  Write_Report(Occurrence);
  std::exit(1);
}

void Last_Chance_After_Fault(Exception_Occurrence Occurrence) noexcept {
  if (Enter_Finalization() && !Finalize_After_Fault()) {
    Occurrence = Make_Occurrence(Error_Kind::PROGRAM_ERROR, Finalize_Failed);
  }
  Write_Report(Occurrence);
  _exit(1);
}
