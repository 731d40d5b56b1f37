#include "linux/processor.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>

namespace {

using namespace rainfall;

std::uintptr_t Seen_Stack_Pointer = 0;

void Note_Stack_Pointer(int, siginfo_t*, void* Context) { Seen_Stack_Pointer = Stack_Pointer(Context); }

// A frame far larger than any other on the stack, so that what the
// registers keep of its callers' frames (their addresses, the frame
// pointers) lies at least this far from the stack pointer.
constexpr std::uintptr_t Frame_Size = std::uintptr_t{256} * 1024;

// The frames of the call that raises the signal, beyond the large one.
constexpr std::uintptr_t Call_Reach = 4096;

struct Frame_Bounds {
  std::uintptr_t Low, High;
};

// Raises the signal from beyond the large frame: the handler interrupts
// the call that raises it, whose stack pointer stands beyond the frame's
// end by no more than the call's own frames. The frame's bounds are given
// back, taken after the call from the stack pointer itself, so that no
// register keeps them during the call.
[[gnu::noinline]] Frame_Bounds Raise_Beyond_A_Large_Frame() {
  volatile char Frame[Frame_Size];
  Frame[0] = 0;
  raise(SIGUSR2);
  const auto Low = reinterpret_cast<std::uintptr_t>(&Frame[0]) + static_cast<std::uintptr_t>(Frame[0]);
  return {Low, Low + Frame_Size};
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
  volatile char Callers_Byte = 0;
  const Frame_Bounds Frame = Raise_Beyond_A_Large_Frame();
  sigaction(SIGUSR2, &Before, nullptr);
  // The stack grows down but on hppa; the call's frames lie on the side
  // of the large frame away from its caller's. On the wrong side the
  // distance wraps round to far more than a page.
  const bool Grows_Down = Frame.High <= reinterpret_cast<std::uintptr_t>(&Callers_Byte);
  const std::uintptr_t Beyond = Grows_Down ? Frame.Low - Seen_Stack_Pointer : Seen_Stack_Pointer - Frame.High;
  EXPECT_LE(Beyond, Call_Reach) << std::hex << "stack pointer 0x" << Seen_Stack_Pointer << ", frame 0x"
                                << Frame.Low << " to 0x" << Frame.High;
}

}  // namespace
