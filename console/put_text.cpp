/*
 * Sends text and line ends to the record that Check_Write_Status returns, then moves its Line and
 * Col on. Counting follows the write, so a write that raises is not counted. Strings go through
 * Write_Buf, while New_Line sends each line feed straight to the descriptor.
 */
#include "console/put_text.hpp"

#include <cstring>

#include "console/errors.hpp"
#include "console/platform.hpp"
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
  // A long item goes out in two writes, its end sharing one with the line feed: of 600 characters,
  // 88 go first, then 512 and the line end.
  if (Item.size() > Line_Chunk) {
    const std::size_t Head = Item.size() - Line_Chunk;
    Write_Buf(Out, Item.data(), Head);
    Item.remove_prefix(Head);
  }
  char Buffer[Line_Chunk + 2];
  // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
  if (!Item.empty()) std::memcpy(Buffer, Item.data(), Item.size());
  Buffer[Item.size()] = '\n';
  Write_Buf(Out, Buffer, Item.size() + 1);
  Count_Up(Out.Line);
  Out.Col = 1;
}

void Put_Line(std::string_view Item) { Put_Line(Current_Output, Item); }

void New_Line(File_Type File, Positive_Count Spacing) {
  if (Spacing < 1) Raise(Error_Kind::CONSTRAINT_ERROR, "New_Line: Spacing below 1");
  Text_File& Out = Check_Write_Status(File);
  for (Positive_Count K = 0; K < Spacing; ++K) {
    Putc('\n', Out);
    // Counted one by one, so Line stays right if a later line feed fails.
    Count_Up(Out.Line);
  }
  Out.Col = 1;
}

void New_Line(Positive_Count Spacing) { New_Line(Current_Output, Spacing); }

}  // namespace console
