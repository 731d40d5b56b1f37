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

float Read(const std::string& Text) {
  test::Input In(Text);
  float Value = 0;
  Get(&In.File, Value);
  return Value;
}

TEST(X87_Mode, Real_Get_Sets_It) {
  Truncate_In_The_Unit();
  EXPECT_EQ(Read("0.1\n"), 0.1f);
  Truncate_In_The_Unit();
  EXPECT_EQ(Read("3.4028235677e38\n"), std::numeric_limits<float>::max());
  EXPECT_EQ(x87::Get_Control_Word(), x87::Control_Word);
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
