/*
 * Checks the text written for 32-bit integers: plain, right-aligned in a field, and in a base
 * between 2 and 16. Three small helpers turn one call each into a string, so the tests compare
 * whole images, padding included. The tables hold hand-written results, and two loops sweep the
 * widths from 0 to 255 and the bases.
 */
#include "console/image_integer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace console;

std::string Width_Image(std::int32_t V, int Width) {
  char Buf[Integer_Buffer_Size];
  // The call's result bounds the string, so the text needs no terminating zero.
  return {Buf, Set_Image_Width_Integer(V, Width, Buf)};
}

std::string Based_Image(std::int32_t V, int Width, int Base) {
  char Buf[Integer_Buffer_Size];
  return {Buf, Set_Image_Based_Integer(V, Width, Base, Buf)};
}

std::string Plain_Image(std::int32_t V) {
  char Buf[Integer_Buffer_Size];
  return {Buf, Set_Image_Integer(V, Buf)};
}

TEST(Integer_Image, Width_11_And_Prompt_Image) {
  struct Row {
    std::int32_t Value;
    const char* Field_11;
    const char* Prompt;
  };
  const Row Rows[] = {
      {0, "          0", " 0"},
      {1, "          1", " 1"},
      {-1, "         -1", "-1"},
      {12, "         12", " 12"},
      {2147483647, " 2147483647", " 2147483647"},
      {-2147483648, "-2147483648", "-2147483648"},
      {-1000000000, "-1000000000", "-1000000000"},
  };
  for (const Row& R : Rows) {
    EXPECT_EQ(Width_Image(R.Value, 11), R.Field_11) << R.Value;
    // The prompt image puts a blank where a minus would stand, so 12 takes three characters, as
    // -12 would.
    EXPECT_EQ(std::string(Image_Integer(R.Value).View()), R.Prompt) << R.Value;
  }
}

TEST(Integer_Image, Width_Pads_But_Never_Cuts) {
  EXPECT_EQ(Plain_Image(12), "12");
  EXPECT_EQ(Plain_Image(-1), "-1");
  EXPECT_EQ(Plain_Image(0), "0");
  EXPECT_EQ(Plain_Image(-2147483648), "-2147483648");
  EXPECT_EQ(Width_Image(12345, 3), "12345");
  EXPECT_EQ(Width_Image(-5, 1), "-5");
  EXPECT_EQ(Width_Image(7, 255), std::string(254, ' ') + "7");
  for (int Width = 0; Width <= 255; ++Width) {
    const std::string Image = Width_Image(-42, Width);
    // "-42" has three characters, so widths 0 to 2 still give three, and from 3 on the size equals
    // the width.
    ASSERT_EQ(Image.size(), static_cast<std::size_t>(Width < 3 ? 3 : Width));
    ASSERT_EQ(Image.substr(Image.size() - 3), "-42");
  }
}

TEST(Integer_Image, Based) {
  EXPECT_EQ(Based_Image(255, 0, 16), "16#FF#");
  EXPECT_EQ(Based_Image(-255, 8, 16), " -16#FF#");
  EXPECT_EQ(Based_Image(0, 0, 2), "2#0#");
  EXPECT_EQ(Based_Image(5, 0, 2), "2#101#");
  EXPECT_EQ(Based_Image(-2147483648, 0, 2), "-2#10000000000000000000000000000000#");
  EXPECT_EQ(Based_Image(2147483647, 0, 16), "16#7FFFFFFF#");
  // 100 is 2*49 + 0*7 + 2, hence 202. The width counts the base and both # marks: six characters
  // after six blanks make 12.
  EXPECT_EQ(Based_Image(100, 12, 7), "      7#202#");
  EXPECT_EQ(Based_Image(-1, 0, 10), "-10#1#");
  EXPECT_EQ(Based_Image(35, 0, 15), "15#25#");
  for (int Base = 2; Base <= 16; ++Base) {
    // Every digit of the base appears once: Base^2 - 1 is written "(B-1)(B-1)".
    const char Top = "0123456789ABCDEF"[Base - 1];
    EXPECT_EQ(Based_Image(Base * Base - 1, 0, Base), std::to_string(Base) + "#" + std::string(2, Top) + "#");
  }
}

}  // namespace
