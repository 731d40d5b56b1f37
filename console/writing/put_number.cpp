/*
 * Checks the format arguments, builds the number's image in a local buffer, then writes it as one
 * item. The range checks must come first, since the widths decide how many characters go into that
 * fixed buffer. The handle is checked only after formatting, so a bad width is reported before a
 * bad handle.
 */
#include "console/put_number.hpp"

#include "console/errors.hpp"
#include "console/put_text.hpp"
#include "write.hpp"

namespace console {

namespace {

// The range checks of the Field and Number_Base types.
void Check_Field(Field Value, const char* Message) {
  if (Value < 0 || Value > Field_Last) Raise(Error_Kind::CONSTRAINT_ERROR, Message);
}

void Check_Base(Number_Base Base) {
  // Set_Digits has 16 digit characters, and in base 1 its quotient would never reach 0.
  if (Base < 2 || Base > 16) Raise(Error_Kind::CONSTRAINT_ERROR, "Put: Base outside 2 .. 16");
}

void Check_On_One_Line(Text_File& File, std::size_t Length) {
  if (File.Line_Length == 0) return;
  const auto Line_Length = static_cast<std::size_t>(File.Line_Length);
  if (Length > Line_Length) Raise(Error_Kind::LAYOUT_ERROR, "number field: longer than the line");
  // Col is the next column to fill, counted from 1. With lines of 80, 5 characters at column 76
  // end exactly at 80 and stay; at column 77 they go to a new line.
  if (static_cast<std::size_t>(File.Col) + Length > Line_Length + 1) New_Line(&File, 1);
}

// A formatted number field: kept on one line when lines are bounded, then
// written as one text.
void Put_Item(File_Type File, std::string_view Item) {
  Text_File& Out = Check_Write_Status(File);
  Check_On_One_Line(Out, Item.size());
  Put(&Out, Item);
}

}  // namespace

void Put(File_Type File, std::int32_t Item, Field Width, Number_Base Base) {
  Check_Field(Width, "Put: Width outside 0 .. 255");
  Check_Base(Base);
  char Buf[Integer_Buffer_Size];
  std::size_t Length;
  if (Base == 10 && Width == 0) {
    Length = Set_Image_Integer(Item, Buf);
  } else if (Base == 10) {
    Length = Set_Image_Width_Integer(Item, Width, Buf);
  } else {
    Length = Set_Image_Based_Integer(Item, Width, Base, Buf);
  }
  Put_Item(File, {Buf, Length});
}

void Put(std::int32_t Item, Field Width, Number_Base Base) { Put(Current_Output, Item, Width, Base); }

void Put(File_Type File, float Item, Field Fore, Field Aft, Field Exp) {
  Check_Field(Fore, "Put: Fore outside 0 .. 255");
  Check_Field(Aft, "Put: Aft outside 0 .. 255");
  Check_Field(Exp, "Put: Exp outside 0 .. 255");
  char Buf[Real_Buffer_Size];
  const std::size_t Length = Set_Image_Real(Item, Buf, Fore, Aft, Exp);
  Put_Item(File, {Buf, Length});
}

void Put(float Item, Field Fore, Field Aft, Field Exp) { Put(Current_Output, Item, Fore, Aft, Exp); }

}  // namespace console
