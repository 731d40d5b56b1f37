#include "console/close.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "console/errors.hpp"
#include "console/get_number.hpp"
#include "console/put_text.hpp"
#include "console/text_file.hpp"
#include "linux/linux_streams.hpp"
#include "streams.hpp"

namespace {

using namespace console;

std::vector<File_Control_Block*> Chain() {
  std::vector<File_Control_Block*> Records;
  for (File_Control_Block* F = Open_Files; F != nullptr; F = F->Next) {
    if (F->Next != nullptr) {
      EXPECT_EQ(F->Next->Prev, F);
    }
    Records.push_back(F);
  }
  if (Open_Files != nullptr) {
    EXPECT_EQ(Open_Files->Prev, nullptr);
  }
  return Records;
}

TEST(Open_Files, Chain_File_Inserts_At_The_Head) {
  test::Counting_Output A, B, C;
  ASSERT_EQ(Open_Files, nullptr);
  Chain_File(A.File);
  Chain_File(B.File);
  Chain_File(C.File);
  EXPECT_EQ(Chain(), (std::vector<File_Control_Block*>{&C.File, &B.File, &A.File}));
  Close(B.File);
  EXPECT_EQ(Chain(), (std::vector<File_Control_Block*>{&C.File, &A.File}));
  Close(C.File);
  Close(A.File);
  EXPECT_EQ(Open_Files, nullptr);
}

TEST(Finalize, Ends_Unfinished_Lines_Clears_The_Handles_And_Keeps_The_Streams) {
  test::Counting_Output Err, Out;
  test::Input In("1 2");
  Chain_File(In.File);
  Chain_File(Out.File);
  Chain_File(Err.File);
  Current_Input = &In.File;
  Current_Output = &Out.File;
  Current_Error = &Err.File;

  Put(&Out.File, "unfinished");
  Put_Line(&Err.File, "finished");
  Finalize();

  EXPECT_EQ(Out.Bytes(), "unfinished\n");
  EXPECT_EQ(Err.Bytes(), "finished\n");  // column 1: nothing added
  EXPECT_EQ(Open_Files, nullptr);
  EXPECT_EQ(Current_Input, nullptr);
  EXPECT_EQ(Current_Output, nullptr);
  EXPECT_EQ(Current_Error, nullptr);
  EXPECT_EQ(In.Rest(), "1 2");  // the platform streams stay usable
}

// The bytes read ahead go back to a regular file only: a record that is
// not one keeps its descriptor where the reads left it, though this one
// could seek. The same in the close after a fault.
TEST(Close, Gives_Back_Read_Ahead_To_A_Regular_File_Only) {
  for (const bool After_Fault : {false, true}) {
    for (const bool Regular : {true, false}) {
      SCOPED_TRACE(std::string(Regular ? "regular" : "not regular") + (After_Fault ? ", after a fault" : ""));
      test::Input In("12 34\n", Regular);
      Chain_File(In.File);
      std::int32_t Item = 0;
      Get(&In.File, Item);
      if (After_Fault) {
        EXPECT_TRUE(Finalize_After_Fault());
      } else {
        Close(In.File);
      }
      EXPECT_EQ(lseek(In.File.Descriptor, 0, SEEK_CUR), Regular ? 2 : 6);
    }
  }
}

// The order shows where a close fails: the records before it on the chain
// are closed, the ones after it are left as they were.
TEST(Finalize, Closes_From_The_Head_And_Stops_At_A_Failing_Close) {
  test::Full_Output Full;
  Text_File& Failing = Full.File;
  test::Counting_Output Last, First;
  Chain_File(Last.File);
  Chain_File(Failing);
  Chain_File(First.File);
  Put(&First.File, "a");
  Put(&Last.File, "b");
  Failing.Col = 5;

  try {
    Finalize();
    ADD_FAILURE() << "Finalize did not fail";
  } catch (const Exception_Occurrence& E) {
    EXPECT_EQ(E.Id, Error_Kind::DEVICE_ERROR);
  }
  EXPECT_EQ(First.Bytes(), "a\n");
  EXPECT_EQ(Last.Bytes(), "b");
  EXPECT_EQ(Chain(), (std::vector<File_Control_Block*>{&Failing, &Last.File}));
  Open_Files = nullptr;
}

}  // namespace
