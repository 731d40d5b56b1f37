#include "last_chance.hpp"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/text_file.hpp"

using namespace console;

bool Runtime_Finalized = false;

namespace {

constexpr const char* Finalize_Failed = "finalize/adjust raised exception";

void Text_To_Stderr(const char* Text) noexcept {
  ::To_Stderr(Text, static_cast<int>(std::strlen(Text)));
}

}  // namespace

void End_Of_Run() {
  if (Runtime_Finalized) return;
  Runtime_Finalized = true;
  bool Failed = false;
  try {
    Finalize();
  } catch (const Exception_Occurrence&) {
    Failed = true;
  }
  if (Failed) Raise(Error_Kind::PROGRAM_ERROR, Finalize_Failed);
}

void To_Stderr(const char* Text, int Length) noexcept {
  for (int K = 0; K < Length; ++K) {
    if (Text[K] == '\r') continue;
    ssize_t Ignored = write(STDERR_FILENO, &Text[K], 1);
    (void)Ignored;
  }
}

void Last_Chance_Handler(const Exception_Occurrence& Occurrence) noexcept {
  try {
    End_Of_Run();
  } catch (const Exception_Occurrence& Failure) {
    Last_Chance_Handler(Failure);
  }
  Text_To_Stderr("\nraised ");
  Text_To_Stderr(Full_Name(Occurrence.Id));
  if (Occurrence.Msg_Length != 0) {
    Text_To_Stderr(" : ");
    To_Stderr(Occurrence.Msg, Occurrence.Msg_Length);
  }
  Text_To_Stderr("\n");
  std::exit(1);
}
