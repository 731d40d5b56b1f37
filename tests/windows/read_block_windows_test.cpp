// Windows' reads of standard input: a pipe whose writer has gone gives no
// byte and the end of input, one read takes at most 4,096 bytes, and a SUB
// character ends the input where it stands, also as the last byte of a
// read.
#include <fcntl.h>
#include <io.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform.hpp"

namespace {

using console::platform::Read_Block;

// A pipe holding Bytes, its writing end closed; returns the reading end.
int Closed_Pipe(const std::string& Bytes) {
  int Ends[2];
  if (_pipe(Ends, 1 << 16, _O_BINARY) != 0) return -1;
  if (!Bytes.empty()) {
    EXPECT_EQ(_write(Ends[1], Bytes.data(), static_cast<unsigned>(Bytes.size())),
              static_cast<int>(Bytes.size()));
  }
  _close(Ends[1]);
  return Ends[0];
}

TEST(Read_Block_Windows, A_Closed_Pipe_Gives_No_Byte_And_The_End) {
  const int Read_End = Closed_Pipe("12");
  ASSERT_GE(Read_End, 0);
  unsigned char Buffer[16];
  bool Ended = true;
  EXPECT_EQ(Read_Block(Read_End, Buffer, sizeof Buffer, Ended), 2);
  EXPECT_FALSE(Ended);
  EXPECT_EQ(std::memcmp(Buffer, "12", 2), 0);
  EXPECT_EQ(Read_Block(Read_End, Buffer, sizeof Buffer, Ended), 0);
  EXPECT_TRUE(Ended);
  _close(Read_End);
}

TEST(Read_Block_Windows, One_Read_Takes_At_Most_4096_Bytes) {
  const std::string Bytes(10000, '7');
  const int Read_End = Closed_Pipe(Bytes);
  ASSERT_GE(Read_End, 0);
  static unsigned char Buffer[1 << 16];
  bool Ended = true;
  EXPECT_EQ(Read_Block(Read_End, Buffer, sizeof Buffer, Ended), 4096);
  EXPECT_FALSE(Ended);
  _close(Read_End);
}

TEST(Read_Block_Windows, A_Sub_Character_Ends_The_Read_Where_It_Stands) {
  for (const std::string& Bytes : {std::string("12\x1a"
                                               "34"),
                                   std::string("1234\x1a"),
                                   std::string("\x1a"
                                               "1")}) {
    SCOPED_TRACE(Bytes.size());
    const int Read_End = Closed_Pipe(Bytes);
    ASSERT_GE(Read_End, 0);
    unsigned char Buffer[16];
    bool Ended = false;
    const long Got = Read_Block(Read_End, Buffer, sizeof Buffer, Ended);
    EXPECT_EQ(Got, static_cast<long>(Bytes.find('\x1a')));
    EXPECT_TRUE(Ended);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Buffer), static_cast<std::size_t>(Got)),
              Bytes.substr(0, Bytes.find('\x1a')));
    _close(Read_End);
  }
}

}  // namespace
