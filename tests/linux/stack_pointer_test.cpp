#include "linux/processor.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>

namespace {

using namespace rainfall;

std::uintptr_t Seen_Stack_Pointer = 0;

void Note_Stack_Pointer(int, siginfo_t*, void* Context) { Seen_Stack_Pointer = Stack_Pointer(Context); }

// A frame far larger than any other on the stack, so that what the
// registers keep of the frames above it (their addresses, the frame
// pointers) lies at least this far above the stack pointer.
constexpr std::uintptr_t Frame_Size = std::uintptr_t{256} * 1024;

// The frames of the call that raises the signal, below the large one.
constexpr std::uintptr_t Call_Reach = 4096;

// Raises the signal from beneath the large frame: the handler interrupts
// the call that raises it, whose stack pointer stands below the frame's
// lowest byte by no more than the call's own frames. That lowest address
// is given back, taken after the call from the stack pointer itself, so
// that no register keeps it during the call.
[[gnu::noinline]] std::uintptr_t Raise_Beneath_A_Large_Frame() {
  volatile char Frame[Frame_Size];
  Frame[0] = 0;
  raise(SIGUSR2);
  return reinterpret_cast<std::uintptr_t>(&Frame[0]) + static_cast<std::uintptr_t>(Frame[0]);
}

// The processor's line takes the interrupted code's stack pointer, not a
// register that stays near it, as a frame pointer or a register that the
// stack-clash probes count down with does in a stack overflow.
TEST(Stack_Pointer, Is_The_Interrupted_Codes) {
  struct sigaction Action = {}, Before = {};
  Action.sa_sigaction = Note_Stack_Pointer;
  Action.sa_flags = SA_SIGINFO;
  sigemptyset(&Action.sa_mask);
  ASSERT_EQ(sigaction(SIGUSR2, &Action, &Before), 0);
  const std::uintptr_t Frame_Low = Raise_Beneath_A_Large_Frame();
  sigaction(SIGUSR2, &Before, nullptr);
  EXPECT_LE(Seen_Stack_Pointer, Frame_Low) << "above the frame that the call was made from";
  EXPECT_GE(Seen_Stack_Pointer, Frame_Low - Call_Reach) << "below the call's frames";
}

}  // namespace
