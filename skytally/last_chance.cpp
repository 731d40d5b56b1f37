#include "last_chance.hpp"

#include <cstdlib>
#include <cstring>

#include "console/close.hpp"
#include "console/system.hpp"

namespace rainfall {

using namespace console;

namespace {

// Set once the end-of-run step has been entered; it runs at most once.
Flag Runtime_Finalized{0};

constexpr const char* Finalize_Failed = "finalize/adjust raised exception";

// Set while the end-of-run step runs: an error raised there, or a fault,
// is an error escaping the step.
Flag Finalizing{0};

// Set before the first character of a report is written. Nothing may
// write after that: a second report could hide the first one.
Flag Report_Started{0};

// Writes the characters one per write straight to standard error,
// skipping carriage returns; failed writes are ignored.
void To_Stderr(const char* Text, int Length) noexcept {
  for (int K = 0; K < Length; ++K) {
    if (Text[K] != '\r') console::platform::Write_Error_Byte(Text[K]);
  }
}

void Text_To_Stderr(const char* Text) noexcept { To_Stderr(Text, static_cast<int>(std::strlen(Text))); }

// A line feed, "raised ", the kind, " : " and the message when there is
// one, a line feed. Nothing else is ever written to standard error.
void Write_Report(const Exception_Occurrence& Occurrence) noexcept {
  Report_Started.store(1);
  Text_To_Stderr("\nraised ");
  Text_To_Stderr(Full_Name(Occurrence.Id));
  if (Occurrence.Msg_Length != 0) {
    Text_To_Stderr(" : ");
    To_Stderr(Occurrence.Msg, Occurrence.Msg_Length);
  }
  Text_To_Stderr("\n");
}

// True for the one caller that gets to run the end-of-run step.
bool Enter_Finalization() noexcept { return !Runtime_Finalized.exchange(1); }

// The end-of-run step and the report by calls that raise nothing and
// allocate nothing. The occurrence becomes PROGRAM_ERROR when it arose in
// the step, or when the step fails here.
void Finalize_And_Report_Without_Raising(Exception_Occurrence Occurrence) noexcept {
  if (Finalizing.load() || (Enter_Finalization() && !Finalize_After_Fault())) {
    Occurrence = Make_Occurrence(Error_Kind::PROGRAM_ERROR, Finalize_Failed);
  }
  Write_Report(Occurrence);
}

}  // namespace

void End_Of_Run() {
  if (!Enter_Finalization()) return;
  Finalizing.store(1);
  Finalize();
  Finalizing.store(0);
}

void Last_Chance_Handler(const Exception_Occurrence& Occurrence) noexcept {
  // An error of the end-of-run step enters a new handler, which reports
  // the step's failure in place of the error, and this one never resumes.
  if (Finalizing.load()) {
    Write_Report(Make_Occurrence(Error_Kind::PROGRAM_ERROR, Finalize_Failed));
  } else {
    End_Of_Run();
    Write_Report(Occurrence);
  }
  std::exit(1);
}

void Last_Chance_After_Fault(Exception_Occurrence Occurrence) noexcept {
  if (Report_Started.load()) console::platform::Exit_At_Once(1);
  Finalize_And_Report_Without_Raising(Occurrence);
  console::platform::Exit_At_Once(1);
}

}  // namespace rainfall
