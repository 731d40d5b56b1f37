#include "console/close.hpp"

#include "console/put_text.hpp"
#include "platform.hpp"

namespace console {

namespace {

void Terminate_Line(Text_File& File) {
  if (File.Mode == File_Mode::In_File) return;
  if (File.Col != 1) New_Line(&File, 1);
}

void Clear_Current(const Text_File& File) noexcept {
  if (Current_Input == &File) Current_Input = nullptr;
  if (Current_Output == &File) Current_Output = nullptr;
  if (Current_Error == &File) Current_Error = nullptr;
}

// The bytes read ahead of an input record go back to a regular file, so
// that whoever reads the file next starts right after the last byte used.
void Give_Back_Read_Ahead(Text_File& File) noexcept {
  if (File.Mode != File_Mode::In_File || !File.Is_Regular_File) return;
  platform::Give_Back(File.Descriptor, static_cast<std::size_t>(File.End_Byte - File.Next_Byte));
  File.End_Byte = File.Next_Byte;
}

void Block_Close(Text_File& File) {
  Clear_Current(File);
  Terminate_Line(File);
  Give_Back_Read_Ahead(File);
}

bool Terminate_Line_After_Fault(Text_File& File) noexcept {
  if (File.Mode == File_Mode::In_File || File.Col == 1) return true;
  if (!platform::Write_Block(File.Descriptor, "\n", 1)) return false;
  Count_Up(File.Line);
  File.Col = 1;
  return true;
}

}  // namespace

void Close(Text_File& File) {
  Block_Close(File);
  // A system file keeps its platform stream: nothing is closed or flushed,
  // and the record itself stays in place.
  Unchain_File(File);
}

void Finalize() {
  File_Control_Block* File = Open_Files;
  while (File != nullptr) {
    File_Control_Block* const Next = File->Next;
    Close(static_cast<Text_File&>(*File));
    File = Next;
  }
}

bool Finalize_After_Fault() noexcept {
  File_Control_Block* File = Open_Files;
  while (File != nullptr) {
    File_Control_Block* const Next = File->Next;
    auto& Text = static_cast<Text_File&>(*File);
    Clear_Current(Text);
    if (!Terminate_Line_After_Fault(Text)) return false;
    Give_Back_Read_Ahead(Text);
    Unchain_File(Text);
    File = Next;
  }
  return true;
}

}  // namespace console
