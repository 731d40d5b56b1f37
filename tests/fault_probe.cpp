// A test program that runs the same start-up, fault handling and failure
// report as skytally, with a body that misbehaves as its argument says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/errors.hpp"
#include "console/line_text.hpp"
#include "console/put_text.hpp"
#include "console/text_file.hpp"
#include "last_chance.hpp"
#include "probe_platform.hpp"
#include "run.hpp"

using namespace console;
using namespace rainfall;

namespace {

const char* Mode = "";

// A division whose operands the compiler cannot know, so that it stays
// the processor's divide.
volatile int Dividend = 7;

int Divide(int Divisor) { return Dividend / Divisor; }

volatile bool Keep_Going = true;

// Each frame keeps a live array, so nothing turns the recursion into a loop.
// Frames of several pages are probed page by page where the platform asks
// for it (Windows), so the overflow is met while the stack pointer still
// stands above the guard, as in a real program's deep frames.
constexpr int Frame_Size = 16 * 1024;

int Recurse(int Depth) {
  volatile char Frame[Frame_Size];
  Frame[Depth % Frame_Size] = static_cast<char>(Depth);
  return (Keep_Going ? Recurse(Depth + 1) : 0) + Frame[0];
}

// A write to address 16, which no program may write; the address is read
// from memory, so that the compiler, which optimises this probe as it does
// the program, cannot see the fault coming.
volatile std::uintptr_t Wild_Address = 16;

void Write_Wild() { *reinterpret_cast<volatile int*>(Wild_Address) = 1; }

// An exit handler that writes to address 16.
void Fault_At_Exit() {
  std::atexit([] { Write_Wild(); });
}

void Body() {
  const std::string M = Mode;
  volatile int Zero = 0;
  if (M.rfind("midline", 0) == 0) Put("partial");
  if (M.rfind("closed-", 0) == 0) {
    Put("partial");
    Close_Standard_Output();
  }

  if (M == "divide") {
    Put(std::to_string(Divide(Zero)));
  } else if (M == "wild" || M == "midline-wild" || M == "closed-wild") {
    Write_Wild();
  } else if (M == "read-only") {
    // Two readable pages: a write to the first faults with the page above readable.
    *static_cast<volatile int*>(Two_Read_Only_Pages()) = 1;
  } else if (M == "read-only-alone") {
    // Nothing above the page: no stack could have run into it.
    *static_cast<volatile int*>(Read_Only_Below_A_Hole()) = 1;
  } else if (M == "recurse") {
    Put(std::to_string(Recurse(0)));
  } else if (M.rfind("beyond-end", 0) == 0 || M.rfind("stack-", 0) == 0) {
    if (!Platform_Fault(M.c_str())) Raise(Error_Kind::PROGRAM_ERROR, "no such fault here");
  } else if (M == "trap") {
    __builtin_trap();
  } else if (M == "heap") {
    // A text's room of three quarters of the address space: refused on
    // every machine.
    volatile std::size_t Huge = SIZE_MAX / 4 * 3;
    Line_Text Text;
    Text.Make_Room(Huge);
  } else if (M == "midline" || M == "closed-raise") {
    Raise(Error_Kind::DATA_ERROR, "first error");
  } else if (M == "fault-at-exit") {
    // The report is complete when the exit handlers run.
    Fault_At_Exit();
    Raise(Error_Kind::DATA_ERROR, "first error");
  } else if (M == "fault-at-exit-after-completion") {
    // The end-of-run step has ended when the exit handlers run.
    Fault_At_Exit();
  } else if (M == "end-of-run-twice") {
    // After the step has run, a record with an unfinished line is on the
    // chain again: a second run of the step would end that line.
    Put("partial");
    End_Of_Run();
    Put(&Standard_Output, "again");
    Chain_File(Standard_Output);
    End_Of_Run();
  } else if (M == "midline-fault-in-end-of-run") {
    // The end-of-run step ends the line, then faults on the next record.
    Standard_Output.Next = reinterpret_cast<File_Control_Block*>(static_cast<std::uintptr_t>(16));
  } else if (M == "full-message") {
    // A message of exactly 200 characters, with no zero byte after it.
    struct {
      Exception_Occurrence Occurrence;
      char After[64];
    } Record;
    std::memset(&Record, 'Z', sizeof Record);
    Record.Occurrence = Make_Occurrence(Error_Kind::DATA_ERROR, (std::string(200, 'x') + "tail").c_str());
    Last_Chance_Handler(Record.Occurrence);
  } else if (M == "no-message") {
    Raise(Error_Kind::CONSTRAINT_ERROR, "");
  } else if (M == "carriage-return") {
    Raise(Error_Kind::DATA_ERROR, "a\rb\r\nc\r");
  } else if (M == "long-message") {
    Raise(Error_Kind::DATA_ERROR, (std::string(199, 'x') + "yz").c_str());
  }
  // "closed-return", "fault-at-exit-after-completion", "end-of-run-twice"
  // and "": return normally.
}

}  // namespace

int main(int Argc, char** Argv) {
  if (Argc > 1) Mode = Argv[1];
  return Run(Body);
}
