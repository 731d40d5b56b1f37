// The x87 unit's mode: the readers and the image set it themselves,
// whatever state they find it in.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "console/extended.hpp"
#include "console/get_number.hpp"
#include "console/image_real.hpp"
#include "streams.hpp"

namespace {

using namespace console;

// Single precision, round toward zero.
void Truncate_In_The_Unit() {
  unsigned short Truncating = 0x0C7F;
  __asm__ __volatile__("fldcw %0" : : "m"(Truncating));
}

// A read with the unit left truncating: the record's first read, which
// the general steps take, or one after a figure, with the text in the
// block already, where the fast path takes it.
float Read(const std::string& Text, bool After_A_Figure) {
  test::Input In(After_A_Figure ? "0 " + Text : Text);
  float Value = 0;
  if (After_A_Figure) Get(&In.File, Value);
  Truncate_In_The_Unit();
  Get(&In.File, Value);
  return Value;
}

TEST(X87_Mode, Real_Get_Sets_It) {
  for (const bool After_A_Figure : {false, true}) {
    SCOPED_TRACE(After_A_Figure ? "after a figure" : "first read");
    EXPECT_EQ(Read("0.1\n", After_A_Figure), 0.1f);
    EXPECT_EQ(Read("3.4028235677e38\n", After_A_Figure), std::numeric_limits<float>::max());
    EXPECT_EQ(x87::Get_Control_Word(), x87::Control_Word);
  }
}

TEST(X87_Mode, Real_Image_Sets_It) {
  char Buf[Real_Buffer_Size];
  Truncate_In_The_Unit();
  EXPECT_EQ(std::string(Buf, Set_Image_Real(3.7916666f, Buf, 5, 3, 0)), "    3.792");
  EXPECT_EQ(x87::Get_Control_Word(), x87::Control_Word);
  Truncate_In_The_Unit();
  EXPECT_EQ(std::string(Buf, Set_Image_Real(1.0f / 3.0f, Buf, 1, 20, 2)), "3.33333343267440796000E-1");
}

}  // namespace
