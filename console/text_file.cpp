#include "text_file.hpp"

#include "platform.hpp"
#include "put_text.hpp"

namespace console {

Text_File Standard_Input;
Text_File Standard_Output;
Text_File Standard_Error;

File_Type Current_Input = nullptr;
File_Type Current_Output = nullptr;
File_Type Current_Error = nullptr;

File_Control_Block* Open_Files = nullptr;

namespace {

void Unchain(File_Control_Block& File) noexcept {
  if (File.Prev != nullptr) {
    File.Prev->Next = File.Next;
  } else if (Open_Files == &File) {
    Open_Files = File.Next;
  }
  if (File.Next != nullptr) File.Next->Prev = File.Prev;
  File.Next = nullptr;
  File.Prev = nullptr;
}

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

void Open_System_File(Text_File& File, std::FILE* Stream, File_Mode Mode, Input_Block* Block) {
  File = Text_File{};
  File.Stream = Stream;
  File.Descriptor = platform::Descriptor_Of(Stream);
  File.Mode = Mode;
  File.Is_Regular_File = platform::Is_Regular_File(File.Descriptor);
  if (Mode == File_Mode::In_File) platform::Prepare_For_Reading(File.Descriptor);
  if (Block != nullptr) {
    // Byte 0 holds the byte kept from the block before; reading starts at 1.
    File.Block = Block;
    File.Next_Byte = Block->Bytes + 1;
    File.End_Byte = File.Next_Byte;
  }
}

void Chain_File(File_Control_Block& File) noexcept {
  File.Next = Open_Files;
  File.Prev = nullptr;
  if (Open_Files != nullptr) Open_Files->Prev = &File;
  Open_Files = &File;
}

void Make_Unbuffered(Text_File& File) noexcept { std::setvbuf(File.Stream, nullptr, _IONBF, 0); }

void Initialize_Standard_Files() {
  static Input_Block Standard_Input_Block;
  Open_System_File(Standard_Error, stderr, File_Mode::Out_File);
  Open_System_File(Standard_Input, stdin, File_Mode::In_File, &Standard_Input_Block);
  Open_System_File(Standard_Output, stdout, File_Mode::Out_File);

  Current_Input = &Standard_Input;
  Current_Output = &Standard_Output;
  Current_Error = &Standard_Error;

  Make_Unbuffered(Standard_Output);
  Make_Unbuffered(Standard_Error);

  Chain_File(Standard_Input);
  Chain_File(Standard_Output);
  Chain_File(Standard_Error);
}

void Close(Text_File& File) {
  Block_Close(File);
  // A system file keeps its platform stream: nothing is closed or flushed,
  // and the record itself stays in place.
  Unchain(File);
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
    Unchain(Text);
    File = Next;
  }
  return true;
}

}  // namespace console
