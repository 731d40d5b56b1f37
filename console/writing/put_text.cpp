#include "console/put_text.hpp"

#include "console/copy_text.hpp"
#include "console/errors.hpp"
#include "console/expects.hpp"
#include "platform.hpp"
#include "write.hpp"

namespace console {

namespace {

constexpr std::size_t Line_Chunk = 512;

// Col grows by the width written, stopping at the top of Count.
void Advance_Col(Text_File& File, std::size_t Length) noexcept {
  Count_Up(File.Col,
           Length >= static_cast<std::size_t>(Count_Last) ? Count_Last : static_cast<Count>(Length));
}

// One byte to the stream's descriptor.
void Putc(int Character, Text_File& File) {
  const char Byte = static_cast<char>(Character);
  if (!platform::Write_Block(File.Descriptor, &Byte, 1)) {
    Raise(Error_Kind::DEVICE_ERROR, "Putc: line end not written");
  }
}

// A line of more than Line_Chunk characters goes out in two writes: all
// but its last Line_Chunk characters first; the rest, returned, goes with
// the line end.
std::string_view Put_Head(Text_File& Out, std::string_view Item) {
  if (Item.size() <= Line_Chunk) return Item;
  const std::string_view Head(Item.data(), Item.size() - Line_Chunk);
  Write_Buf(Out, Head.data(), Head.size());
  Item.remove_prefix(Head.size());
  return Item;
}

void End_Line(Text_File& Out) noexcept {
  Count_Up(Out.Line);
  Out.Col = 1;
}

}  // namespace

void Put(File_Type File, std::string_view Item) {
  Text_File& Out = Check_Write_Status(File);
  if (Item.empty()) return;
  Write_Buf(Out, Item.data(), Item.size());
  Advance_Col(Out, Item.size());
}

void Put(std::string_view Item) { Put(Current_Output, Item); }

void Put_Line(File_Type File, std::string_view Item) {
  Text_File& Out = Check_Write_Status(File);
  Item = Put_Head(Out, Item);
  char Buffer[Line_Chunk + 2];
  Copy_Text(Buffer, Item.data(), Item.size());
  Buffer[Item.size()] = '\n';
  Write_Buf(Out, Buffer, Item.size() + 1);
  End_Line(Out);
}

void Put_Line(std::string_view Item) { Put_Line(Current_Output, Item); }

// The line end stands right after the text.
void Put_Line(File_Type File, const Line_Text& Item) {
  Text_File& Out = Check_Write_Status(File);
  const std::string_view Rest = Put_Head(Out, Item.Text());
  Write_Buf(Out, Rest.data(), Rest.size() + 1);
  End_Line(Out);
}

void Put_Line(const Line_Text& Item) { Put_Line(Current_Output, Item); }

Checked_Output::Checked_Output(File_Type File) : Out_(Check_Write_Status(File)) {}

void Checked_Output::Put_Ended_Line(std::string_view Line) const {
  SKYTALLY_EXPECTS(!Line.empty() && Line.back() == '\n' && Line.size() <= Line_Chunk + 1);
  Write_Buf(Out_, Line.data(), Line.size());
  End_Line(Out_);
}

void New_Line(File_Type File, Positive_Count Spacing) {
  if (Spacing < 1) Raise(Error_Kind::CONSTRAINT_ERROR, "New_Line: Spacing below 1");
  Text_File& Out = Check_Write_Status(File);
  for (Positive_Count K = 0; K < Spacing; ++K) {
    Putc('\n', Out);
    Count_Up(Out.Line);
  }
  Out.Col = 1;
}

void New_Line(Positive_Count Spacing) { New_Line(Current_Output, Spacing); }

}  // namespace console
