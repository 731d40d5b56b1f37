// Writes and reads on a pipe, interrupted by a signal whose handler is
// installed without SA_RESTART: a blocked write that has moved part of its
// block returns short, and a blocked call that has moved nothing fails
// with EINTR. The layer must go on from where the call stopped.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "console/errors.hpp"
#include "console/get_number.hpp"
#include "console/put_text.hpp"
#include "console/text_file.hpp"
#include "values.hpp"

namespace {

using namespace console;

std::atomic<int> Interruptions{0};

// How long the test waits for each step of the worker: its start, its
// call coming to wait, the signal's handler running, the data it writes.
// Natively a step takes microseconds, under an emulator milliseconds; a
// minute leaves room for an emulator on a loaded machine many times over,
// so that only a step that never comes, such as a signal the platform
// does not deliver, reaches it.
constexpr std::chrono::seconds Step_Bound{60};

void Count_Interruption(int) { Interruptions.fetch_add(1); }

// A pipe, a worker thread that reads or writes one end through a record,
// and SIGUSR1 sent to the worker whenever it waits in its call.
class Pipe_Under_Signals : public ::testing::Test {
 protected:
  void SetUp() override {
    struct sigaction Action = {};
    Action.sa_handler = Count_Interruption;
    Action.sa_flags = 0;  // no SA_RESTART: an interrupted call returns
    sigemptyset(&Action.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &Action, &Before_), 0);
    // A worker that gave up has closed its end: a write to it fails.
    Pipe_Before_ = signal(SIGPIPE, SIG_IGN);
    ASSERT_EQ(pipe(Ends_), 0);
    // The smallest pipe the system gives, so that a write waits early.
    (void)fcntl(Ends_[1], F_SETPIPE_SZ, 4096);
  }
  void TearDown() override {
    Release_Worker();
    for (const int End : Ends_) {
      if (End >= 0) close(End);
    }
    if (Stream_ != nullptr) std::fclose(Stream_);
    sigaction(SIGUSR1, &Before_, nullptr);
    signal(SIGPIPE, Pipe_Before_);
  }

  // A record over one end of the pipe: 0 to read, 1 to write. It is
  // opened over a stream of its own and then reads or writes the pipe.
  Text_File& Record(int End, Input_Block* Block = nullptr) {
    Stream_ = std::fopen("/dev/null", End == 0 ? "r" : "w");
    Open_System_File(File_, Stream_, End == 0 ? File_Mode::In_File : File_Mode::Out_File, Block);
    File_.Descriptor = Ends_[End];
    File_.Is_Regular_File = false;
    Worker_End_ = End;
    return File_;
  }

  // Runs the call on the worker, then closes the record's end, so that the
  // other end sees the end of the data whether the call completed or
  // raised. Its error, if any, is kept in Failure.
  template <typename Call>
  void Start(Call Work) {
    Worker_ = std::thread([this, Work] {
      Worker_Id_.store(static_cast<int>(syscall(SYS_gettid)));
      try {
        Work();
      } catch (const Exception_Occurrence& E) {
        Failure = test::Message_Of(E);
      }
      Close(Worker_End_);
      Done_.store(true);
    });
  }

  void Finish() {
    Await("end of the worker", [this] { return Done_.load(); });
    Worker_.join();
  }

  // Fails the test from wherever in its body a step was missed, once the
  // worker has been released from its call (the other end closed, the
  // call ends with an error or the end of the data) and has ended, while
  // what it uses of the body is still there.
  [[noreturn]] void Step_Missed(const std::string& What) {
    Release_Worker();
    throw std::runtime_error("no " + What + " within " + std::to_string(Step_Bound.count()) + " s");
  }

  // Polls until the step has come.
  template <typename Condition>
  void Await(const std::string& What, Condition Come) {
    const auto Deadline = std::chrono::steady_clock::now() + Step_Bound;
    while (!Come()) {
      if (std::chrono::steady_clock::now() > Deadline) Step_Missed(What);
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  }

  // Waits until the worker waits in its call; false once it has ended.
  bool Wait_Until_Waiting() {
    Await("start of the worker", [this] { return Worker_Id_.load() != 0; });
    bool Waiting = false;
    Await("wait of the worker in its call", [this, &Waiting] {
      Waiting = Worker_State() == 'S';
      return Waiting || Done_.load();
    });
    return Waiting;
  }

  // One signal to the waiting worker, and the wait until its handler ran.
  void Interrupt() {
    const int Seen = Interruptions.load();
    pthread_kill(Worker_.native_handle(), SIGUSR1);
    Await("run of the handler of SIGUSR1 sent to the worker",
          [Seen, this] { return Interruptions.load() != Seen || Done_.load(); });
  }

  int Other_End() const { return Ends_[1 - Worker_End_]; }

  // A read of the other end, once the worker has written there or closed
  // its end.
  ssize_t Read_Other_End(char* Into, std::size_t Size) {
    pollfd Ready{Other_End(), POLLIN, 0};
    const auto Bound = std::chrono::duration_cast<std::chrono::milliseconds>(Step_Bound);
    if (poll(&Ready, 1, static_cast<int>(Bound.count())) != 1) Step_Missed("data from the worker");
    return read(Other_End(), Into, Size);
  }

  std::string Failure;

 private:
  // The worker's state letter, 'S' while it waits in a call.
  char Worker_State() const {
    std::ifstream Stat("/proc/self/task/" + std::to_string(Worker_Id_.load()) + "/stat");
    std::string Line;
    std::getline(Stat, Line);
    const auto After_Name = Line.rfind(')');
    return After_Name == std::string::npos || After_Name + 2 >= Line.size() ? '?' : Line[After_Name + 2];
  }

  void Release_Worker() {
    Close(1 - Worker_End_);
    if (Worker_.joinable()) Worker_.join();
  }

  void Close(int End) {
    if (Ends_[End] >= 0) close(Ends_[End]);
    Ends_[End] = -1;
  }

  int Ends_[2] = {-1, -1};
  int Worker_End_ = 0;
  std::FILE* Stream_ = nullptr;
  Text_File File_;
  struct sigaction Before_ = {};
  void (*Pipe_Before_)(int) = SIG_DFL;
  std::thread Worker_;
  std::atomic<int> Worker_Id_{0};
  std::atomic<bool> Done_{false};
};

TEST_F(Pipe_Under_Signals, A_Long_Put_Arrives_Whole_And_In_Order) {
  std::string Text;
  for (std::uint32_t K = 0; Text.size() < (1u << 20); ++K) Text += std::to_string(K) + ' ';
  Text.resize(1u << 20);
  Text_File& Out = Record(1);
  Start([&] { Put(&Out, Text); });

  // Each round: the writer waits on the full pipe, in a write that may
  // have moved part of the block, and the first signal makes it return,
  // short; it waits again in a write that has moved nothing, and the
  // second signal makes that one fail with EINTR. Then a little is drained.
  std::string Received;
  char Chunk[3000];
  for (;;) {
    for (int K = 0; K < 2 && Wait_Until_Waiting(); ++K) Interrupt();
    const ssize_t Got = Read_Other_End(Chunk, sizeof Chunk);
    if (Got <= 0) break;
    Received.append(Chunk, static_cast<std::size_t>(Got));
  }
  Finish();
  EXPECT_EQ(Failure, "");
  ASSERT_EQ(Received.size(), Text.size());
  EXPECT_TRUE(Received == Text) << "the bytes arrived out of order";
  EXPECT_EQ(Out.Col, static_cast<Count>(Text.size() + 1));
}

TEST_F(Pipe_Under_Signals, A_Whole_Number_Read_Waits_Through_Interruptions) {
  static Input_Block Block;
  Text_File& In = Record(0, &Block);
  std::int32_t Value = 0;
  Start([&] { Get(&In, Value); });

  // The data comes only after the read has been interrupted ten times.
  for (int K = 0; K < 10 && Wait_Until_Waiting(); ++K) Interrupt();
  const char Data[] = "12345\n";
  ASSERT_EQ(write(Other_End(), Data, sizeof Data - 1), static_cast<ssize_t>(sizeof Data - 1));
  Finish();
  EXPECT_EQ(Failure, "");
  EXPECT_EQ(Value, 12345);
}

}  // namespace
